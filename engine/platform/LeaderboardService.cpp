/*
 * Keeps leaderboards in a local SQLite store and lets one local player sign in, report scores and
 * read rankings. The work of a call, database access included, is done before it returns; only the
 * answer goes through the main-thread queue, with its values held in the posted function, so a
 * later sign-out does not change it. Sign-in needs the client to be active, and reporting, loading
 * and the screen need the flag that Authenticate sets and SignOut clears. Errors thrown while
 * scores are written or read are logged and become false or an empty list.
 */
#include "engine/platform/LeaderboardService.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"

namespace mm {

namespace {

// The primary key allows one row per player and board, which the upsert's conflict clause relies
// on. IF NOT EXISTS lets the same text run against an existing file.
constexpr std::string_view Setup = R"sql(
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS scores (
        leaderboard_id TEXT NOT NULL,
        user_id TEXT NOT NULL,
        user_name TEXT NOT NULL,
        value INTEGER NOT NULL,
        date_ms INTEGER NOT NULL,
        PRIMARY KEY (leaderboard_id, user_id));
)sql";

constexpr std::string_view Context = "LeaderboardService";

// Equal scores rank by who reached them first.
constexpr std::string_view SelectSql = R"sql(
    WITH ranked AS (
        SELECT user_id, user_name, value, date_ms,
               ROW_NUMBER() OVER (ORDER BY value DESC, date_ms, user_id) AS rank
        FROM scores WHERE leaderboard_id = ?1)
    SELECT user_id, user_name, value, date_ms, rank FROM ranked
    WHERE rank <= ?2 OR user_id = ?3 ORDER BY rank
)sql";

// A report that does not beat the stored value leaves the row as it was, date included, so
// repeating a score cannot lose a place among equals. With 120 stored, 120 and 90 change nothing
// and 150 replaces it.
constexpr std::string_view UpsertSql = R"sql(
    INSERT INTO scores (leaderboard_id, user_id, user_name, value, date_ms)
    VALUES (?1, ?2, ?3, ?4, ?5)
    ON CONFLICT (leaderboard_id, user_id) DO UPDATE
    SET user_name = excluded.user_name, value = excluded.value, date_ms = excluded.date_ms
    WHERE excluded.value > scores.value
)sql";

std::int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

LeaderboardService::LeaderboardService(const std::filesystem::path& file,
                                       MainThreadQueue& mainThread, std::string playerId,
                                       std::string playerName)
    : _store(SqliteStore::Open(file, Setup)),
      _mainThread(mainThread),
      _player{std::move(playerId), std::move(playerName), false} {}

std::string LeaderboardService::OperatingSystemUserName() {
    if (const passwd* user = getpwuid(getuid()); user != nullptr && *user->pw_name != '\0') {
        // Returned as a string copy, because the C library may reuse the record at the next
        // lookup.
        return user->pw_name;
    }
    const char* name = std::getenv("USER");
    return name != nullptr && *name != '\0' ? name : "Player";
}

void LeaderboardService::SetDefaultLeaderboardForUi(std::string_view leaderboardId) {
    _defaultLeaderboard = leaderboardId;
}

void LeaderboardService::Authenticate(AuthenticateCallback callback) {
    const std::string failure = SignInFailure();
    const bool success = failure.empty();
    if (success) {
        // Takes effect at once, so the player is signed in before the callback has run.
        _player.authenticated = true;
        Debug("signed in as \"" + _player.userName + "\"");
    } else {
        Warn("sign-in failed: " + failure);
    }
    if (callback) {
        _mainThread.Post(
            [callback = std::move(callback), success, failure] { callback(success, failure); });
    }
}

void LeaderboardService::SignOut() {
    if (_player.authenticated) {
        _player.authenticated = false;
        // The screen needs a signed-in player, so it goes with the session.
        _uiShown = false;
        Debug("signed out");
    }
}

