/*
 * Checks how scenes are loaded, replaced and kept alive. The fixture registers two scenes whose
 * builders, recorders and load listeners write to one journal, so the order of a whole switch can
 * be read from it. LoadSceneAsync puts a known scene in line, and a later frame of the runner
 * carries out the load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"

namespace mm::test {
namespace {

using ::testing::ElementsAre;

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        scenes.RegisterScene("First", [this](Scene&) {
            SceneObject::Create("FirstRoot").AddComponent<Recorder>().Init(journal, "first");
        });
        scenes.RegisterScene("Second", [this](Scene&) {
            journal.push_back("building second");
            SceneObject::Create("SecondRoot").AddComponent<Recorder>().Init(journal, "second");
        });
        scenes.OnSceneLoaded().AddListener(
            [this](Scene& s) { journal.push_back("loaded " + s.Name()); });
        scenes.OnSceneUnloaded().AddListener(
            [this](Scene& s) { journal.push_back("unloaded " + s.Name()); });
    }

    // Makes the load look synchronous by running frames until the operation reports that it is
    // done.
    void LoadNow(const std::string& name) {
        auto operation = scenes.LoadSceneAsync(name);
        runner.RunUntil([&] { return operation->IsDone(); }, 5);
    }

    // Declared before the runner: the engine's teardown still runs hooks that write to it.
    std::vector<std::string> journal;
    HeadlessRunner runner;
    // Refers into the runner's engine, so it has to be declared after the runner.
    SceneManager& scenes = runner.GetEngine().Scenes();
};

TEST_F(SceneManagerTest, LoadCompletesInALaterFrameAndReplacesTheScene) {
    LoadNow("First");
    auto operation = scenes.LoadSceneAsync("Second");
    EXPECT_FALSE(operation->IsDone());
    // Drops what the first scene logged, leaving the switch alone to be compared.
    journal.clear();
    runner.Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(scenes.ActiveScene().Name(), "Second");
    // The old scene is torn down before the new one is built, and the new objects join the same
    // frame from Start on.
    EXPECT_THAT(journal, ElementsAre("first.OnDisable", "first.OnDestroy", "unloaded First",
                                     "building second", "loaded Second", "second.Start",
                                     "second.FixedUpdate", "second.Update", "second.LateUpdate"));
}

TEST_F(SceneManagerTest, KeptRootsSurviveWithTheirChildrenAndNestedObjectsDoNot) {
    LoadNow("First");
    auto& kept = SceneObject::Create("Kept");
    auto& keptChild = SceneObject::Create("KeptChild", &kept.GetTransform());
    auto& nested = SceneObject::Create("Nested", &scenes.ActiveScene().GetRoot(0).GetTransform());
    scenes.DontDestroyOnLoad(kept);
    // Has no effect on the outcome: the object hangs under FirstRoot and goes with it.
    scenes.DontDestroyOnLoad(nested);
    Ref<SceneObject> keptRef(kept), childRef(keptChild), nestedRef(nested);

    LoadNow("Second");
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(childRef);
    EXPECT_FALSE(nestedRef);
    EXPECT_TRUE(kept.ActiveInHierarchy());
    EXPECT_EQ(kept.GetScene(), &scenes.PersistentScene());
}

TEST_F(SceneManagerTest, UnknownSceneLogsAndLeavesTheActiveSceneAsItIs) {
    LoadNow("First");
    LogCapture log;
    auto operation = scenes.LoadSceneAsync("Nowhere");
    // The failed request is finished at once, without a frame.
    EXPECT_TRUE(operation->IsDone());
    runner.Step();
    EXPECT_EQ(scenes.ActiveScene().Name(), "First");
    EXPECT_EQ(log.Count(LogKind::Error), 1);
}

TEST_F(SceneManagerTest, HigherPriorityLoadGoesFirst) {
    auto low = scenes.LoadSceneAsync("First");
    // Set after the request but still in time, since loads wait for a frame.
    low->SetPriority(LoadPriority::Low);
    auto high = scenes.LoadSceneAsync("Second");
    runner.Step();
    EXPECT_TRUE(high->IsDone());
    EXPECT_FALSE(low->IsDone());
    // One load is carried out per frame, so First comes second and ends up active.
    runner.Step();
    EXPECT_EQ(scenes.ActiveScene().Name(), "First");
}

}  // namespace
}  // namespace mm::test
