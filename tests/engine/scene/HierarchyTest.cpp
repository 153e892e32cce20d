/*
 * Checks the scene tree: component searches down and up, world poses, reparenting, instantiation
 * from a template and detached trees. Most tests build a small tree of objects under a live
 * runner, change one link or flag, and compare the result with an ordered list or a pose. Hook
 * order is read from a journal that Recorder components write to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Vector3.h"
#include "engine/scene/ObjectTemplate.h"

namespace mm::test {
namespace {

using ::testing::ElementsAre;

// Not a Component itself, so a query for it must find the interface on whatever component
// implements it.
struct ILabelled {
    virtual ~ILabelled() = default;
    virtual std::string Label() const = 0;
};

class Labelled : public Component, public ILabelled {
public:
    std::string Text;
    std::string Label() const override { return Text; }
};

// Keeps the order of the search result, which lets the tests compare traversal order as plain
// text.
std::vector<std::string> Labels(const std::vector<ILabelled*>& found) {
    std::vector<std::string> labels;
    for (const auto* item : found) {
        labels.push_back(item->Label());
    }
    return labels;
}

// A null parent makes a root. The object's name and its label are the same text, so a child looked
// up by name can be checked by label.
SceneObject& MakeLabelled(SceneObject* parent, const std::string& text) {
    auto& object = SceneObject::Create(text, parent != nullptr ? &parent->GetTransform() : nullptr);
    object.AddComponent<Labelled>().Text = text;
    return object;
}

TEST(HierarchyTest, ChildSearchIsDepthFirstPreOrderAndSkipsInactiveUnlessAsked) {
    HeadlessRunner runner;
    auto& root = MakeLabelled(nullptr, "root");
    auto& a = MakeLabelled(&root, "a");
    MakeLabelled(&a, "a1");
    auto& b = MakeLabelled(&root, "b");
    MakeLabelled(&b, "b1");
    // Made last but expected before b, which tells depth-first order from creation order.
    MakeLabelled(&a, "a2");
    b.SetActive(false);

    EXPECT_THAT(Labels(root.GetComponentsInChildren<ILabelled>()),
                ElementsAre("root", "a", "a1", "a2"));
    EXPECT_THAT(Labels(root.GetComponentsInChildren<ILabelled>(true)),
                ElementsAre("root", "a", "a1", "a2", "b", "b1"));
    // Inactive objects on the way up are passed over, not the search ended.
    EXPECT_EQ(
        b.GetTransform().GetChild(0).GetSceneObject().GetComponentInParent<ILabelled>()->Label(),
        "root");
    // The upward search starts at the object itself. b1 is inactive only through b, yet the plain
    // search passes over both and reaches root; asking for inactive ones stops at b1 at once.
    EXPECT_EQ(b.GetTransform()
                  .GetChild(0)
                  .GetSceneObject()
                  .GetComponentInParent<ILabelled>(true)
                  ->Label(),
              "b1");
    EXPECT_THAT(
        Labels(a.GetTransform().Find("a2")->GetSceneObject().GetComponentsInParent<ILabelled>()),
        ElementsAre("a2", "a", "root"));
}

class Shape : public Component {};
class Round final : public Shape {};
// Belongs to two families at once, so it must turn up in queries for Shape and for ILabelled,
// while Round must not turn up in the latter.
class Square final : public Shape, public ILabelled {
public:
    std::string Label() const override { return "square"; }
};

// Queries remember which classes a component's type is: asking again, or for another class of
// the same family, must give what dynamic_cast gives.
TEST(HierarchyTest, QueriesFindAComponentByEveryClassAndInterfaceItIs) {
    HeadlessRunner runner;
    auto& object = SceneObject::Create("shapes");
    auto& round = object.AddComponent<Round>();
    auto& square = object.AddComponent<Square>();
    object.AddComponent<Labelled>().Text = "labelled";
    // The second pass repeats the questions once the first has filled what the queries remember.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_THAT(object.GetComponents<Shape>(), ElementsAre(&round, &square));
        EXPECT_THAT(object.GetComponents<Round>(), ElementsAre(&round));
        EXPECT_EQ(object.GetComponent<Square>(), &square);
        EXPECT_THAT(Labels(object.GetComponents<ILabelled>()), ElementsAre("square", "labelled"));
        // Every component matches here, so the first one added is returned.
        EXPECT_EQ(object.GetComponent<Component>(), &round);
        EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    }
}

TEST(HierarchyTest, WorldPoseComposesParentsAndSetParentKeepsItWhenAsked) {
    HeadlessRunner runner;
    auto& parent = SceneObject::Create("P");
    parent.GetTransform().SetPosition({1, 0, 0});
    parent.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    auto& child = SceneObject::Create("C", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({0, 0, 1});

    // Scale, then rotation, then translation: (0,0,1) doubles to (0,0,2), the 90 degree yaw turns
    // it to (2,0,0), and the parent's position makes it (3,0,0).
    EXPECT_TRUE(Vector3::Approximately(child.GetTransform().Position(), {3, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(child.GetTransform().Forward(), {1, 0, 0}));

    // Only the parent moves; the child's offset of (2,0,0) is kept, which gives (2,5,0).
    parent.GetTransform().SetPosition({0, 5, 0});
    EXPECT_TRUE(Vector3::Approximately(child.GetTransform().Position(), {2, 5, 0}));

    // Without further arguments the world pose is kept, so the local scale has to take over the
    // lost parent's factor: 1 becomes 2.
    child.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(Vector3::Approximately(child.GetTransform().Position(), {2, 5, 0}));
    EXPECT_TRUE(Vector3::Approximately(child.GetTransform().LocalScale(), {2, 2, 2}));
    EXPECT_EQ(child.GetScene(), &runner.GetEngine().Scenes().ActiveScene());
    EXPECT_THROW(parent.GetTransform().SetParent(&parent.GetTransform()), std::logic_error);
}

TEST(HierarchyTest, ReparentingUnderAnInactiveParentDisablesTheChild) {
    std::vector<std::string> journal;
    HeadlessRunner runner;
    auto& hidden = SceneObject::Create("Hidden");
    hidden.SetActive(false);
    auto& object = SceneObject::Create("O");
    object.AddComponent<Recorder>().Init(journal, "o");
    // The object's own active flag is not touched; the inactive parent alone switches it off and
    // triggers OnDisable.
    object.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_FALSE(object.ActiveInHierarchy());
    EXPECT_THAT(journal, ElementsAre("o.OnDisable"));
}

class FunctionTemplate : public ObjectTemplate {
public:
    const std::string& Name() const override { return _name; }
    // Builds the tree detached, so no hook runs here and each Recorder has its journal before its
    // Awake. Journal must be set first because it is dereferenced. The root takes ownership of the
    // child, and the caller of the root.
    std::unique_ptr<SceneObject> Build() const override {
        auto root = SceneObject::CreateDetached(_name);
        root->AddComponent<Recorder>().Init(*Journal, "root");
        auto child = SceneObject::CreateDetached("Child");
        child->AddComponent<Recorder>().Init(*Journal, "child");
        root->AddChild(std::move(child));
        return root;
    }
    std::vector<std::string>* Journal = nullptr;

private:
    std::string _name = "Thing";
};

TEST(HierarchyTest, InstantiateRunsEveryCreationAndEnableHookAtTheFinalPose) {
    std::vector<std::string> journal;
    HeadlessRunner runner;
    FunctionTemplate thing;
    thing.Journal = &journal;
    auto& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});

    // The pose is given in world space: under a parent at x = 10 the object still ends at x = 1.
    // The half turn points its forward axis from +Z to -Z.
    auto& made =
        Instantiate(thing, {1, 2, 3}, Quaternion::Euler(0, 180, 0), &parent.GetTransform());
    EXPECT_THAT(journal,
                ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"));
    EXPECT_TRUE(Vector3::Approximately(made.GetTransform().Position(), {1, 2, 3}));
    EXPECT_TRUE(Vector3::Approximately(made.GetTransform().Forward(), {0, 0, -1}));
    EXPECT_EQ(made.Parent(), &parent);
}

TEST(HierarchyTest, DetachedTreesRunNoHooksAndCannotBeDestroyed) {
    std::vector<std::string> journal;
    HeadlessRunner runner;
    auto detached = SceneObject::CreateDetached("Template");
    detached->AddComponent<Recorder>().Init(journal, "t");
    EXPECT_FALSE(detached->ActiveInHierarchy());
    // The search includes the starting object, and needs the flag because a detached object counts
    // as inactive.
    EXPECT_EQ(detached->GetComponentInChildren<Recorder>(true), detached->GetComponent<Recorder>());
    // The unique_ptr owns this tree, so the engine refuses to destroy it.
    EXPECT_THROW(Object::Destroy(detached.get()), std::logic_error);
    runner.Step();
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace mm::test
