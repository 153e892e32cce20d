/*
 * Passes requests to the leaderboard client through AskClient, which turns an exception into a
 * logged false; Authenticate has its own handler, as its callback also gets the error text. A
 * score request takes one of two paths: once the client has taken it, the client's completion runs
 * the callback, otherwise the function runs it itself with a failure value. Sign-in comes first,
 * since reporting, loading and showing the leaderboard check IsAuthenticated before they go on.
 */
#include "game/application/SocialHelper.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"

namespace mm::game {

namespace {

ILeaderboardService& Client() {
    return PlatformServices::Instance().Leaderboard();
}

// The answer of `query`, or false when the client fails.
template <class Query>
bool AskClient(Query query) {
    // Client() is called inside the try, so a failure to get the service is caught as well.
    try {
        return query(Client());
    } catch (const std::exception& e) {
        Log::Exception(e);
        return false;
    }
}

std::optional<LeaderboardScore> OwnScore(const std::vector<LeaderboardScore>& scores,
                                         const std::string& playerId) {
    const auto own = std::find_if(scores.begin(), scores.end(),
                                  [&](const LeaderboardScore& s) { return s.userId == playerId; });
    // A copy, so the result does not depend on the client's list once the completion ends.
    return own == scores.end() ? std::nullopt : std::optional(*own);
}

void LogSignIn(const ILeaderboardService& client, bool success, const std::string& message) {
    if (!success) {
        Log::Info("Authenticate: " + message);
        return;
    }
    const LocalPlayer& player = client.LocalUser();
    Log::Info("Authentication successful\n\tUsername: " + player.userName +
              "\n\tUser ID: " + player.id);
}

}  // namespace

bool SocialHelper::IsSupported() {
    return AskClient([](ILeaderboardService& client) { return client.IsSupported(); });
}

bool SocialHelper::IsAuthenticated() {
    return AskClient([](ILeaderboardService& client) { return client.IsAuthenticated(); });
}

void SocialHelper::Authenticate(AuthenticateCallback callback) {
    try {
        ILeaderboardService& client = Client();
        client.SetDebugLogEnabled(false);
        client.Activate();
        client.SetDefaultLeaderboardForUi(LeaderboardId);
        // Completions run from the services' own queue, so the client outlives them.
        client.Authenticate([&client, callback](bool success, const std::string& message) {
            LogSignIn(client, success, message);
            if (callback) {
                callback(success, message);
            }
        });
    } catch (const std::exception& e) {
        Log::Exception(e);
        if (callback) {
            callback(false, e.what());
        }
    }
}

void SocialHelper::ReportScore(std::int64_t score, ReportCallback callback) {
    // The outer lambda can capture by reference, as AskClient runs it before returning; the
    // completion may run later, so it holds its own copy of the callback.
    const bool reported = AskClient([&](ILeaderboardService& client) {
        if (!client.IsAuthenticated()) {
            return false;
        }
        client.ReportScore(score, LeaderboardId, [callback](bool success) {
            Log::Info(success ? "Reported score successfully" : "Failed to report score");
            if (callback) {
                callback(success);
            }
        });
        return true;
    });
    // True means the completion now has the callback to run; running it here as well would answer
    // twice.
    if (!reported && callback) {
        callback(false);
    }
}

void SocialHelper::LoadHighScore(HighScoreCallback callback) {
    const bool loading = AskClient([&](ILeaderboardService& client) {
        if (!client.IsAuthenticated()) {
            return false;
        }
        // Copied before the request, so the answer is matched with the player who asked, even if
        // another signs in meanwhile.
        const std::string playerId = client.LocalUser().id;
        client.LoadScores(
            LeaderboardId, [playerId, callback](const std::vector<LeaderboardScore>& scores) {
                const std::optional<LeaderboardScore> own = OwnScore(scores, playerId);
                Log::Info("Server Highscore: " + (own ? std::to_string(own->value) : "NaN"));
                if (callback) {
                    callback(own);
                }
            });
        return true;
    });
    if (!loading && callback) {
        callback(std::nullopt);
    }
}

bool SocialHelper::ShowLeaderboardUI() {
    // When signed out, the right-hand side is not evaluated, so no screen is asked for.
    return AskClient([](ILeaderboardService& client) {
        return client.IsAuthenticated() && client.ShowLeaderboardUi();
    });
}

}  // namespace mm::game
