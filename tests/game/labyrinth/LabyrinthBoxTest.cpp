/*
 * Makes boxes from JSON templates, instantiates them and reads the resulting components: which
 * containers a box holds, where its length comes from, and what a visitor hears when colliders
 * enter it.
 */
#include "engine/physics/SphereCollider.h"
#include "game/labyrinth/LabyrinthForrest.h"
#include "tests/game/labyrinth/LabyrinthTestFixture.h"
#include "tests/support/RecordingVisitor.h"

namespace mm::game {
namespace {

using LabyrinthBoxTest = test::LabyrinthTestFixture;

TEST_F(LabyrinthBoxTest, ContainersJoinTheirBoxInCreationOrderAndReadItsFlip) {
    // Each pair is a container's z and its length, so both are 4 long, at 3 and -3.
    SceneObject& object = Instantiate(*templates.Make(templates.Box("Box", 12, {{3, 4}, {-3, 4}})));
    auto& box = *object.GetComponent<LabyrinthBox>();
    ASSERT_EQ(box.Containers().size(), 2u);
    EXPECT_EQ(box.Containers()[0]->GetSceneObject().Name(), "Container0");
    EXPECT_FLOAT_EQ(box.Containers()[1]->LocalLengthOnZ(), 4);
    EXPECT_FALSE(box.Containers()[0]->Rotated());
    // The flip is set on the box alone, after the container was read as unflipped, so the
    // container must look it up rather than keep its own copy.
    box.SetRotated();
    EXPECT_TRUE(box.Containers()[0]->Rotated());
}

TEST_F(LabyrinthBoxTest, AForestBoxMeasuresItsTerrain) {
    auto tree = templates.Box("Forrest", 12, {}, "LabyrinthForrest");
    // The index relies on the component order that templates.Box writes; another component added
    // before this one would shift it.
    tree["components"][3]["terrain"] = "Terrain";
    tree["children"].push_back(
        {{"name", "Terrain"},
         {"components", {{{"type", "MeshFilter"}, {"mesh", templates.Block({4, 0.1f, 17})}}}}});
    const auto original = templates.Make(tree);
    SceneObject& object = Instantiate(*original);
    // The length is the terrain mesh's depth of 17, not the 12 given for the box.
    EXPECT_FLOAT_EQ(object.GetComponent<LabyrinthForrest>()->LocalLengthOnZ(), 17);
}

TEST_F(LabyrinthBoxTest, TheMouseEntersABoxOnce) {
    auto& component =
        *Instantiate(*templates.Make(templates.Box("Box", 12, {}))).GetComponent<LabyrinthBox>();
    test::RecordingVisitor visitor;
    auto& mouse = SceneObject::Create("Mouse").AddComponent<SphereCollider>();
    // Both colliders have the same type, so what sets the mouse apart is visitor.Mouse.
    auto& leaf = SceneObject::Create("Leaf").AddComponent<SphereCollider>();
    visitor.Mouse = &mouse;
    component.Accept(&visitor);

    component.OnTriggerEnter(leaf);
    component.OnTriggerEnter(mouse);
    component.OnTriggerEnter(mouse);
    EXPECT_EQ(visitor.Reports, (std::vector<std::string>{"Trigger(Box)", "Trigger(Box)"}));
}

}  // namespace
}  // namespace mm::game
