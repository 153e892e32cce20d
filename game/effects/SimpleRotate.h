#pragma once

#include "engine/scene/Component.h"

namespace mm::game {

// Spins its object about its own z axis.
class SimpleRotate final : public Component {
public:
    static constexpr float RotationSpeed = 500.0f;  // degrees per second

protected:
    void Update() override;
};

}  // namespace mm::game
