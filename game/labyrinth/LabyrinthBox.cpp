/*
 * Holds the state of one box: its flip, material, containers and steering paths. Queries about
 * segments and path objects are passed on to the paths and containers.
 */
#include "game/labyrinth/LabyrinthBox.h"

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace mm::game {

void LabyrinthBox::SetRotated() {
    _rotated = true;
    if (auto* trigger = GetComponent<BoxCollider>()) {
        const Vector3 center = trigger->Center();
        // A centre at z = 3 moves to z = -3. Call this once per box: a second call would mirror
        // the centre back while the flag stays set.
        trigger->SetCenter(Vector3(center.x, center.y, -center.z));
    }
}

std::shared_ptr<Material> LabyrinthBox::GetRandomMaterial() const {
    if (Materials.empty()) {
        // SetMaterial ignores null, so a box without materials keeps the one it has.
        return nullptr;
    }
    return Materials[static_cast<std::size_t>(
        Random::Range(0, static_cast<int>(Materials.size())))];
}

void LabyrinthBox::SetMaterial(const std::shared_ptr<Material>& material) {
    if (material == nullptr) {
        return;
    }
    if (auto* renderer = GetComponent<MeshRenderer>()) {
        renderer->SetSharedMaterial(material);
    }
}

PathSegment* LabyrinthBox::GetSegment(const Collider& hitCollider) {
    for (LabyrinthObjectPath& path : _paths) {
        // The first path that knows the collider wins; null means that none does.
        if (PathSegment* segment = path.GetSegment(hitCollider)) {
            return segment;
        }
    }
    return nullptr;
}

std::vector<PathObject*> LabyrinthBox::GetPathObjects() const {
    std::vector<PathObject*> found;
    for (const Ref<Container>& container : _containers) {
        if (container) {
            const auto own = container->GetPathObjects();
            found.insert(found.end(), own.begin(), own.end());
        }
    }
    return found;
}

}  // namespace mm::game
