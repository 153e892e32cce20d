#pragma once

#include "engine/loop/EngineSystem.h"

namespace mm {

// Runs the completions posted to the installed PlatformServices' MainThreadQueue once per frame,
// at its start, so that they meet the frame's hooks and tasks like any other input. Does nothing
// while no services are installed.
class MainThreadPump final : public EngineSystem {
public:
    void PollInput() override;
};

}  // namespace mm
