/*
 * These tests drive LeaderboardService objects whose store is a file in a temporary directory and
 * whose completions arrive through a MainThreadQueue. Every service a test gets from the fixture
 * uses the same file and the same queue, so a score reported through one can be loaded through
 * another, as it would be after a restart. A service has to be activated and then authenticated
 * before it takes scores, and the tests check both sides of that order. Completions stay in the
 * queue until RunPending, so the fixture's helpers run it before they look at a result.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

#include "engine/platform/LeaderboardService.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

constexpr std::string_view Board = "CgkI_highscore";

class LeaderboardServiceTest : public testing::Test {
protected:
    // Nothing is activated here, so a test can check how the service answers before sign-in.
    std::unique_ptr<LeaderboardService> Make(const std::string& id = "player-1",
                                             const std::string& name = "mouse") {
        return std::make_unique<LeaderboardService>(_directory.Path() / "leaderboard.sqlite",
                                                    _queue, id, name);
    }

    std::unique_ptr<LeaderboardService> SignedIn(const std::string& id = "player-1") {
        auto service = Make(id, "name of " + id);
        service->Activate();
        // No completion is passed and the queue is not run: the signed-in state has to be visible
        // as soon as the call returns.
        service->Authenticate(nullptr);
        EXPECT_TRUE(service->IsAuthenticated());
        return service;
    }

    bool Report(ILeaderboardService& service, std::int64_t score) {
        // The optional tells a completion that never ran from one that answered false. The lambda
        // holds a reference to this local, so the queue must run before the function returns.
        std::optional<bool> result;
        service.ReportScore(score, Board, [&result](bool success) { result = success; });
        _queue.RunPending();
        EXPECT_TRUE(result.has_value());
        return result.value_or(false);
    }

    std::vector<LeaderboardScore> Load(ILeaderboardService& service) {
        std::optional<std::vector<LeaderboardScore>> scores;
        service.LoadScores(Board, [&scores](const auto& loaded) { scores = loaded; });
        _queue.RunPending();
        EXPECT_TRUE(scores.has_value());
        return scores.value_or(std::vector<LeaderboardScore>{});
    }

    // Services are locals of the tests, so they are gone before the queue and the directory they
    // were given.
    test::TemporaryDirectory _directory;
    MainThreadQueue _queue;
};

TEST_F(LeaderboardServiceTest, CompletionsRunOnceFromTheQueueNeverInsideTheCall) {
    auto service = Make();
    service->Activate();
    int signIns = 0;
    int reports = 0;
    // A failed sign-in would add 100, so the later check for 1 covers both the number of calls and
    // their success.
    service->Authenticate([&](bool success, const std::string&) { signIns += success ? 1 : 100; });
    service->ReportScore(5, Board, [&](bool) { ++reports; });
    EXPECT_EQ(signIns + reports, 0);

    // One sign-in and one report make 2; the last run returning 0 shows that neither was queued
    // again.
    EXPECT_EQ(_queue.RunPending(), 2u);
    EXPECT_EQ(signIns, 1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(_queue.RunPending(), 0u);
}

TEST_F(LeaderboardServiceTest, SignInNeedsActivationAndGivesTheLocalPlayer) {
    auto service = Make("player-1", "mouse");
    std::optional<std::pair<bool, std::string>> answer;
    const auto remember = [&answer](bool success, const std::string& message) {
        answer.emplace(success, message);
    };

    // Authenticating before activation must still answer, with a failure and a message, instead of
    // staying silent.
    service->Authenticate(remember);
    _queue.RunPending();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->first);
    EXPECT_EQ(answer->second, "The games services are not active.");
    EXPECT_FALSE(service->IsAuthenticated());

    service->Activate();
    service->Authenticate(remember);
    _queue.RunPending();
    // The first answer is still stored here, so this also fails if the second completion never
    // ran.
    EXPECT_TRUE(answer->first);
    EXPECT_TRUE(service->IsAuthenticated());
    EXPECT_EQ(service->LocalUser().id, "player-1");
    EXPECT_EQ(service->LocalUser().userName, "mouse");
}

TEST_F(LeaderboardServiceTest, SignedOutReportsAndLoadsDoNothing) {
    auto service = Make();
    EXPECT_FALSE(Report(*service, 300));
    EXPECT_TRUE(Load(*service).empty());

    // This second service opens the same store as the refused one, which is how a wrongly stored
    // 300 would show up.
    auto signedIn = SignedIn();
    EXPECT_TRUE(Load(*signedIn).empty()) << "the refused report stored nothing";

    ASSERT_TRUE(Report(*signedIn, 300));
    signedIn->SignOut();
    EXPECT_FALSE(signedIn->IsAuthenticated());
    EXPECT_FALSE(Report(*signedIn, 400));
    EXPECT_FALSE(signedIn->ShowLeaderboardUi());
    signedIn->Authenticate(nullptr);
    // Had the refused 400 been stored, it would be the player's best and come back instead of 300.
    EXPECT_EQ(Load(*signedIn).front().value, 300) << "signed in again, the board is as it was";
}

TEST_F(LeaderboardServiceTest, BoardKeepsEachPlayersBestAcrossRestarts) {
    {
        // The inner scope destroys this service before the next one opens the file, so the score
        // can only come from the store.
        auto service = SignedIn();
        EXPECT_TRUE(Report(*service, 300));
        // A score below the best is still reported as a success; only the board ignores it.
        EXPECT_TRUE(Report(*service, 200));
    }
    auto service = SignedIn();
    const auto scores = Load(*service);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].userId, "player-1");
    EXPECT_EQ(scores[0].userName, "name of player-1");
    EXPECT_EQ(scores[0].value, 300);
    EXPECT_EQ(scores[0].rank, 1);
    EXPECT_EQ(scores[0].leaderboardId, Board);
}

TEST_F(LeaderboardServiceTest, DefaultSelectionIsTheTop25AndThePlayersOwn) {
    for (int i = 0; i < 30; ++i) {
        auto other = SignedIn("other-" + std::to_string(i));
        Report(*other, 1000 - i * 10);  // 1000, 990, ..., 710
    }
    auto low = SignedIn("low");
    // The other players from 1000 down to 720 are 29, and "high" makes 30 ahead of this score;
    // only 710 is behind it.
    Report(*low, 715);  // below 1000 ... 720 and "high": rank 31
    auto high = SignedIn("high");
    Report(*high, 995);  // rank 2

    const auto forLow = Load(*low);
    // The top 25 rows plus the player's own row, which comes last and keeps its true rank, 31, not
    // 26.
    ASSERT_EQ(forLow.size(), 26u);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(forLow[i].rank, i + 1);
    }
    // 995 falls between 1000 and 990, so "high" sits at index 1.
    EXPECT_EQ(forLow[1].userId, "high");
    EXPECT_EQ(forLow.back().userId, "low");
    EXPECT_EQ(forLow.back().rank, 31);

    const auto forHigh = Load(*high);
    EXPECT_EQ(forHigh.size(), 25u) << "the player is among the top 25 already";
}

TEST_F(LeaderboardServiceTest, ScreenOpensOnlyForASignedInPlayer) {
    auto service = Make();
    service->SetDefaultLeaderboardForUi(Board);
    std::vector<std::string> shown;
    service->OnLeaderboardUiShown().AddListener(
        [&shown](const std::string& board) { shown.push_back(board); });

    EXPECT_FALSE(service->ShowLeaderboardUi());
    EXPECT_FALSE(service->LeaderboardUiShown());
    EXPECT_TRUE(shown.empty());

    service->Activate();
    service->Authenticate(nullptr);
    // The queue has not run since Authenticate: both the opening and the listener's call must
    // happen without it.
    EXPECT_TRUE(service->ShowLeaderboardUi());
    EXPECT_TRUE(service->LeaderboardUiShown());
    EXPECT_EQ(shown, std::vector<std::string>{std::string(Board)});
    service->CloseLeaderboardUi();
    EXPECT_FALSE(service->LeaderboardUiShown());
}

TEST_F(LeaderboardServiceTest, UnusableStoreIsNotSupported) {
    // A regular file stands where the store's path needs a directory, so the store cannot be
    // created. The temporary stream closes at the end of this statement.
    std::ofstream(_directory.Path() / "file") << "x";
    LeaderboardService service(_directory.Path() / "file" / "leaderboard.sqlite", _queue, "p", "n");
    service.Activate();
    std::optional<bool> success;
    service.Authenticate([&success](bool ok, const std::string&) { success = ok; });
    _queue.RunPending();

    EXPECT_FALSE(service.IsSupported());
    // An empty optional does not equal false, so this also checks that the completion ran.
    EXPECT_EQ(success, false);
}

}  // namespace
}  // namespace mm
