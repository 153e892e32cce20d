#pragma once

#include "engine/scene/Component.h"

namespace mm::game {

// Shows the text control on its object in the player's language: the text the scene gives it is
// the key, replaced by its translation when the component starts.
class LocalizedText final : public Component {
protected:
    void Start() override;
};

}  // namespace mm::game
