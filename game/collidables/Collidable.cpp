/*
 * Hands one collision visitor to a whole branch of collidables; passing null silences their
 * reports.
 */
#include "game/collidables/Collidable.h"

namespace mm::game {

void Collidable::Accept(ICollisionVisitor* visitor) {
    for (Collidable* collidable : GetComponentsInChildren<Collidable>(true)) {
        collidable->_collisionVisitor = visitor;
    }
}

}  // namespace mm::game
