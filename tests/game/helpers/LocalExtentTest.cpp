/*
 * Checks how half the depth of an object's mesh is found: which component supplies the bounds, how
 * scale enters, and what happens when there is no mesh.
 */
#include <gtest/gtest.h>

#include "engine/loop/HeadlessRunner.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/helpers/ApplicationError.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {
namespace {

class LocalExtentTest : public ::testing::Test {
protected:
    HeadlessRunner _runner;
    std::shared_ptr<const Mesh> _box = std::make_shared<Mesh>(MeshPrimitives::Box());
};

TEST_F(LocalExtentTest, TheMeshFilterWinsAndTheWorldScaleOnZCounts) {
    auto& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetLocalScale({1, 1, 3});
    auto& piece = SceneObject::Create("Piece", &parent.GetTransform());
    piece.GetTransform().SetLocalScale({5, 5, 2});
    piece.AddComponent<MeshFilter>().SetSharedMesh(_box);
    auto& skinned = piece.AddComponent<SkinnedMeshRenderer>();
    // Deliberately different from the box: if these bounds were used, the result would be 5 × 2 ×
    // 3 = 30.
    skinned.SetLocalBounds(Bounds(Vector3::zero(), {1, 1, 10}));
    // Half the box's depth of 1, times the piece's and the parent's z scale, is 3. The x and y
    // scale of 5 must not count.
    EXPECT_FLOAT_EQ(ComponentHelper::GetLocalExtentOnZ(piece), 0.5f * 2 * 3);

    auto& body = SceneObject::Create("Body");
    body.AddComponent<SkinnedMeshRenderer>().SetLocalBounds(Bounds(Vector3::zero(), {1, 1, 4}));
    EXPECT_FLOAT_EQ(ComponentHelper::GetLocalExtentOnZ(body), 2.0f);
}

TEST_F(LocalExtentTest, AnObjectWithoutAMeshFailsNamingIt) {
    auto& empty = SceneObject::Create("Stump");
    // The filter is present but holds no mesh, so finding the component alone is not enough.
    empty.AddComponent<MeshFilter>();
    try {
        ComponentHelper::GetLocalExtentOnZ(empty);
        ADD_FAILURE() << "no error";
    } catch (const ApplicationError& e) {
        EXPECT_EQ(std::string(e.what()), "No Mesh found on " + empty.ToString());
    }
}

}  // namespace
}  // namespace mm::game
