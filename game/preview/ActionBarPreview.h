#pragma once

#include "engine/scene/Component.h"

namespace mm::game {

// Brings the scene's action bar in and asks the play scenes' question; the bar's return button
// asks again. Each answer is logged.
class ActionBarPreview final : public Component {
protected:
    void Start() override;

private:
    static void Ask();
};

}  // namespace mm::game
