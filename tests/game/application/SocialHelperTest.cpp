/*
 * Checks signing in, score reporting, score loading and the leaderboard screen through
 * SocialHelper. Signed in, an operation queues its answer and the test runs the pending work to
 * receive it; signed out, or without services, the completion runs before the call returns.
 * Results are captured in optionals or vectors, so that a completion that never ran differs from a
 * negative answer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/application/SocialHelper.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/game/application/GameDataServices.h"

namespace mm::game {
namespace {

class SocialHelperTest : public testing::Test {
protected:
    void SetUp() override { _services.Install(); }

    // Authentication ends only when the pending work has run, so the check follows RunPending. A
    // failed ASSERT leaves this helper but not the calling test.
    void SignIn() {
        SocialHelper::Authenticate(nullptr);
        test::GameDataServices::RunPending();
        ASSERT_TRUE(SocialHelper::IsAuthenticated());
    }

    test::GameDataServices _services;
};

TEST_F(SocialHelperTest, SignInLogsThePlayerAndAnswersOnce) {
    const test::LogRecorder log;
    std::vector<bool> answers;
    SocialHelper::Authenticate(
        [&answers](bool success, const std::string&) { answers.push_back(success); });
    EXPECT_TRUE(answers.empty()) << "the answer comes later";
    test::GameDataServices::RunPending();
    EXPECT_EQ(answers, (std::vector<bool>{true}));

    const LocalPlayer& player = PlatformServices::Instance().Leaderboard().LocalUser();
    EXPECT_TRUE(log.Contains(LogKind::Info, "Authentication successful\n\tUsername: " +
                                                player.userName + "\n\tUser ID: " + player.id));
}

TEST_F(SocialHelperTest, SignedOutOperationsAnswerAtOnceAndDoNothing) {
    // Starts empty, so a completion that was never called does not pass for a `false` result.
    std::optional<bool> reported;
    SocialHelper::ReportScore(70, [&reported](bool success) { reported = success; });
    EXPECT_EQ(reported, false);
    bool loaded = false;
    SocialHelper::LoadHighScore(
        [&loaded](const std::optional<LeaderboardScore>& score) { loaded = !score.has_value(); });
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(SocialHelper::ShowLeaderboardUI());
    EXPECT_FALSE(PlatformServices::Instance().Leaderboard().LeaderboardUiShown());

    SignIn();
    // The outer optional tells whether the completion ran, the inner one whether there was a
    // score. An empty score still fills the outer one.
    std::optional<std::optional<LeaderboardScore>> own;
    SocialHelper::LoadHighScore(
        [&own](const std::optional<LeaderboardScore>& score) { own = score; });
    test::GameDataServices::RunPending();
    ASSERT_TRUE(own.has_value());
    EXPECT_FALSE(own->has_value()) << "70 was not submitted";
}

TEST_F(SocialHelperTest, LoadsThePlayersOwnScoreAmongOthers) {
    // Another player of the same board, from another device.
    const auto other = PlatformServices::CreateDesktop([this] {
        PlatformOptions options = _services.Options();
        options.deviceId = "another-device";
        return options;
    }());
    // This client shares every option but the device, so it is another user on the same board. It
    // is driven directly, because SocialHelper acts for the installed services.
    other->Leaderboard().Activate();
    other->Leaderboard().Authenticate(nullptr);
    other->Leaderboard().ReportScore(900, SocialHelper::LeaderboardId, nullptr);
    // Repeats until nothing is left, since a finished task may have queued another.
    while (other->MainThread().RunPending() > 0) {
    }

    SignIn();
    const test::LogRecorder log;
    std::optional<LeaderboardScore> own;
    SocialHelper::LoadHighScore(
        [&own](const std::optional<LeaderboardScore>& score) { own = score; });
    test::GameDataServices::RunPending();
    EXPECT_FALSE(own.has_value());
    EXPECT_TRUE(log.Contains(LogKind::Info, "Server Highscore: NaN"));

    std::optional<bool> reported;
    SocialHelper::ReportScore(120, [&reported](bool success) { reported = success; });
    test::GameDataServices::RunPending();
    EXPECT_EQ(reported, true);
    EXPECT_TRUE(log.Contains(LogKind::Info, "Reported score successfully"));
    SocialHelper::LoadHighScore(
        [&own](const std::optional<LeaderboardScore>& score) { own = score; });
    test::GameDataServices::RunPending();
    ASSERT_TRUE(own.has_value());
    // 120 rather than the board's higher 900: the score is picked by user, not by rank.
    EXPECT_EQ(own->value, 120);
    EXPECT_EQ(own->userId, PlatformServices::Instance().Leaderboard().LocalUser().id);
    EXPECT_TRUE(log.Contains(LogKind::Info, "Server Highscore: 120"));

    EXPECT_TRUE(SocialHelper::ShowLeaderboardUI());
    EXPECT_TRUE(PlatformServices::Instance().Leaderboard().LeaderboardUiShown());
}

// A client that fails (here: no services at all) is logged, and every completion still runs.
TEST(SocialHelperFailureTest, ClientErrorsAreLoggedAndAnswered) {
    // A plain TEST, since the fixture would install services.
    const test::LogRecorder log;
    EXPECT_FALSE(SocialHelper::IsSupported());
    EXPECT_FALSE(SocialHelper::IsAuthenticated());
    std::vector<std::string> answers;
    SocialHelper::Authenticate([&answers](bool success, const std::string& message) {
        answers.push_back(success ? "signed in" : message);
    });
    SocialHelper::ReportScore(
        5, [&answers](bool success) { answers.push_back(success ? "reported" : "not reported"); });
    SocialHelper::LoadHighScore([&answers](const std::optional<LeaderboardScore>& score) {
        answers.push_back(score ? "score" : "no score");
    });
    EXPECT_FALSE(SocialHelper::ShowLeaderboardUI());
    // No pending work is run here, so all three completions were called directly, in call order.
    // The size is asserted first because the next lines index the vector.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_NE(answers[0].find("PlatformServices"), std::string::npos) << answers[0];
    EXPECT_EQ(answers[1], "not reported");
    EXPECT_EQ(answers[2], "no score");
    EXPECT_GE(log.Count(LogKind::Exception), 5u);
}

}  // namespace
}  // namespace mm::game
