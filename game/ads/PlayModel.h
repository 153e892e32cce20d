#pragma once

#include <functional>
#include <string_view>

#include "engine/tasks/FrameTask.h"

namespace mm::game {

// The rules the play scenes and menus share: a score accumulator per series of runs, earning a
// reward with a rewarded advert, whether the player has never played, and the sound switch. No
// state of its own.
class PlayModel {
public:
    // The play scenes count their starts in these stored ints.
    static constexpr std::string_view SessionCountKey = "SessionCount";
    static constexpr std::string_view HighscoreCountKey = "HighscoreCount";
    static constexpr std::string_view RewardedPlacement = "Rewarded";

    PlayModel() = delete;

    // A new running total from 0: each call adds the score and answers the new total.
    static std::function<int(int)> NewRun();

    // Calls `callback` (when given) once: true after a rewarded advert played through, false
    // when it was skipped or failed, or at once when none is ready. In a development build true
    // at once, without an advert. The caller adds the reward.
    static FrameTask GetReward(std::function<void(bool granted)> callback);

    // True in a development build; otherwise when neither play scene has ever started.
    static bool IsFirstRun();

    // Whether the master volume is not 0.
    static bool IsSoundOn();
    // Switches the master volume to 0 when the sound is on and to 1 when it is off, stores it,
    // plays the "whoop" (heard only when switched on) and tells the adverts.
    static void ToggleSound();
};

}  // namespace mm::game
