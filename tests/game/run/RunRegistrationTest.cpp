/*
 * Checks that components named by type in a JSON template are created with the settings given
 * there. Each test makes a template and reads the fields straight from its prototype, without
 * starting a level. A key that is renamed or no longer read would show up here as a field with an
 * unexpected value.
 */
#include <gtest/gtest.h>

#include "engine/loop/HeadlessRunner.h"
#include "game/run/CoinInvincible.h"
#include "game/run/CoinMultiplier.h"
#include "game/run/CoinSlowMotion.h"
#include "game/run/MouseTrap.h"
#include "game/run/Player.h"
#include "game/run/RunCamera.h"
#include "game/run/RunController.h"
#include "tests/support/LabyrinthTemplates.h"

namespace mm::game {
namespace {

TEST(RunRegistrationTest, TemplatesSetTheSettingsOfTheMouseAndTheCamera) {
    // Declared first, so it is destroyed last and outlives the templates and the prototypes made
    // from them.
    HeadlessRunner runner;
    test::LabyrinthTemplates templates;
    // `root` refers into this template, so it has to be kept for as long as the prototype is read.
    const auto made = templates.Make(
        {{"name", "Run"},
         {"components", {{{"type", "RunController"}}}},
         {"children",
          {{{"name", "Mouse"},
            {"components",
             {{{"type", "Player"},
               {"lockedTurnSmoothing", 20},
               {"turnSmoothing", 2},
               {"speedDampTime", 1.5},
               {"fixed", false}}}}},
           {{"name", "Camera"},
            {"components",
             {{{"type", "RunCamera"}, {"positionSmooth", 4}, {"rotationSmooth", 5}}}}}}}});
    const SceneObject& root = made->Prototype();
    ASSERT_NE(root.GetComponent<RunController>(), nullptr);
    const Player& mouse = *root.GetComponentInChildren<Player>(true);
    // The values are passed as whole numbers in the JSON and have to arrive in float fields.
    EXPECT_FLOAT_EQ(mouse.lockedTurnSmoothing, 20);
    EXPECT_FLOAT_EQ(mouse.turnSmoothing, 2);
    EXPECT_FLOAT_EQ(mouse.speedDampTime, 1.5f);
    EXPECT_FALSE(mouse.Fixed);
    const RunCamera& camera = *root.GetComponentInChildren<RunCamera>(true);
    EXPECT_FLOAT_EQ(camera.PositionSmooth, 4);
    EXPECT_FLOAT_EQ(camera.RotationSmooth, 5);
}

TEST(RunRegistrationTest, TemplatesSetTheSettingsOfTheCoinsAndTheTrap) {
    HeadlessRunner runner;
    test::LabyrinthTemplates templates;
    const auto made =
        templates.Make({{"name", "Things"},
                        {"components",
                         {{{"type", "CoinMultiplier"}, {"time", 3}, {"multiplicator", 4}},
                          {{"type", "CoinInvincible"}, {"time", 5}},
                          {{"type", "CoinSlowMotion"}, {"time", 6}}}}});
    // The trap comes from the shared helper because its settings are references to other objects
    // of the template, not numbers.
    const auto trapTemplate = templates.Make(test::LabyrinthTemplates::MouseTrap("Trap"));
    const SceneObject& root = made->Prototype();
    EXPECT_FLOAT_EQ(root.GetComponent<CoinMultiplier>()->Time, 3);
    EXPECT_EQ(root.GetComponent<CoinMultiplier>()->Multiplicator, 4);
    EXPECT_FLOAT_EQ(root.GetComponent<CoinInvincible>()->Time, 5);
    EXPECT_FLOAT_EQ(root.GetComponent<CoinSlowMotion>()->Time, 6);
    const MouseTrap& trap = *trapTemplate->Prototype().GetComponent<MouseTrap>();
    // The references must be resolved already in the prototype, here to the objects called Board
    // and Zone.
    EXPECT_EQ(trap.ExtentObject->Name(), "Board");
    EXPECT_EQ(trap.TriggerColliderObject->Name(), "Zone");
}

}  // namespace
}  // namespace mm::game
