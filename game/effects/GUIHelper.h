#pragma once

#include "engine/scene/Component.h"

namespace mm::game {

// Logs "Detected key code: " and the key's name for every key that goes down or comes up.
class GUIHelper final : public Component {
protected:
    void Update() override;
};

}  // namespace mm::game
