#pragma once

#include <string_view>

#include "engine/tasks/FrameTask.h"
#include "game/ads/IAd.h"

namespace mm::game {

// The one way the scenes use adverts: start the banner, ask whether a placement is ready, show
// one and learn how it ended, or wait a little for one and show it. Main thread only.
class AdManager {
public:
    // WaitOnPlacement looks this often, in real seconds.
    static constexpr float PollSeconds = 0.5f;

    AdManager() = delete;

    // False in a development build; fixed at the running engine's first use.
    static bool Enabled();

    // Starts the banner loop, once per engine (never in a development build).
    static void Initialize();
    static void Mute(bool enabled);
    static bool IsReady(std::string_view placement);
    // The show flow of a ready advert of the placement, for the caller to run to its end; an
    // empty task, with no handler called, when the name is not a placement or nothing is ready.
    static FrameTask Show(std::string_view placement, IAd::Callback finished, IAd::Callback skipped,
                          IAd::Callback failed);
    // Waits up to `seconds` of real time, looking twice a second, for the placement to be ready,
    // then shows it without handlers; ends at once in a development build or for a name that is
    // not a placement.
    static FrameTask WaitOnPlacement(std::string_view placement, float seconds);
    // "Video", "Interstitial", "Rewarded" and "Banner".
    static bool isValid(std::string_view placement);

private:
    static FrameTask WaitAndShow(std::string placement, float seconds);
};

}  // namespace mm::game
