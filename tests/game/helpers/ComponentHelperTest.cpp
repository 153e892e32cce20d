/*
 * Exercises the general component helpers on a headless engine: task handles, waiting for a
 * condition, scene loading, pausing, quitting, searching a scene and formatting seconds. Most
 * tests share a fixture that owns the engine and a host object and collects logged errors. Small
 * coroutines record what they see in variables of the test, which then steps the engine and checks
 * them. Pause and quit state is reached through static calls, so one test builds two engines in
 * turn to see what carries over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/loop/Application.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {
namespace {

using ::testing::ElementsAre;

class Host : public Component {};
// Not derived from Component, so the scene search has to match objects by an interface alone.
struct IMarker {
    virtual ~IMarker() = default;
};
class Marked : public Component, public IMarker {};

// Counts once as soon as it is started and once more in each later frame, so n steps after the
// start give n + 1. It has no end of its own and runs until it is stopped.
FrameTask CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await WaitForNextFrame{};
    }
}

class ComponentHelperTest : public ::testing::Test {
protected:
    ComponentHelperTest() {
        Log::SetConsoleEnabled(false);
        // The listener captures this, so its id is kept and the destructor removes it before the
        // fixture is gone.
        _logId = Log::OnMessageReceived().AddListener(
            [this](const std::string& message, const std::string&, LogKind kind) {
                if (kind == LogKind::Error) {
                    errors.push_back(message);
                }
            });
    }
    ~ComponentHelperTest() override {
        Log::OnMessageReceived().RemoveListener(_logId);
        Log::SetConsoleEnabled(true);
    }

    HeadlessRunner runner;
    Host& host = SceneObject::Create("Host").AddComponent<Host>();
    std::vector<std::string> errors;

private:
    ListenerId _logId;
};

TEST_F(ComponentHelperTest, StartKeepsTheHandleAndRestartStopsTheOldTask) {
    int first = 0;
    int second = 0;
    TaskHandle slot;
    EXPECT_EQ(&ComponentHelper::StartFrameTask(host, CountFrames(&first), slot), &host);
    EXPECT_TRUE(slot);
    ComponentHelper::RestartFrameTask(host, CountFrames(&second), slot);
    runner.Step(2);
    // The first task ran only its immediate start before the restart stopped it. The second ran at
    // its start and in two steps, which makes 3.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);

    const TaskHandle stale = slot;
    ComponentHelper::TryStopFrameTask(host, slot);
    // Stopping does not clear the slot, so a set handle is no proof that its task still runs.
    EXPECT_EQ(slot, stale);
    runner.Step();
    EXPECT_EQ(second, 3);
    ComponentHelper::TryStopFrameTask(host, slot);  // stale: harmless
}

TEST_F(ComponentHelperTest, StartOnADisabledOwnerLogsAndLeavesTheSlot) {
    int frames = 0;
    // An arbitrary handle value, there to show that a refused start does not overwrite the slot.
    TaskHandle slot{42};
    host.SetEnabled(false);
    ComponentHelper::StartFrameTask(host, CountFrames(&frames), slot);
    EXPECT_EQ(slot.Id, 42u);
    EXPECT_EQ(frames, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("Host (Host) is disabled and cannot start tasks"));
}

// The condition is taken by value so that it lives in the coroutine's own frame. A reference to
// the caller's temporary lambda would dangle after the first suspension.
FrameTask WaitThenRecord(std::function<bool()> condition, std::vector<std::uint64_t>* frames) {
    co_await ComponentHelper::WaitForInput(std::move(condition));
    frames->push_back(Time::FrameCount());
}

TEST_F(ComponentHelperTest, WaitForInputWaitsAFrameEvenWhenTheConditionAlreadyHolds) {
    std::vector<std::uint64_t> frames;
    int evaluations = 0;
    host.StartFrameTask(WaitThenRecord(
        [&] {
            ++evaluations;
            return true;
        },
        &frames));
    EXPECT_EQ(evaluations, 0);
    runner.Step();
    // The condition is true from the start, yet it is first evaluated in frame 1, and the task
    // goes on in that same frame.
    EXPECT_THAT(frames, ElementsAre(1u));
    EXPECT_EQ(evaluations, 1);
}

FrameTask LoadAndRecord(std::string scene, bool* done) {
    co_await ComponentHelper::LoadSceneAsync(std::move(scene));
    *done = true;
}

TEST_F(ComponentHelperTest, LoadSceneAsyncEndsWhenTheSceneIsLoaded) {
    auto& scenes = runner.GetEngine().Scenes();
    scenes.RegisterScene("Home", [](Scene&) {});
    auto& keeper = SceneObject::Create("Keeper").AddComponent<Host>();
    // The keeper has to outlive the scene change, or the task waiting for the load would end with
    // its owner.
    scenes.DontDestroyOnLoad(keeper.GetSceneObject());
    bool done = false;
    keeper.StartFrameTask(LoadAndRecord("Home", &done));
    EXPECT_FALSE(done);
    runner.Step();
    EXPECT_EQ(scenes.ActiveScene().Name(), "Home");
    EXPECT_TRUE(done);

    bool unknownDone = false;
    keeper.StartFrameTask(LoadAndRecord("Nowhere", &unknownDone));
    // An unknown scene name ends the wait at once, with no step in between.
    EXPECT_TRUE(unknownDone);
}

TEST_F(ComponentHelperTest, UnpauseRestoresTheTimeScaleThatPauseFound) {
    Time::SetTimeScale(0.65f);
    ComponentHelper::Pause();
    EXPECT_EQ(Time::TimeScale(), 0);
    // A second pause finds a scale of 0 and must not remember it in place of 0.65.
    ComponentHelper::Pause();
    ComponentHelper::Unpause();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.65f);
    ComponentHelper::Unpause();
    // With no pause left to undo, the scale becomes 1 and not 0.65 again.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(ComponentHelperTest, QuitAndMoveToBackReachTheApplication) {
    ComponentHelper::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    int minimised = 0;
    ComponentHelper::MoveToBack();  // no window: only logged
    Application::SetMoveToBackHandler([&] { ++minimised; });
    ComponentHelper::MoveToBack();
    EXPECT_EQ(minimised, 1);
}

TEST(ComponentHelperEngineTest, WhatPauseAndQuitLeaveEndsWithTheEngine) {
    {
        // The inner block destroys this engine before the second one is built, so anything that
        // survived would show up below.
        HeadlessRunner first;
        Time::SetTimeScale(0.5f);
        ComponentHelper::Pause();
        ComponentHelper::Quit();
        Application::SetMoveToBackHandler([] {});
    }
    HeadlessRunner second;
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_FALSE(Application::MoveToBack());
    ComponentHelper::Unpause();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f) << "the new engine has no pause to undo";
}

TEST_F(ComponentHelperTest, GetComponentsInSceneWalksRootsInOrderThenTheirTrees) {
    auto& a = SceneObject::Create("A");
    a.AddComponent<Marked>();
    auto& hidden = SceneObject::Create("Hidden", &a.GetTransform());
    auto& hiddenMarker = hidden.AddComponent<Marked>();
    hidden.SetActive(false);
    auto& b = SceneObject::Create("B");
    auto& bMarker = b.AddComponent<Marked>();
    auto& aMarker = *a.GetComponent<Marked>();

    Scene& scene = runner.GetEngine().Scenes().ActiveScene();
    // The hidden child is left out unless inactive objects are asked for; it then comes after its
    // parent A and before the next root B.
    EXPECT_THAT(ComponentHelper::GetComponentsInScene<IMarker>(scene, false),
                ElementsAre(static_cast<IMarker*>(&aMarker), static_cast<IMarker*>(&bMarker)));
    EXPECT_THAT(ComponentHelper::GetComponentsInScene<IMarker>(scene, true),
                ElementsAre(static_cast<IMarker*>(&aMarker), static_cast<IMarker*>(&hiddenMarker),
                            static_cast<IMarker*>(&bMarker)));
}

TEST(ComponentHelperFormatTest, FormatSecondsTruncatesTowardZero) {
    // Minutes and seconds each keep their sign: -65 / 60 is -1 with remainder -5, hence "-1:-05".
    // For -5 the minutes are 0 and show no sign.
    const std::pair<int, const char*> cases[] = {
        {0, "0:00"},     {59, "0:59"},    {65, "1:05"},  {600, "10:00"},
        {3600, "60:00"}, {-65, "-1:-05"}, {-5, "0:-05"},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(ComponentHelper::FormatSeconds(seconds), expected) << seconds;
    }
}

}  // namespace
}  // namespace mm::game
