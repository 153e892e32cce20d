/*
 * Pins down which component hooks run, and in what order, as objects are created, switched on and
 * off, and stepped through frames. Recorder components write entries such as "a.Start" into a
 * shared journal, which the tests compare with the full expected sequence. Awake and OnEnable run
 * at once when a component becomes active, while Start and the update hooks wait for the runner.
 * Frames last 1/60 s and fixed steps 0.02 s, so a test's first frame has no FixedUpdate and its
 * second has one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "SceneTestSupport.h"

namespace mm::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ComponentHooksTest : public ::testing::Test {
protected:
    // On an active object, Awake and OnEnable run inside AddComponent, before Init hands over the
    // journal, so they are not recorded. Tests that want to see them deactivate the object first.
    Recorder& AddRecorder(SceneObject& object, const std::string& label) {
        auto& recorder = object.AddComponent<Recorder>();
        recorder.Init(journal, label);
        return recorder;
    }

    // Declared before the runner: the engine's teardown still runs hooks that write to it.
    std::vector<std::string> journal;
    HeadlessRunner runner;
};

TEST_F(ComponentHooksTest, AddedToActiveObjectAwakesAtOnceAndStartsBeforeFirstUpdate) {
    auto& object = SceneObject::Create("A");
    // Init after AddComponent: record the hooks from Start on.
    auto& recorder = object.AddComponent<Recorder>();
    EXPECT_TRUE(recorder.IsActiveAndEnabled());
    recorder.Init(journal, "a");
    runner.Step();
    // 1/60 s of game time is less than a fixed step: no FixedUpdate in the first frame.
    EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(ComponentHooksTest, FixedUpdateComesFirstInFramesThatHaveAStep) {
    AddRecorder(SceneObject::Create("A"), "a");
    runner.Step(2);  // 2/60 s: the second frame crosses 0.02 s
    EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate",
                                     "a.Update", "a.LateUpdate"));
}

TEST_F(ComponentHooksTest, InactiveObjectDefersAwakeUntilFirstActivation) {
    auto& object = SceneObject::Create("A");
    object.SetActive(false);
    AddRecorder(object, "a");
    runner.Step();
    EXPECT_THAT(journal, IsEmpty());

    object.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
    // Awake runs once in a component's life: switching the object off and on again repeats only
    // OnDisable and OnEnable.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"));
}

TEST_F(ComponentHooksTest, DeactivatedParentDisablesTheSubtreeAndChildFlagsStillCount) {
    auto& parent = SceneObject::Create("Parent");
    auto& child = SceneObject::Create("Child", &parent.GetTransform());
    auto& grandchild = SceneObject::Create("Grandchild", &child.GetTransform());
    AddRecorder(parent, "p");
    AddRecorder(child, "c");
    AddRecorder(grandchild, "g");
    journal.clear();

    // Hooks run from the parent down, and the children's own flags stay set although they are no
    // longer active in the hierarchy.
    parent.SetActive(false);
    EXPECT_THAT(journal, ElementsAre("p.OnDisable", "c.OnDisable", "g.OnDisable"));
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    journal.clear();
    // The child is already off through its parent, so clearing its own flag calls no hook. When
    // the parent returns, that flag keeps the child and the grandchild off.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("p.OnEnable"));
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
}

TEST_F(ComponentHooksTest, DisabledComponentAwakesButNeitherEnablesNorStarts) {
    auto& object = SceneObject::Create("A");
    object.SetActive(false);
    auto& recorder = AddRecorder(object, "a");
    recorder.SetEnabled(false);
    object.SetActive(true);
    runner.Step();
    EXPECT_THAT(journal, ElementsAre("a.Awake"));

    recorder.SetEnabled(true);
    runner.Step();  // the second frame has a fixed step
    // Start comes ahead of FixedUpdate, because it runs before the first phase the component takes
    // part in.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate",
                                     "a.Update", "a.LateUpdate"));
}

TEST_F(ComponentHooksTest, DisabledComponentLeavesTheUpdatePhases) {
    auto& recorder = AddRecorder(SceneObject::Create("A"), "a");
    runner.Step();
    journal.clear();
    recorder.SetEnabled(false);
    // These frames include fixed steps, so the test covers FixedUpdate as well as Update and
    // LateUpdate.
    runner.Step(3);
    EXPECT_THAT(journal, ElementsAre("a.OnDisable"));
}

// A component that creates another one during its update: the new one starts in the next
// update phase, not in the middle of this one.
class Spawner : public Component {
public:
    // Not owned, and must be set before the first frame, since Update writes through it without a
    // check.
    std::vector<std::string>* Journal = nullptr;

protected:
    void Update() override {
        if (!_spawned) {
            // Set so that later frames do not create another object.
            _spawned = true;
            auto& object = SceneObject::Create("Spawned");
            object.AddComponent<Recorder>().Init(*Journal, "s");
            Journal->push_back("spawned");
        }
    }

private:
    bool _spawned = false;
};

TEST_F(ComponentHooksTest, ComponentCreatedDuringUpdateStartsInTheNextPhase) {
    SceneObject::Create("Spawner").AddComponent<Spawner>().Journal = &journal;
    runner.Step();
    // The new recorder does not even get a LateUpdate in the frame that created it.
    EXPECT_THAT(journal, ElementsAre("spawned"));
    runner.Step();  // this frame has a fixed step, which starts it first
    EXPECT_THAT(journal,
                ElementsAre("spawned", "s.Start", "s.FixedUpdate", "s.Update", "s.LateUpdate"));
}

class Thrower : public Component {
public:
    int Updates = 0;

protected:
    void Update() override {
        // Counted before the throw, so failed calls are included.
        ++Updates;
        throw std::runtime_error("boom");
    }
};

TEST_F(ComponentHooksTest, ExceptionInAHookIsLoggedAndTheLoopGoesOn) {
    LogCapture log;
    auto& thrower = SceneObject::Create("T").AddComponent<Thrower>();
    // A second component whose updates show that one component's exception does not hold up the
    // others.
    AddRecorder(SceneObject::Create("A"), "a");
    runner.Step(2);
    // Two frames give two calls and two logged exceptions: throwing does not take the component
    // out of later updates.
    EXPECT_EQ(thrower.Updates, 2);
    EXPECT_EQ(log.Count(LogKind::Exception), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Update"), 2);
}

}  // namespace
}  // namespace mm::test
