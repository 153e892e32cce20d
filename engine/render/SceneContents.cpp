#include "engine/render/SceneContents.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace mm {

void SceneContents::Refresh() {
    if (_gathered && _version == SceneObject::HierarchyVersion()) {
        return;
    }
    Gather();
    _gathered = true;
    _version = SceneObject::HierarchyVersion();
}

void SceneContents::Gather() {
    _cameras.clear();
    _renderers.clear();
    _lights.clear();
    _settings.clear();
    _particleSystems.clear();
    SceneManager& scenes = SceneManager::Current();
    for (Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()}) {
        for (SceneObject* root : scene->GetRootObjects()) {
            for (Component* component : root->GetComponentsInChildren<Component>()) {
                if (!component->IsActiveAndEnabled()) {
                    continue;
                }
                if (auto* renderer = ComponentCast<Renderer>(component)) {
                    _renderers.push_back(renderer);
                } else if (auto* camera = ComponentCast<Camera>(component)) {
                    _cameras.push_back(camera);
                } else if (auto* light = ComponentCast<Light>(component)) {
                    _lights.push_back(light);
                } else if (auto* settings = ComponentCast<RenderSettings>(component)) {
                    _settings.push_back(settings);
                } else if (auto* particles = ComponentCast<ParticleSystem>(component)) {
                    _particleSystems.push_back(particles);
                }
            }
        }
    }
}

}  // namespace mm
