#pragma once

namespace mm {

class ComponentRegistry;

// Rigidbody, BoxCollider, SphereCollider and CapsuleCollider with their settings.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace mm
