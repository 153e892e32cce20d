#pragma once

namespace mm {

// Local: particles move with the system's object. World: once emitted they stay where they
// are in the world when the object moves.
enum class ParticleSimulationSpace { Local, World };

}  // namespace mm
