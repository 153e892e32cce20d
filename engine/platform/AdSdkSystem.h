#pragma once

#include "engine/loop/EngineSystem.h"

namespace mm {

// Moves the installed ad SDK on at the start of each frame, with the frame's real time, and
// holds the game clock while a full-screen advert is on the screen, as a phone does under the
// advert's own view. Real time goes on, so what waits in real time (fades, time-outs) does too.
// Does nothing while no services are installed.
class AdSdkSystem final : public EngineSystem {
public:
    void PollInput() override;
    void Shutdown() override;
};

}  // namespace mm
