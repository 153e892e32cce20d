#pragma once

#include <functional>

#include "engine/input/Key.h"
#include "engine/render/GuiOverlayHandle.h"

namespace mm::game {

// An immediate-mode overlay of the development tools that a key shows and hides; hidden at
// first. Its owner calls Update from its update hook and Hide from its disable hook; shown
// again when the owner is enabled again.
class ToggledOverlay {
public:
    ToggledOverlay(Key key, std::function<void()> onGui);

    bool Shown() const { return _shown; }
    void Update();
    void Hide() { _handle.Reset(); }

private:
    Key _key;
    std::function<void()> _onGui;
    bool _shown = false;
    GuiOverlayHandle _handle;
};

}  // namespace mm::game
