#pragma once

namespace mm {

// When an animator advances: after the update hooks on game time (Normal) or on real time
// (UnscaledTime, for interfaces that animate while the game is paused), or in each fixed step
// before the physics step (AnimatePhysics, for bodies moved by root motion).
enum class UpdateMode { Normal, AnimatePhysics, UnscaledTime };

}  // namespace mm
