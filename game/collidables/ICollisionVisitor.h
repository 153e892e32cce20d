#pragma once

namespace mm {
class Collider;
class Collision;
}  // namespace mm

namespace mm::game {

class CoinBehavior;
class Container;
class LabyrinthBox;
class MouseTrap;
class MouseTrapHammerBehavior;
class Obstacle;

// Decides what a contact of a collidable means. Collidables only report; the second argument is
// always the reporting object itself.
class ICollisionVisitor {
public:
    virtual ~ICollisionVisitor() = default;

    virtual void Visit(const Collision& collision, Obstacle& obstacle) = 0;
    virtual void Visit(const Collision& collision, LabyrinthBox& box) = 0;
    virtual void Visit(const Collision& collision, MouseTrapHammerBehavior& hammer) = 0;
    virtual void Trigger(Collider& other, LabyrinthBox& box) = 0;
    virtual void Trigger(Collider& other, Container& container) = 0;
    virtual void Trigger(Collider& other, CoinBehavior& coin) = 0;
    virtual void Trigger(Collider& other, MouseTrap& trap) = 0;
};

}  // namespace mm::game
