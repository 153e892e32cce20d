#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "game/collidables/ICollisionVisitor.h"
#include "game/labyrinth/PathObjectFactory.h"

namespace mm {
class ObjectTemplate;
class SceneObject;
class Transform;
}  // namespace mm

namespace mm::game {

class Collidable;
class Player;
class RunController;

// Turns the mouse's contacts with the labyrinth into the run's rules; contacts of anything else
// are dropped. Every object the run's builder creates goes through Instantiate, so it reports
// here from its first contact on.
class CollisionVisitor final : public ICollisionVisitor {
public:
    // The controller owns the visitor.
    explicit CollisionVisitor(RunController& controller) : _controller(controller) {}

    // Instantiates the template and hands this visitor to its collidables. A template without a
    // Collidable on its root is bad content: the copy is destroyed again and ApplicationError
    // thrown.
    SceneObject* Instantiate(const ObjectTemplate& original, const Vector3& position,
                             const Quaternion& rotation, Transform* parent);
    InstantiateFunction AsInstantiateFunction();

    void Visit(const Collision& collision, Obstacle& obstacle) override;
    void Visit(const Collision& collision, LabyrinthBox& box) override;
    void Visit(const Collision& collision, MouseTrapHammerBehavior& hammer) override;
    void Trigger(Collider& other, LabyrinthBox& box) override;
    void Trigger(Collider& other, Container& container) override;
    void Trigger(Collider& other, CoinBehavior& coin) override;
    void Trigger(Collider& other, MouseTrap& trap) override;

private:
    // The mouse on the collider's object or above it; null for anything else.
    static Player* MouseOf(const Collider& collider);
    // Writes back whether the mouse touched, so only the mouse uses up the single report.
    static Player* MarkTriggered(Collider& other, Collidable& reporter);

    RunController& _controller;
};

}  // namespace mm::game
