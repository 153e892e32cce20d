#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "game/input/SwipeHandler.h"
#include "game/input/SwipeListener.h"
#include "game/sim/SwipeFinger.h"
#include "tests/game/input/SwipeInput.h"

namespace mm::game {
namespace {

// The player's finger against the real swipe area, on a 720-pixel screen at 60 frames a second:
// what the finger means is what the mouse reads.
class SwipeFingerTest : public ::testing::Test {
protected:
    SwipeFingerTest() {
        Log::SetConsoleEnabled(false);
        SwipeListener::Instance();
        SwipeListener::AddSwipeHandler(handler);
    }
    ~SwipeFingerTest() override { Log::SetConsoleEnabled(true); }

    struct Seen {
        int Veering = 0;
        int Jumping = 0;
        int WrongWay = 0;
    };

    // Plays `frames` frames of the command; counts the frames the mouse reads each.
    Seen Play(int horizontal, int frames) {
        Seen seen;
        for (int i = 0; i < frames; ++i) {
            finger.Play(horizontal, Time::GameTimeAsDouble());
            input.Step();
            const float read = handler.GetHorizontal();
            seen.Veering += read != 0 && read == static_cast<float>(horizontal);
            seen.WrongWay += read != 0 && read != static_cast<float>(horizontal);
            seen.Jumping += handler.GetJump();
        }
        return seen;
    }

    test::SwipeInput input{720, 1.0 / 60};
    SwipeHandler& handler = SceneObject::Create("SwipeArea").AddComponent<SwipeHandler>();
    SwipeFinger finger{input.Backend()};
};

TEST_F(SwipeFingerTest, AVeerHeldAcrossTheScreenReadsAsOneSideAllAlongAndNeverAsAJump) {
    for (const int side : {1, -1}) {
        // Four seconds carry the finger over the screen's edge several times.
        const Seen seen = Play(side, 240);
        EXPECT_GE(seen.Veering, 230) << side;
        EXPECT_EQ(seen.WrongWay, 0) << side;
        EXPECT_EQ(seen.Jumping, 0) << side;
        // Let go: at rest once the last pulse is over.
        EXPECT_LE(Play(0, 8).Veering, 7) << side;
        EXPECT_EQ(Play(0, 4).Veering, 0) << side;
    }
}

TEST_F(SwipeFingerTest, AHopIsAFlickAndAFullJumpSwipesUpForAsLongAsItMustEvenWhileVeering) {
    Play(0, 1);
    finger.Jump(Time::GameTimeAsDouble());
    const Seen hop = Play(0, 30);
    EXPECT_GE(hop.Jumping, 5);
    EXPECT_LE(hop.Jumping, 9);
    constexpr double Hold = 0.5;
    for (const int side : {0, 1}) {
        finger.Jump(Time::GameTimeAsDouble() + Hold);
        const Seen full = Play(side, 60);
        EXPECT_GE(full.Jumping, static_cast<int>(Hold * 60)) << side;
        EXPECT_LE(full.Jumping, static_cast<int>(Hold * 60) + 10) << side;
        if (side != 0) {
            EXPECT_GE(full.Veering, 55);
        }
    }
}

}  // namespace
}  // namespace mm::game
