#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/LeaderboardScore.h"
#include "engine/platform/LocalPlayer.h"

namespace mm {

// The games-services client. Completions run later on the main thread, never inside the call
// that starts the operation, and each exactly once (also when the operation cannot run). A
// completion may be empty.
class ILeaderboardService {
public:
    using AuthenticateCallback = std::function<void(bool success, const std::string& message)>;
    using ReportCallback = std::function<void(bool success)>;
    using ScoresCallback = std::function<void(const std::vector<LeaderboardScore>& scores)>;

    virtual ~ILeaderboardService() = default;

    // Whether the client can run on this device.
    virtual bool IsSupported() const = 0;
    // The client's own information and warning lines in the engine log.
    virtual void SetDebugLogEnabled(bool enabled) = 0;
    // Makes this client the active games platform; sign-in needs it.
    virtual void Activate() = 0;
    virtual void SetDefaultLeaderboardForUi(std::string_view leaderboardId) = 0;

    virtual void Authenticate(AuthenticateCallback callback) = 0;
    // Ends the local player's session at once; signing in again needs Authenticate.
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual const LocalPlayer& LocalUser() const = 0;

    // The board keeps each player's best score. Fails while signed out.
    virtual void ReportScore(std::int64_t score, std::string_view leaderboardId,
                             ReportCallback callback) = 0;
    // The default selection: the 25 best scores, best first, and the local player's own
    // after them when it is not among them. Empty while signed out.
    virtual void LoadScores(std::string_view leaderboardId, ScoresCallback callback) = 0;

    // Opens the leaderboard screen on the default leaderboard; false (nothing shown) while
    // signed out. The screen is drawn by whoever listens to OnLeaderboardUiShown.
    virtual bool ShowLeaderboardUi() = 0;
    virtual bool LeaderboardUiShown() const = 0;
    virtual void CloseLeaderboardUi() = 0;
    // Raised with the leaderboard id when the screen opens.
    virtual Event<const std::string&>& OnLeaderboardUiShown() = 0;
};

}  // namespace mm
