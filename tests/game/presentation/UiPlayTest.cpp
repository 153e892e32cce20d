#include <gtest/gtest.h>

#include "tests/game/presentation/PlaySceneFixture.h"

namespace mm::game {
namespace {

class UiPlayTest : public test::PlaySceneFixture {};

TEST_F(UiPlayTest, ASnapWithoutARewardedAdvertShowsTheNotificationThenTheScore) {
    StartRunning(1, 0, 0, R"(, "AdSdk.LoadFails": true)");
    EndRun(12);
    runner.Step();
    EXPECT_EQ(PopUps::Showing(), Find<GameOver>());
    WaitFor(*scoreMenu);
    EXPECT_EQ(TextOf(*scoreMenu, "Panel/Result1"), "12");
    for (const auto& e : log.Entries())
        std::cerr << e.message << "\n";
}

}  // namespace
}  // namespace mm::game
