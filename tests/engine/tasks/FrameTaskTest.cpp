/*
 * Checks coroutine tasks that a component starts and the engine resumes frame by frame. The
 * coroutines at the top each show one kind of wait and write to the journal when they get past it.
 * The tests start them on a host component, run frames or stretches of time, and compare the
 * journal. StartFrameTask runs a task up to its first wait, so entries can appear before any
 * frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/loop/Time.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace mm::test {
namespace {

using ::testing::ElementsAre;

using Journal = std::vector<std::string>;

// Needs count frames after the start to finish: with 2 it logs step 0 at once, step 1 in the first
// frame and done in the second. With 0 it ends inside the start call. The journal is passed as a
// pointer that the coroutine keeps, so it must outlive the task.
FrameTask Steps(Journal* journal, int count) {
    for (int i = 0; i < count; ++i) {
        journal->push_back("step " + std::to_string(i));
        co_await WaitForNextFrame{};
    }
    journal->push_back("done");
}

FrameTask WaitGame(Journal* journal, float seconds) {
    co_await WaitForSeconds{seconds};
    journal->push_back("game");
}

FrameTask WaitReal(Journal* journal, float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    journal->push_back("real");
}

FrameTask Inner(Journal* journal) {
    journal->push_back("inner begins");
    co_await WaitForNextFrame{};
    journal->push_back("inner ends");
}

FrameTask Outer(Journal* journal) {
    journal->push_back("outer begins");
    co_await Inner(journal);
    journal->push_back("outer resumes");
}

// Has no wait, so it is over as soon as it is awaited.
FrameTask ImmediateChild() {
    co_return;
}

FrameTask ManyImmediateChildren(int* count) {
    for (int i = 0; i < 200000; ++i) {
        // Each round starts and finishes a child within the same call; if every resume nested
        // inside the last, 200000 rounds would exhaust the stack.
        co_await ImmediateChild();
        ++*count;
    }
}

FrameTask AwaitEmpty(Journal* journal) {
    // A default-made task has no coroutine behind it.
    co_await FrameTask{};
    journal->push_back("after empty");
}

FrameTask Throws(Journal* journal) {
    journal->push_back("before");
    // Puts the throw into a later frame, outside the StartFrameTask call.
    co_await WaitForNextFrame{};
    throw std::runtime_error("task failed");
}

FrameTask OuterOfThrower(Journal* journal) {
    co_await Throws(journal);
    journal->push_back("outer went on");
}

FrameTask Condition(Journal* journal, const bool* flag) {
    // Captures the pointers by value, so the test can flip the flag between frames and count how
    // often it was read.
    co_await WaitUntil{[journal, flag] {
        journal->push_back("tested");
        return *flag;
    }};
    journal->push_back("met");
}

FrameTask EndOfFrame(Journal* journal) {
    co_await WaitForEndOfFrame{};
    journal->push_back("end of frame");
}

class FrameTaskTest : public ::testing::Test {
protected:
    // Declared before the runner: the engine's teardown still runs hooks that write to it.
    Journal journal;
    HeadlessRunner runner;
    // Created in the runner's scene, which is why it must be declared after the runner.
    Host& host = SceneObject::Create("Host").AddComponent<Host>();
};

TEST_F(FrameTaskTest, FirstStepRunsInsideStartThenOneStepPerFrame) {
    host.StartFrameTask(Steps(&journal, 2));
    EXPECT_THAT(journal, ElementsAre("step 0"));
    runner.Step();
    EXPECT_THAT(journal, ElementsAre("step 0", "step 1"));
    runner.Step();
    EXPECT_THAT(journal, ElementsAre("step 0", "step 1", "done"));
    EXPECT_EQ(runner.GetEngine().Tasks().RunningCount(), 0u);
}

TEST_F(FrameTaskTest, MakingATaskRunsNothing) {
    // The coroutine starts suspended, and without StartFrameTask nothing resumes it.
    FrameTask task = Steps(&journal, 1);
    runner.Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(FrameTaskTest, TimeScaleZeroFreezesGameWaitsButNotRealWaits) {
    Time::SetTimeScale(0);
    host.StartFrameTask(WaitGame(&journal, 0.5f));
    host.StartFrameTask(WaitReal(&journal, 0.5f));
    // Two real seconds cover the 0.5 s real wait four times over, while the game clock gains
    // nothing.
    runner.RunFor(2.0);
    EXPECT_THAT(journal, ElementsAre("real"));

    Time::SetTimeScale(1);
    // The game wait starts counting from zero here: 0.45 s is short of 0.5 s, and the next 0.1 s
    // brings it to 0.55 s.
    runner.RunFor(0.45);
    EXPECT_THAT(journal, ElementsAre("real"));
    runner.RunFor(0.1);
    EXPECT_THAT(journal, ElementsAre("real", "game"));
}

TEST_F(FrameTaskTest, GameWaitFollowsTheScaledClock) {
    Time::SetTimeScale(0.5f);
    host.StartFrameTask(WaitGame(&journal, 0.5f));
    // At half speed 0.95 s is 0.475 s of game time, just short; 1.05 s gives 0.525 s and is
    // enough.
    runner.RunFor(0.95);
    EXPECT_TRUE(journal.empty());
    runner.RunFor(0.1);
    EXPECT_THAT(journal, ElementsAre("game"));
}

TEST_F(FrameTaskTest, NestedTaskResumesTheOuterInTheFrameItEnds) {
    host.StartFrameTask(Outer(&journal));
    EXPECT_THAT(journal, ElementsAre("outer begins", "inner begins"));
    // One frame is enough for both entries: the outer does not wait another frame after the inner
    // ends.
    runner.Step();
    EXPECT_THAT(journal,
                ElementsAre("outer begins", "inner begins", "inner ends", "outer resumes"));
}

TEST_F(FrameTaskTest, StoppingTheOuterStopsTheInnerItAwaits) {
    const TaskHandle handle = host.StartFrameTask(Outer(&journal));
    host.StopFrameTask(handle);
    runner.Step(3);
    EXPECT_THAT(journal, ElementsAre("outer begins", "inner begins"));
    EXPECT_EQ(runner.GetEngine().Tasks().RunningCount(), 0u);
}

TEST_F(FrameTaskTest, ChildrenThatEndAtOnceDoNotGrowTheStack) {
    int count = 0;
    host.StartFrameTask(ManyImmediateChildren(&count));
    // No frame has run; the whole loop finished inside StartFrameTask.
    EXPECT_EQ(count, 200000);
}

TEST_F(FrameTaskTest, AwaitingAnEmptyTaskWaitsOneFrame) {
    host.StartFrameTask(AwaitEmpty(&journal));
    EXPECT_TRUE(journal.empty());
    runner.Step();
    EXPECT_THAT(journal, ElementsAre("after empty"));
}

TEST_F(FrameTaskTest, StopsWhenItsComponentIsDisabledOrItsObjectDeactivated) {
    host.StartFrameTask(Steps(&journal, 5));
    // Disabling ends the task for good, and enabling again does not revive it. The same is then
    // shown for the object's active flag, so each task leaves just its step 0.
    host.SetEnabled(false);
    host.SetEnabled(true);
    host.StartFrameTask(Steps(&journal, 5));
    host.GetSceneObject().SetActive(false);
    host.GetSceneObject().SetActive(true);
    runner.Step(3);
    EXPECT_THAT(journal, ElementsAre("step 0", "step 0"));
}

TEST_F(FrameTaskTest, StopsWhenItsComponentIsDestroyed) {
    host.StartFrameTask(Steps(&journal, 5));
    // Takes effect at the end of the frame, so the task still gets one more step before it is
    // stopped.
    Object::Destroy(&host.GetSceneObject());
    runner.Step(3);
    EXPECT_THAT(journal, ElementsAre("step 0", "step 1"));
    EXPECT_EQ(runner.GetEngine().Tasks().RunningCount(), 0u);
}

TEST_F(FrameTaskTest, StaleHandleStopsNothing) {
    const TaskHandle finished = host.StartFrameTask(Steps(&journal, 0));
    host.StartFrameTask(Steps(&journal, 2));
    // The task behind this handle ended inside its start call; stopping it, even twice, must not
    // hit the task started after it.
    host.StopFrameTask(finished);
    host.StopFrameTask(finished);
    runner.Step(2);
    EXPECT_THAT(journal, ElementsAre("done", "step 0", "step 1", "done"));
}

TEST_F(FrameTaskTest, AHandleReadsAsRunningUntilItsTaskEndsOrIsStopped) {
    const TaskHandle finished = host.StartFrameTask(Steps(&journal, 0));
    const TaskHandle twoSteps = host.StartFrameTask(Steps(&journal, 2));
    const TaskHandle stopped = host.StartFrameTask(Steps(&journal, 2));
    host.StopFrameTask(stopped);
    EXPECT_FALSE(host.IsFrameTaskRunning(finished));
    EXPECT_FALSE(host.IsFrameTaskRunning(stopped));
    // An empty handle may be asked about and reads as not running.
    EXPECT_FALSE(host.IsFrameTaskRunning(TaskHandle{}));
    runner.Step();
    EXPECT_TRUE(host.IsFrameTaskRunning(twoSteps));
    runner.Step();
    EXPECT_FALSE(host.IsFrameTaskRunning(twoSteps));
}

TEST_F(FrameTaskTest, StartingOnAnInactiveComponentLogsAndStartsNothing) {
    LogCapture log;
    host.SetEnabled(false);
    const TaskHandle handle = host.StartFrameTask(Steps(&journal, 1));
    // A refused start gives back an empty handle, and the coroutine body does not run at all.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.Count(LogKind::Error), 1);
}

TEST_F(FrameTaskTest, ExceptionIsLoggedAndEndsOnlyThatTask) {
    LogCapture log;
    host.StartFrameTask(OuterOfThrower(&journal));
    host.StartFrameTask(Steps(&journal, 2));
    runner.Step(3);
    // The outer task does not go on after its child throws, while the unrelated task runs to its
    // end.
    EXPECT_THAT(journal, ElementsAre("before", "step 0", "step 1", "done"));
    // Must hold before back() is read, and shows that the exception is logged once although two
    // nested tasks end with it.
    ASSERT_EQ(log.Count(LogKind::Exception), 1);
    EXPECT_THAT(log.Messages.back().Message, ::testing::HasSubstr("task failed"));
}

TEST_F(FrameTaskTest, ConditionIsFirstTestedInTheNextFrame) {
    bool flag = true;
    host.StartFrameTask(Condition(&journal, &flag));
    // The flag is already true, yet starting the task does not test it.
    EXPECT_TRUE(journal.empty());
    runner.Step();
    EXPECT_THAT(journal, ElementsAre("tested", "met"));

    journal.clear();
    flag = false;
    host.StartFrameTask(Condition(&journal, &flag));
    // Two frames find the flag false and the third finds it true, which makes three tests before
    // met.
    runner.Step(2);
    flag = true;
    runner.Step();
    EXPECT_THAT(journal, ElementsAre("tested", "tested", "tested", "met"));
}

TEST_F(FrameTaskTest, EndOfFrameWaitResumesAfterLateUpdateOfTheSameFrame) {
    auto& recorder = SceneObject::Create("R").AddComponent<Recorder>();
    recorder.Init(journal, "r");
    host.StartFrameTask(EndOfFrame(&journal));
    runner.Step();
    EXPECT_THAT(journal, ElementsAre("r.Start", "r.Update", "r.LateUpdate", "end of frame"));
}

// A task that stops itself through its own handle goes on to its next wait and no further.
class SelfStopper : public Component {
public:
    Journal* Log = nullptr;
    TaskHandle Handle;

    FrameTask Run() {
        // Lets StartFrameTask return first, so that Handle is filled in before it is used.
        co_await WaitForNextFrame{};
        // The running coroutine cannot be cut off in the middle; it carries on to its next
        // co_await.
        StopFrameTask(Handle);
        Log->push_back("after stop");
        co_await WaitForNextFrame{};
        Log->push_back("never");
    }
};

TEST_F(FrameTaskTest, TaskStoppingItselfEndsAtItsNextWait) {
    auto& stopper = SceneObject::Create("S").AddComponent<SelfStopper>();
    stopper.Log = &journal;
    stopper.Handle = stopper.StartFrameTask(stopper.Run());
    runner.Step(3);
    EXPECT_THAT(journal, ElementsAre("after stop"));
}

}  // namespace
}  // namespace mm::test
