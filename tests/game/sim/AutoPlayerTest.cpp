/*
 * Checks AutoPlayer::Decide as a table: each row gives the nearest obstacle, the coin, or neither,
 * and the one move expected. The rows also fix the order of precedence, since an obstacle on the
 * line outweighs a coin to the side.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/sim/AutoPlayer.h"

namespace mm::game {
namespace {

using Move = AutoPlayer::Move;
using Sight = AutoPlayer::Sight;

struct Case {
    const char* What;
    // An empty optional means nothing of that sort is in sight. The values of a Sight are distance
    // ahead, offset to the side with right positive, and height.
    std::optional<Sight> Obstacle;
    std::optional<Sight> Coin;
    Move Expected;
};

TEST(AutoPlayerTest, VeersFromObstaclesTowardsCoinsAndJumpsWhereAJumpPays) {
    // Shared by several rows: it draws the player right past an obstacle 1.0 to the side, but not
    // while a low one lies ahead on the line.
    const Sight coinRight{3.0f, 0.6f, 0.3f};
    const Case cases[] = {
        {"nothing ahead", std::nullopt, std::nullopt, Move::None},
        {"tall obstacle just right of the line", Sight{3.0f, 0.1f, 1.5f}, coinRight, Move::Left},
        {"tall obstacle just left of the line", Sight{3.0f, -0.1f, 1.5f}, std::nullopt,
         Move::Right},
        {"low obstacle within a jump", Sight{2.0f, 0.0f, 0.4f}, std::nullopt, Move::Jump},
        {"low obstacle too far for a jump yet", Sight{4.0f, 0.0f, 0.4f}, coinRight, Move::None},
        {"low obstacle too close to clear", Sight{0.5f, 0.0f, 0.4f}, std::nullopt, Move::None},
        {"trap in the way is never jumped", Sight{2.0f, 0.2f, 100.0f}, std::nullopt, Move::Left},
        {"obstacle beside the line, coin to the right", Sight{2.0f, -1.0f, 1.5f}, coinRight,
         Move::Right},
        {"coin to the left", std::nullopt, Sight{3.0f, -0.5f, 0.3f}, Move::Left},
        {"high coin on the line within a jump", std::nullopt, Sight{2.0f, 0.1f, 1.1f},
         Move::HighJump},
        {"coin on top of a low obstacle", Sight{2.0f, 0.0f, 0.4f}, Sight{2.1f, 0.0f, 1.3f},
         Move::HighJump},
        {"low coin on the line", std::nullopt, Sight{2.0f, 0.1f, 0.3f}, Move::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AutoPlayer::Decide(c.Obstacle, c.Coin), c.Expected) << c.What;
    }
}

}  // namespace
}  // namespace mm::game
