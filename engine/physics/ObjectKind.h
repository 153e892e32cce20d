#pragma once

namespace mm {

// What a Bullet object of the world stands for, kept in its user index; its user pointer is the
// state of the rigid body it moves with (null for a static collider).
enum class ObjectKind : int {
    StaticSolid = 1,
    StaticTrigger,
    KinematicSolid,
    DynamicSolid,
    BodyTrigger
};

}  // namespace mm
