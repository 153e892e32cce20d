#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/ILeaderboardService.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/SqliteStore.h"

namespace mm {

// The games services of this machine: leaderboards in a SQLite file (normally
// "leaderboard.sqlite" in the data directory), the local player signed in as the operating
// system's user with a stable id. Supported when its file can be used. Completions are posted
// to `mainThread`, which must outlive the service. Main thread only.
class LeaderboardService final : public ILeaderboardService {
public:
    static constexpr std::string_view FileName = "leaderboard.sqlite";
    static constexpr int DefaultSelectionSize = 25;

    LeaderboardService(const std::filesystem::path& file, MainThreadQueue& mainThread,
                       std::string playerId, std::string playerName);

    LeaderboardService(const LeaderboardService&) = delete;
    LeaderboardService& operator=(const LeaderboardService&) = delete;

    // The login name of the user running the game, or "Player" when it cannot be found.
    static std::string OperatingSystemUserName();

    bool IsSupported() const override { return _store.IsPersistent(); }
    void SetDebugLogEnabled(bool enabled) override { _debugLog = enabled; }
    void Activate() override { _active = true; }
    void SetDefaultLeaderboardForUi(std::string_view leaderboardId) override;

    void Authenticate(AuthenticateCallback callback) override;
    void SignOut() override;
    bool IsAuthenticated() const override { return _player.authenticated; }
    const LocalPlayer& LocalUser() const override { return _player; }

    void ReportScore(std::int64_t score, std::string_view leaderboardId,
                     ReportCallback callback) override;
    void LoadScores(std::string_view leaderboardId, ScoresCallback callback) override;

    bool ShowLeaderboardUi() override;
    bool LeaderboardUiShown() const override { return _uiShown; }
    void CloseLeaderboardUi() override { _uiShown = false; }
    Event<const std::string&>& OnLeaderboardUiShown() override { return _onLeaderboardUiShown; }

private:
    bool StoreScore(std::int64_t score, std::string_view leaderboardId);
    std::vector<LeaderboardScore> SelectScores(std::string_view leaderboardId);
    std::string SignInFailure() const;
    void Debug(const std::string& message) const;
    void Warn(const std::string& message) const;

    SqliteStore _store;
    MainThreadQueue& _mainThread;
    LocalPlayer _player;
    std::string _defaultLeaderboard;
    Event<const std::string&> _onLeaderboardUiShown;
    bool _debugLog = true;
    bool _active = false;
    bool _uiShown = false;
};

}  // namespace mm
