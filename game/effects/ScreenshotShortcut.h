#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace mm::game {

// F12 writes what the main camera shows through the Screenshot on that camera; a camera that
// has none gets one at the screen's size.
class ScreenshotShortcut final : public Component {
public:
    static constexpr Key ShortcutKey = Key::F12;

protected:
    void Update() override;
};

}  // namespace mm::game
