#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/input/ScriptedInputBackend.h"

namespace mm {
namespace {

InputEvent TouchAt(float x) {
    return InputEvent::Pointer(InputEvent::Kind::PointerMove, 0, {x, 0});
}

// As the bot feeds it: an event two frames ahead at every frame, for as long as the game runs.
TEST(ScriptedInputBackendTest, HandsOutEachEventOnceAndKeepsNoneHandedOut) {
    constexpr double Frame = 1.0 / 60;
    ScriptedInputBackend backend;
    std::vector<InputEvent> seen;
    for (int frame = 0; frame < 100000; ++frame) {
        backend.Add((frame + 2) * Frame, TouchAt(static_cast<float>(frame + 2)));
        seen.clear();
        backend.Poll(frame * Frame, seen);
        ASSERT_EQ(backend.Pending(), frame < 2 ? frame + 1u : 2u) << "frame " << frame;
        ASSERT_EQ(seen.size(), frame < 2 ? 0u : 1u) << "frame " << frame;
        if (!seen.empty()) {
            ASSERT_EQ(seen.front().Position.x, static_cast<float>(frame));
        }
    }
    seen.clear();
    backend.Poll(1e9, seen);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(backend.Finished());
    EXPECT_EQ(backend.Pending(), 0u);
}

// The bot's touches come beside a script's: one whose time has passed is handed out next, after
// what was already handed out, and what was handed out is not kept.
TEST(ScriptedInputBackendTest, AnEventLaterAddedForAPastTimeComesNextAndHandedOutOnesAreDropped) {
    ScriptedInputBackend backend({{1.0, TouchAt(1)}, {3.0, TouchAt(4)}});
    std::vector<InputEvent> seen;
    backend.Poll(2.0, seen);
    ASSERT_EQ(seen.size(), 1u);
    backend.Add(0.5, TouchAt(2));
    EXPECT_EQ(backend.Pending(), 2u);
    seen.clear();
    backend.Poll(2.0, seen);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Position.x, 2.0f);
    EXPECT_EQ(backend.Pending(), 1u);
}

}  // namespace
}  // namespace mm