// True means the score was handled without an error, not that it became the new best: a lower one
// succeeds too.
void LeaderboardService::ReportScore(std::int64_t score, std::string_view leaderboardId,
                                     ReportCallback callback) {
    const bool success = StoreScore(score, leaderboardId);
    if (callback) {
        _mainThread.Post([callback = std::move(callback), success] { callback(success); });
    }
}

void LeaderboardService::LoadScores(std::string_view leaderboardId, ScoresCallback callback) {
    std::vector<LeaderboardScore> scores = SelectScores(leaderboardId);
    if (callback) {
        _mainThread.Post(
            [callback = std::move(callback), scores = std::move(scores)] { callback(scores); });
    }
}

bool LeaderboardService::ShowLeaderboardUi() {
    if (!_player.authenticated) {
        Warn("the leaderboard screen needs a signed-in player");
        return false;
    }
    // Set before the event, so the flag is already true while listeners run.
    _uiShown = true;
    Debug("leaderboard screen shown for \"" + _defaultLeaderboard + "\"");
    _onLeaderboardUiShown.Invoke(_defaultLeaderboard);
    return true;
}

bool LeaderboardService::StoreScore(std::int64_t score, std::string_view leaderboardId) {
    if (!_player.authenticated || leaderboardId.empty()) {
        Warn("score not reported: " + std::string(_player.authenticated
                                                      ? "no leaderboard id"
                                                      : "the player is not signed in"));
        return false;
    }
    try {
        SqliteStatement upsert = _store.Connection().Prepare(UpsertSql);
        upsert.BindText(1, leaderboardId).BindText(2, _player.id).BindText(3, _player.userName);
        upsert.BindInt64(4, score).BindInt64(5, NowMilliseconds()).Run();
        Debug("reported " + std::to_string(score) + " to \"" + std::string(leaderboardId) + "\"");
        return true;
    } catch (const std::exception& e) {
        Log::Exception(e, Context);
        return false;
    }
}

std::vector<LeaderboardScore> LeaderboardService::SelectScores(std::string_view leaderboardId) {
    std::vector<LeaderboardScore> scores;
    if (!_player.authenticated) {
        Warn("scores not loaded: the player is not signed in");
        return scores;
    }
    try {
        // Ranks are given over the whole board before the cut. With a selection of 25, a local
        // player in place 40 comes back as a 26th row with rank 40.
        SqliteStatement select = _store.Connection().Prepare(SelectSql);
        select.BindText(1, leaderboardId).BindInt64(2, DefaultSelectionSize);
        select.BindText(3, _player.id);
        while (select.Step()) {
            // Columns count from 0, unlike the parameters bound above from 1: column 4 is the rank
            // and column 3 the date in milliseconds.
            scores.push_back({std::string(leaderboardId), select.ColumnText(0),
                              select.ColumnText(1), select.ColumnInt64(2),
                              static_cast<int>(select.ColumnInt64(4)),
                              std::chrono::system_clock::time_point(
                                  std::chrono::milliseconds(select.ColumnInt64(3)))});
        }
    } catch (const std::exception& e) {
        Log::Exception(e, Context);
        // Rows read before the error are dropped, so the caller does not take part of a ranking
        // for the whole.
        scores.clear();
    }
    return scores;
}

// Empty when the player can sign in.
std::string LeaderboardService::SignInFailure() const {
    // The first reason met is the one reported, and Authenticate takes an empty text as success.
    if (!IsSupported()) {
        return "The leaderboard store cannot be used on this device.";
    }
    if (!_active) {
        return "The games services are not active.";
    }
    if (_player.id.empty()) {
        return "The local player has no id.";
    }
    return {};
}

void LeaderboardService::Debug(const std::string& message) const {
    if (_debugLog) {
        Log::Info(message, Context);
    }
}

// Silent while the debug log is off; a refused call then shows only in its callback or return
// value.
void LeaderboardService::Warn(const std::string& message) const {
    if (_debugLog) {
        Log::Warning(message, Context);
    }
}

}  // namespace mm
