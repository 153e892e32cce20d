/*
 * Checks deferred destruction. Object::Destroy marks its target, and the purge at the end of the
 * next runner.Step() runs the hooks, detaches the target and empties Refs to it. Each test creates
 * objects in the runner's active scene, keeps Refs as witnesses, destroys something, steps one
 * frame and then looks at the Refs, the scene and the journal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/scene/Ref.h"

namespace mm::test {
namespace {

using ::testing::ElementsAre;

class DestroyTest : public ::testing::Test {
protected:
    // Declared before the runner: the engine's teardown still runs hooks that write to it.
    std::vector<std::string> journal;
    HeadlessRunner runner;
};

TEST_F(DestroyTest, TakesEffectAtTheEndOfTheFrameAndEmptiesRefs) {
    auto& object = SceneObject::Create("A");
    auto& recorder = object.AddComponent<Recorder>();
    recorder.Init(journal, "a");
    Ref<SceneObject> objectRef(object);
    Ref<Recorder> recorderRef(recorder);

    Object::Destroy(&object);
    EXPECT_TRUE(objectRef);  // still answers until the frame ends
    EXPECT_TRUE(object.IsMarkedForDestroy());
    runner.Step();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(runner.GetEngine().Scenes().ActiveScene().RootCount(), 0);
    // It still took part in the frame in which it was destroyed.
    EXPECT_THAT(journal,
                ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(DestroyTest, DestroysChildrenDisablingAllBeforeDestroyingAny) {
    auto& parent = SceneObject::Create("P");
    auto& child = SceneObject::Create("C", &parent.GetTransform());
    parent.AddComponent<Recorder>().Init(journal, "p");
    child.AddComponent<Recorder>().Init(journal, "c");
    Ref<SceneObject> childRef(child);
    Object::Destroy(&parent);
    runner.Step();
    EXPECT_FALSE(childRef);
    // Two recorders with two teardown hooks each make the last four entries; the frame's ordinary
    // hooks come before them. When p.OnDestroy runs, the child is already disabled.
    EXPECT_THAT(std::vector(journal.end() - 4, journal.end()),
                ElementsAre("p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
}

TEST_F(DestroyTest, DestroyingAComponentKeepsItsObject) {
    auto& object = SceneObject::Create("A");
    auto& recorder = object.AddComponent<Recorder>();
    Ref<Recorder> ref(recorder);
    Object::Destroy(&recorder);
    // A marked component can still be found by queries until the frame ends.
    EXPECT_EQ(object.GetComponent<Recorder>(), &recorder);
    runner.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object.Components().size(), 0u);
}

// Destroys another object from its destroy hook: the purge takes that one too.
class ChainDestroyer : public Component {
public:
    Ref<SceneObject> Next;

protected:
    // Runs while the purge is under way, so the purge has to pick up work added during its own
    // pass.
    void OnDestroy() override { Object::Destroy(Next.Get()); }
};

TEST_F(DestroyTest, ObjectsDestroyedByDestroyHooksGoInTheSamePurge) {
    auto& first = SceneObject::Create("First");
    auto& second = SceneObject::Create("Second");
    first.AddComponent<ChainDestroyer>().Next = Ref<SceneObject>(second);
    Ref<SceneObject> secondRef(second);
    Object::Destroy(&first);
    runner.Step();
    EXPECT_FALSE(secondRef);
}

TEST_F(DestroyTest, DestroyingAChildAndItsParentInOneFrameIsSafe) {
    auto& parent = SceneObject::Create("P");
    auto& child = SceneObject::Create("C", &parent.GetTransform());
    Object::Destroy(&parent);
    // The child is already doomed through its parent, and the next call marks it again; one purge
    // must cope with all three requests.
    Object::Destroy(&child);
    Object::Destroy(&child);
    runner.Step();
    EXPECT_EQ(runner.GetEngine().Scenes().ActiveScene().RootCount(), 0);
}

TEST_F(DestroyTest, RefToAnInterfaceEmptiesWithItsComponent) {
    struct IThing {
        virtual ~IThing() = default;
        virtual int Value() const = 0;
    };
    struct Thing : Component, IThing {
        int Value() const override { return 7; }
    };
    auto& thing = SceneObject::Create("A").AddComponent<Thing>();
    // IThing does not derive from Component, so the Ref has to learn of the component's end
    // through an unrelated base.
    Ref<IThing> ref(static_cast<IThing*>(&thing));
    EXPECT_EQ(ref->Value(), 7);
    Object::Destroy(&thing.GetSceneObject());
    runner.Step();
    EXPECT_FALSE(ref);
    // Access through an emptied Ref throws instead of reaching the dead component.
    EXPECT_THROW(ref->Value(), std::logic_error);
}

}  // namespace
}  // namespace mm::test
