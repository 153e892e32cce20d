#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace mm {
class Transform;
}

namespace mm::game {

// Keeps its object at `Offset` from where the target is along z: behind and above a mouse that
// runs down the middle of a straight floor.
class FollowCamera final : public Component {
public:
    Ref<Transform> Target;
    Vector3 Offset;

protected:
    void LateUpdate() override;
};

}  // namespace mm::game
