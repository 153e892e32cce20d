/*
 * Feeds scripted finger events to a PinchListener and compares the start, progress and end reports
 * that its handlers receive. Events queued on the input take effect when the next frame runs, so
 * Begin(), MoveTo() and LiftBoth() each queue positions and then step. A recording handler stores
 * the calls in order, and the tests check both the values and the exact number of reports. The
 * expected direction, ratio and rotation are measured against the fingers' positions at the
 * gesture's start, not against the previous frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/input/PinchListener.h"
#include "tests/game/input/DeviceInput.h"

namespace mm::game {
namespace {

// One record type holds all three callbacks, so a whole gesture can be compared as a single
// ordered list.
struct Report {
    std::string kind;
    Vector2 vector;      // the centre at the start, else the direction
    float ratio = 0.0f;  // the width at the start
    float rotation = 0.0f;
};

class RecordingPinch : public Component, public IPinchHandler {
public:
    // Ignores where the touches are; the flag alone decides whether this handler takes the
    // gesture.
    bool IsHit(std::span<const Touch>) override { return claims; }
    void OnPinchStart(Vector2 center, float width) override {
        reports.push_back({"start", center, width});
    }
    void OnPinch(Vector2 direction, float ratio, float rotation) override {
        reports.push_back({"pinch", direction, ratio, rotation});
    }
    void OnPinchEnd(Vector2 direction, float ratio, float rotation) override {
        reports.push_back({"end", direction, ratio, rotation});
    }

    bool claims = true;
    std::vector<Report> reports;
};

// Tolerances absorb the float rounding of interpolated positions and of the angle, which is in
// degrees.
void ExpectSame(const Report& actual, const Report& expected) {
    EXPECT_EQ(actual.kind, expected.kind);
    EXPECT_NEAR(actual.vector.x, expected.vector.x, 1e-3);
    EXPECT_NEAR(actual.vector.y, expected.vector.y, 1e-3);
    EXPECT_NEAR(actual.ratio, expected.ratio, 1e-4) << actual.kind;
    EXPECT_NEAR(actual.rotation, expected.rotation, 0.05) << actual.kind;
}

class PinchListenerTest : public ::testing::Test {
protected:
    PinchListenerTest() {
        SceneObject::Create("PinchListener").AddComponent<PinchListener>();
        PinchListener::AddPinchHandler(handler);
        input.Step();
    }

    // Finger 0 comes down at `a`, finger 1 a frame later at `b`.
    void Begin(Vector2 a, Vector2 b) {
        // The fingers need separate frames: a gesture begins when finger 1 comes down while
        // another finger is already there.
        input.Down(0, a);
        input.Step();
        input.Down(1, b);
        input.Step();
    }
    // Both fingers move to `a` and `b` in `steps` frames.
    void MoveTo(Vector2 fromA, Vector2 fromB, Vector2 a, Vector2 b, int steps) {
        // Starts at 1, so the starting position is not sent again and the last step lands exactly
        // on the target. Four steps from x = 450 to 400 give 437.5, 425, 412.5 and 400, one
        // progress report each.
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            input.Move(0, Vector2::Lerp(fromA, a, t));
            input.Move(1, Vector2::Lerp(fromB, b, t));
            input.Step();
        }
    }
    void LiftBoth(Vector2 a, Vector2 b) {
        input.Up(0, a);
        input.Up(1, b);
        // The second frame leaves time for an end that is reported after the frame of the lift.
        input.Step(2);
    }
    std::vector<Report> Pinches() const {
        std::vector<Report> pinches;
        for (const Report& report : handler.reports) {
            if (report.kind == "pinch") {
                pinches.push_back(report);
            }
        }
        return pinches;
    }

    // Declared before the handler because it owns the engine in which the handler's scene object
    // is created.
    test::DeviceInput input{1080, 1920};
    RecordingPinch& handler = SceneObject::Create("Handler").AddComponent<RecordingPinch>();
};

struct GestureCase {
    const char* name;
    Vector2 endA;
    Vector2 endB;
    Report last;
};

class PinchGestures : public PinchListenerTest,
                      public ::testing::WithParamInterface<GestureCase> {};

// Fingers 100 pixels apart on a line across (500, 960).
TEST_P(PinchGestures, ReportTheCentreTheRatioAndTheRotation) {
    const Vector2 a{450, 960};
    const Vector2 b{550, 960};
    Begin(a, b);
    ASSERT_EQ(handler.reports.size(), 2u) << "the first progress comes in the start's frame";
    ExpectSame(handler.reports[0], {"start", {500, 960}, 100});
    ExpectSame(handler.reports[1], {"pinch", {0, 0}, 1, 0});

    // Only the last report is compared. In "HalfTurn" the fingers meet at (500, 960) in the fifth
    // of ten steps, where the width is 0 and the angle has no meaning.
    MoveTo(a, b, GetParam().endA, GetParam().endB, 10);
    ExpectSame(Pinches().back(), GetParam().last);
    LiftBoth(GetParam().endA, GetParam().endB);
    Report end = GetParam().last;
    end.kind = "end";
    ExpectSame(handler.reports.back(), end);
    // The two extra reports are the start and the end, so nothing else was sent.
    EXPECT_EQ(handler.reports.size(), Pinches().size() + 2);
}

// The start has width 100 and centre (500, 960). "Spread" ends 200 wide, ratio 200 / 100 = 2;
// "Pinch" ends 50 wide, ratio 0.5. In "QuarterTurn" the line from finger 0 to finger 1 goes from
// (100, 0) to (0, -100), which counts as +90. "Drag" moves the centre to (530, 1000), a direction
// of (30, 40).
INSTANTIATE_TEST_SUITE_P(
    Gestures, PinchGestures,
    ::testing::Values(GestureCase{"Spread", {400, 960}, {600, 960}, {"pinch", {0, 0}, 2, 0}},
                      GestureCase{"Pinch", {475, 960}, {525, 960}, {"pinch", {0, 0}, 0.5f, 0}},
                      GestureCase{"QuarterTurn", {500, 1010}, {500, 910}, {"pinch", {0, 0}, 1, 90}},
                      GestureCase{"HalfTurn", {550, 960}, {450, 960}, {"pinch", {0, 0}, 1, 180}},
                      GestureCase{"Drag", {480, 1000}, {580, 1000}, {"pinch", {30, 40}, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PinchListenerTest, AThirdFingerEndsTheGestureWithTheLastValues) {
    Begin({450, 960}, {550, 960});
    MoveTo({450, 960}, {550, 960}, {400, 960}, {600, 960}, 4);
    const Report last = handler.reports.back();
    input.Down(2, {800, 300});
    // This move falls in the same frame as the third finger and must not count: it would make the
    // width 300 and the ratio 3, while the end has to repeat the last reported ratio of 2.
    input.Move(0, {300, 960});
    input.Step();
    input.Move(0, {200, 960});
    input.Step(2);
    Report end = last;
    end.kind = "end";
    ExpectSame(handler.reports.back(), end);
    EXPECT_EQ(handler.reports.size(), 7u) << "start, five progress reports, end";
}

// Finger numbers matter, not just their count: with finger 1 down first, the arrival of finger 0
// starts nothing, however far they move. Once finger 1 lifts and comes down again beside finger 0,
// the gesture starts.
TEST_F(PinchListenerTest, OnlyFingerOneComingDownBesideAnotherStartsAGesture) {
    input.Down(1, {550, 960});
    input.Step();
    input.Down(0, {450, 960});
    input.Step();
    MoveTo({450, 960}, {550, 960}, {400, 960}, {600, 960}, 3);
    EXPECT_TRUE(handler.reports.empty());

    input.Up(1, {600, 960});
    input.Step(2);
    input.Down(1, {700, 960});
    input.Step();
    ASSERT_FALSE(handler.reports.empty());
    EXPECT_EQ(handler.reports.front().kind, "start");
}

TEST_F(PinchListenerTest, NobodyClaimingTheGestureLeavesTheListenerWaiting) {
    handler.claims = false;
    Begin({450, 960}, {550, 960});
    MoveTo({450, 960}, {550, 960}, {400, 960}, {600, 960}, 3);
    EXPECT_TRUE(handler.reports.empty());
}

TEST_F(PinchListenerTest, TheClaimingHandlersHearTheWholeGestureWhateverTheListSays) {
    RecordingPinch& twice = SceneObject::Create("Twice").AddComponent<RecordingPinch>();
    PinchListener::AddPinchHandler(twice);
    PinchListener::AddPinchHandler(twice);
    Begin({450, 960}, {550, 960});
    // Two starts and two progress reports, as the first progress comes in the start's frame.
    EXPECT_EQ(twice.reports.size(), 4u) << "a handler added twice is called twice";

    // Removal in the middle of a gesture affects later gestures only; those who claimed this one
    // still hear its end.
    PinchListener::RemovePinchHandler(handler);
    PinchListener::RemoveAllHandlers();
    MoveTo({450, 960}, {550, 960}, {400, 960}, {600, 960}, 2);
    LiftBoth({400, 960}, {600, 960});
    EXPECT_EQ(handler.reports.back().kind, "end");
    EXPECT_EQ(twice.reports.back().kind, "end");

    const std::size_t heard = handler.reports.size();
    Begin({450, 960}, {550, 960});
    EXPECT_EQ(handler.reports.size(), heard) << "removed before the next gesture";
}

TEST_F(PinchListenerTest, TheScanFindsHandlersOnInactiveObjects) {
    // Empties the list first, so that finding `handler` again is the scan's doing and not left
    // over from the fixture.
    PinchListener::RemoveAllHandlers();
    SceneObject& hidden = SceneObject::Create("Hidden");
    auto& inactive = hidden.AddComponent<RecordingPinch>();
    hidden.SetActive(false);
    PinchListener::ScanForHandlers(SceneManager::Current().ActiveScene());
    EXPECT_TRUE(PinchListener::Instance().Handlers().Contains(inactive));
    EXPECT_TRUE(PinchListener::Instance().Handlers().Contains(handler));
    EXPECT_EQ(PinchListener::Instance().Handlers().Count(), 2u);
}

}  // namespace
}  // namespace mm::game
