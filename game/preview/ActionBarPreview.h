#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/FrameTask.h"

namespace mm::game {

// Brings the scene's action bar in and asks the play scenes' question in the device's language;
// the bar's return button asks again. Each answer is logged.
class ActionBarPreview final : public Component {
protected:
    void Start() override;

private:
    FrameTask Show();
    static void Ask();
};

}  // namespace mm::game
