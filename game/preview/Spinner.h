#pragma once

#include "engine/scene/Component.h"

namespace mm::game {

// Turns its object about its own y axis.
class Spinner final : public Component {
public:
    float DegreesPerSecond = 45.0f;

protected:
    void Update() override;
};

}  // namespace mm::game
