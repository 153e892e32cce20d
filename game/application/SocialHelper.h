#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/LeaderboardScore.h"

namespace mm::game {

// The game's fault-tolerant wrapper over the games-services client of the installed
// PlatformServices: errors of the client are logged, never passed on, and every completion runs
// exactly once, also when the operation cannot run (then at once, inside the call).
class SocialHelper {
public:
    // The one leaderboard of the highscore mode, and the default of the service's screen.
    static constexpr std::string_view LeaderboardId = "mazemouse.highscore";

    using AuthenticateCallback = std::function<void(bool success, const std::string& message)>;
    using ReportCallback = std::function<void(bool success)>;
    using HighScoreCallback = std::function<void(const std::optional<LeaderboardScore>& score)>;

    SocialHelper() = delete;

    static bool IsSupported();
    static bool IsAuthenticated();
    // Signs the local player in; `callback` (may be empty) gets the client's answer.
    static void Authenticate(AuthenticateCallback callback);
    // Submits `score` when signed in; false at once otherwise.
    static void ReportScore(std::int64_t score, ReportCallback callback);
    // The signed-in player's own entry among the leaderboard's default selection, or none.
    static void LoadHighScore(HighScoreCallback callback);
    // Opens the service's leaderboard screen; false (nothing shown) while signed out.
    static bool ShowLeaderboardUI();
};

}  // namespace mm::game
