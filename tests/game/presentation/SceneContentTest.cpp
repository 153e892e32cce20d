/*
 * Makes the real interface templates on a headless engine and checks that their parts are found
 * and work together. The fixture's world instantiates a template and runs a frame, after which the
 * tests look components up in the tree and drive them through their public calls. What takes
 * several frames is awaited with a bounded RunUntil, so a part that never shows or never closes
 * fails its test instead of hanging it.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/popups/PopUps.h"
#include "game/run/HitBar.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/game/presentation/TemplateWorld.h"

namespace mm::game {
namespace {

// The interface templates the play scenes are built of.
class SceneContentTest : public ::testing::Test {
protected:
    SceneObject& Make(const char* name) { return world.Make(name); }

    HeadlessRunner runner;
    // Declared after the runner because it is built from it, and members are initialised in the
    // order of their declaration.
    test::TemplateWorld world{runner};
};

TEST_F(SceneContentTest, ThePopUpsShowTheComboTextAndTheSnapPicture) {
    SceneObject& popUps = Make("Models/UI/PopUps");
    auto* indicator = popUps.GetComponentInChildren<CollectIndicator>(true);
    auto* gameOver = popUps.GetComponentInChildren<GameOver>(true);
    ASSERT_NE(indicator, nullptr);
    ASSERT_NE(gameOver, nullptr);
    EXPECT_FALSE(gameOver->IsShown());

    PopUps::ShowCollected("+5");
    runner.Step();
    EXPECT_EQ(PopUps::Showing(), indicator);
    EXPECT_EQ(indicator->GetTransform()
                  .Find("Indicator")
                  ->GetSceneObject()
                  .GetComponent<Text>()
                  ->GetText(),
              "+5");
    EXPECT_TRUE(indicator->GetComponent<ParticleSystem>()->IsPlaying());

    PopUps::ShowSnap(2.0f);
    EXPECT_TRUE(runner.RunUntil([&] { return gameOver->IsShown(); }, 300));
    EXPECT_TRUE(
        gameOver->GetTransform().Find("Snap")->GetSceneObject().GetComponent<Image>()->Enabled());
    EXPECT_FALSE(gameOver->GetTransform()
                     .Find("Timeout")
                     ->GetSceneObject()
                     .GetComponent<Image>()
                     ->Enabled());
    // The notification stops counting as showing first, and its picture may take a little longer
    // to close, so the two ends are awaited separately.
    EXPECT_TRUE(runner.RunUntil([] { return PopUps::Showing() == nullptr; }, 300));
    EXPECT_TRUE(runner.RunUntil([&] { return !gameOver->IsShown(); }, 60));
}

// Each menu finds every part it names: a missing or doubled one would be logged as it is made.
TEST_F(SceneContentTest, ThePlayScenesMenusFindTheirParts) {
    test::LogRecorder log;
    for (const char* name : {"Models/UI/GoalIntro", "Models/UI/RunView", "Models/UI/ScoreMenu",
                             "Models/UI/GameOverMenu"}) {
        SCOPED_TRACE(name);
        // Each round makes a canvas of its own and leaves the earlier ones standing. The log is
        // shared by the rounds as well, so an error in the first menu also fails the later ones;
        // the first trace names the culprit.
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        Instantiate(*world.assets.Get<JsonTemplate>(name), &canvas.GetTransform());
        runner.Step();
        EXPECT_EQ(log.Count(LogKind::Exception), 0u);
        EXPECT_EQ(log.Count(LogKind::Error), 0u);
    }
}

TEST_F(SceneContentTest, TheHeadsUpDisplaysHitBarReachesOneHundred) {
    SceneObject& hud = Make("Models/UI/RunHud");
    auto* bar = hud.GetComponentInChildren<HitBar>(true);
    ASSERT_NE(bar, nullptr);
    // The bar stops at 100 when 150 is added, and a single frame then takes 1 off: 100 becomes 99.
    bar->AddValue(150);
    EXPECT_FLOAT_EQ(bar->Value(), 100);
    runner.Step();
    EXPECT_FLOAT_EQ(bar->Value(), 99);
}

}  // namespace
}  // namespace mm::game
