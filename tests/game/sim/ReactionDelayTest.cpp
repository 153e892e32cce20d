#include <gtest/gtest.h>

#include <vector>

#include "game/sim/ReactionDelay.h"

namespace mm::game {
namespace {

constexpr double Frame = 1.0 / 60;

// Frames from the first in sight until the player knows the thing.
int FramesToKnow(ReactionDelay& delay, const Sighting& thing, double& now) {
    int frames = 0;
    while (delay.Known({thing}, now).empty()) {
        now += Frame;
        ++frames;
    }
    return frames;
}

TEST(ReactionDelayTest, AThingIsActedOnAReactionTimeAfterItCameIntoSightAndAgainAfterItWasGone) {
    ReactionDelay delay;
    const Sighting trap{Sighting::Kind::Trap, 7, 9.0f};
    const Sighting coin{Sighting::Kind::Cheese, 8, 3.0f};
    double now = 10;
    // 0.2 s at 60 frames a second: twelve frames, never fewer.
    EXPECT_EQ(FramesToKnow(delay, trap, now), 12);
    // One seen later waits its own time; the first stays known beside it.
    const std::vector<Sighting> both = {trap, coin};
    EXPECT_EQ(delay.Known(both, now).size(), 1u);
    for (int frame = 0; frame < 12; ++frame) {
        now += Frame;
        (void)delay.Known(both, now);
    }
    EXPECT_EQ(delay.Known(both, now).size(), 2u);
    // Hidden for a frame (the view flickers), still known; hidden for longer, seen anew.
    now += 2 * Frame;
    EXPECT_EQ(delay.Known({trap}, now).size(), 1u);
    now += 0.5;
    EXPECT_EQ(FramesToKnow(delay, trap, now), 12);
}

}  // namespace
}  // namespace mm::game
