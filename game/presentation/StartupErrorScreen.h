#pragma once

#include <string>

#include "engine/render/GuiOverlayHandle.h"
#include "engine/scene/Component.h"

namespace mm::game {

// The reason the game cannot start, over the whole window in place of any scene: on a phone
// there is no console to read it in. The message is cut into lines at each ": ", so that a
// file's name and its fault each get a line of their own.
class StartupErrorScreen final : public Component {
public:
    void SetMessage(std::string message) { _message = std::move(message); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void onGui() const;

    std::string _message;
    GuiOverlayHandle _overlay;
};

}  // namespace mm::game
