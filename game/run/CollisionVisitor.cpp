/*
 * Filters physics reports down to those of the mouse and passes them to the run controller, the
 * mouse or the trap. Instantiate connects each new object to this visitor; afterwards solid
 * contacts arrive at Visit and trigger contacts at Trigger. Each handler first looks for the mouse
 * from the collider it is given. The Trigger handlers also record the answer on the reporting
 * object before they act.
 */
#include "game/run/CollisionVisitor.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/collidables/CoinBehavior.h"
#include "game/helpers/ApplicationError.h"
#include "game/labyrinth/Container.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/run/MouseTrap.h"
#include "game/run/Player.h"
#include "game/run/RunController.h"

namespace mm::game {

SceneObject* CollisionVisitor::Instantiate(const ObjectTemplate& original, const Vector3& position,
                                           const Quaternion& rotation, Transform* parent) {
    // The mm:: is needed: inside the class the plain name finds this method instead of the
    // engine's function.
    SceneObject& copy = mm::Instantiate(original, position, rotation, parent);
    auto* collidable = copy.GetComponent<Collidable>();
    if (collidable == nullptr) {
        Object::Destroy(&copy);
        throw ApplicationError("CollisionVisitor::Instantiate: the template " + original.Name() +
                               " has no Collidable on its root");
    }
    collidable->Accept(this);
    return &copy;
}

// The returned function captures this, so it must not be called after the visitor is gone.
InstantiateFunction CollisionVisitor::AsInstantiateFunction() {
    return
        [this](const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
               Transform* parent) { return Instantiate(original, position, rotation, parent); };
}

Player* CollisionVisitor::MouseOf(const Collider& collider) {
    return collider.GetSceneObject().GetComponentInParent<Player>(true);
}

Player* CollisionVisitor::MarkTriggered(Collider& other, Collidable& reporter) {
    Player* mouse = MouseOf(other);
    reporter.SetTriggered(mouse != nullptr);
    return mouse;
}

// Reports how hard the mouse hit, unless it is invincible. The contact count is checked first
// because the strength is taken from contact 0.
void CollisionVisitor::Visit(const Collision& collision, Obstacle&) {
    const Player* mouse = MouseOf(collision.GetCollider());
    if (mouse == nullptr || mouse->IsInvincible() || collision.ContactCount() == 0 ||
        _controller.OnHit.Empty()) {
        return;
    }
    const Vector3 normal = collision.GetContact(0).Normal.normalized();
    // Only the speed along the contact normal counts: with normal (0, 0, 1) and relative velocity
    // (3, 0, 4) the hit is 4, and the sideways 3 adds nothing. The absolute value makes the
    // normal's direction irrelevant.
    _controller.OnHit.Invoke(std::fabs(Vector3::Dot(normal, collision.RelativeVelocity())));
}

// Invincibility is not asked here, so the walls guide a shielded mouse as well.
void CollisionVisitor::Visit(const Collision& collision, LabyrinthBox& box) {
    if (Player* mouse = MouseOf(collision.GetCollider()); mouse && collision.ContactCount() > 0) {
        mouse->LockToPath(box, collision);
    }
}

void CollisionVisitor::Visit(const Collision& collision, MouseTrapHammerBehavior&) {
    if (const Player* mouse = MouseOf(collision.GetCollider()); mouse && !mouse->IsInvincible()) {
        _controller.SnapGameOver();
    }
}

void CollisionVisitor::Trigger(Collider& other, LabyrinthBox& box) {
    if (MarkTriggered(other, box) != nullptr) {
        _controller.LabyrinthUpdate(&box);
    }
}

void CollisionVisitor::Trigger(Collider& other, Container& container) {
    if (MarkTriggered(other, container) != nullptr) {
        _controller.Rotate(container.GetTransform().Rotation());
    }
}

// The coin is marked before Collect runs; ComboVisitor relies on that mark to tell a taken coin
// from a missed one.
void CollisionVisitor::Trigger(Collider& other, CoinBehavior& coin) {
    if (MarkTriggered(other, coin) != nullptr) {
        _controller.Collect(coin);
    }
}

// Touching the trap only sets it off, shield or not. The run ends when the hammer reaches a mouse
// that is not invincible.
void CollisionVisitor::Trigger(Collider& other, MouseTrap& trap) {
    if (MarkTriggered(other, trap) != nullptr) {
        trap.Snap();
    }
}

}  // namespace mm::game
