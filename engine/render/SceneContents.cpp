/*
 * Sorts the live components of two scenes into lists by kind, so that drawing need not search the
 * trees each time. Refresh compares hierarchy versions and, on a change, has Gather empty the
 * lists and walk the active scene, then the persistent one. Add files a component under the kind
 * that CachedKindOf reports. The lists hold plain pointers and own nothing.
 */
#include "engine/render/SceneContents.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace mm {

void SceneContents::Refresh() {
    // _version starts at 0, which could equal the current hierarchy version; _gathered makes the
    // first call walk regardless.
    if (_gathered && _version == SceneObject::HierarchyVersion()) {
        return;
    }
    Gather();
    _gathered = true;
    _version = SceneObject::HierarchyVersion();
}

namespace {

enum class Kind { Renderer, Camera, Light, Settings, Other };

// The first match wins, so a component lands in at most one list.
Kind KindOf(Component* component) {
    if (ComponentCast<Renderer>(component) != nullptr) {
        return Kind::Renderer;
    }
    if (ComponentCast<Camera>(component) != nullptr) {
        return Kind::Camera;
    }
    if (ComponentCast<Light>(component) != nullptr) {
        return Kind::Light;
    }
    if (ComponentCast<RenderSettings>(component) != nullptr) {
        return Kind::Settings;
    }
    return Kind::Other;
}

// The walk meets every component of the scene, of all types mixed: one look-up per type
// instead of a cast per kind.
Kind CachedKindOf(Component* component) {
    // Keyed by the dynamic type, whose type_info lives as long as the program. The kind depends on
    // the type alone, so the first component met answers for its whole class. Each thread fills
    // its own map, so no lock is needed.
    thread_local std::unordered_map<const std::type_info*, Kind> s_kinds;
    const std::type_info* type = &typeid(*component);
    auto known = s_kinds.find(type);
    if (known == s_kinds.end()) {
        known = s_kinds.emplace(type, KindOf(component)).first;
    }
    return known->second;
}

}  // namespace

void SceneContents::Gather() {
    _cameras.clear();
    _renderers.clear();
    _lights.clear();
    _settings.clear();
    SceneManager& scenes = SceneManager::Current();
    for (Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()}) {
        for (SceneObject* root : scene->GetRootObjects()) {
            for (Component* component : root->GetComponentsInChildren<Component>()) {
                if (component->IsActiveAndEnabled()) {
                    Add(*component);
                }
            }
        }
    }
}

void SceneContents::Add(Component& component) {
    // The static casts below rely on KindOf having tested the type with ComponentCast for the same
    // class.
    switch (CachedKindOf(&component)) {
        case Kind::Renderer:
            _renderers.push_back(static_cast<Renderer*>(&component));
            break;
        case Kind::Camera:
            _cameras.push_back(static_cast<Camera*>(&component));
            break;
        case Kind::Light:
            _lights.push_back(static_cast<Light*>(&component));
            break;
        case Kind::Settings:
            _settings.push_back(static_cast<RenderSettings*>(&component));
            break;
        case Kind::Other:
            break;
    }
}

}  // namespace mm
