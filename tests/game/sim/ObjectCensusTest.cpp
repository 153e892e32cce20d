#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/sim/ObjectCensus.h"

namespace mm::game {
namespace {

// A root with two children, the first with one of its own; and a tree of three hanging nowhere.
class ObjectCensusTest : public ::testing::Test {
protected:
    ObjectCensusTest() {
        auto first = SceneObject::CreateDetached("First");
        _grandchild = &first->AddChild(SceneObject::CreateDetached("Grandchild"));
        _first = &_root->AddChild(std::move(first));
        _root->AddChild(SceneObject::CreateDetached("Second"));
        _elsewhere->AddChild(SceneObject::CreateDetached("A"));
        _elsewhere->AddChild(SceneObject::CreateDetached("B"));
    }

    std::unique_ptr<SceneObject> _root = SceneObject::CreateDetached("Root");
    std::unique_ptr<SceneObject> _elsewhere = SceneObject::CreateDetached("Elsewhere");
    SceneObject* _first = nullptr;
    SceneObject* _grandchild = nullptr;
};

TEST_F(ObjectCensusTest, CountsWholeTrees) {
    EXPECT_EQ(ObjectCensus::Count({_root.get()}), 4u);
    EXPECT_EQ(ObjectCensus::Count({_root.get(), _elsewhere.get()}), 7u);
    EXPECT_EQ(ObjectCensus::Count({}), 0u);
}

// The trees left out may lie partly or wholly outside the roots, or overlap: the figure is what
// remains, never a difference that could wrap below zero.
TEST_F(ObjectCensusTest, LeavesOutTreesWhereverTheyHang) {
    const std::vector<SceneObject*> roots = {_root.get()};
    EXPECT_EQ(ObjectCensus::CountOutside(roots, {_first}), 2u);
    EXPECT_EQ(ObjectCensus::CountOutside(roots, {_first, _grandchild}), 2u);
    EXPECT_EQ(ObjectCensus::CountOutside(roots, {_elsewhere.get()}), 4u);
    EXPECT_EQ(ObjectCensus::CountOutside(roots, {_first, _elsewhere.get()}), 2u);
    EXPECT_EQ(ObjectCensus::CountOutside(roots, {_root.get()}), 0u);
}

}  // namespace
}  // namespace mm::game
