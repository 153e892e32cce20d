#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/SceneRenderingRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistration.h"
#include "game/effects/EffectsRegistration.h"
#include "game/input/InputRegistration.h"
#include "game/presentation/PopUps.h"
#include "game/presentation/PresentationRegistration.h"
#include "game/run/HitBar.h"
#include "game/run/RunRegistration.h"

namespace mm::game {
namespace {

// The interface templates the play scenes are built of, read from the assets folder with the
// game's component types.
class SceneContentTest : public ::testing::Test {
protected:
    SceneContentTest() {
        RegisterRenderComponents(registry);
        RegisterSceneRenderingComponents(registry);
        RegisterAnimationComponents(registry);
        RegisterUiComponents(registry);
        RegisterEffectsComponents(registry);
        RegisterInputComponents(registry);
        RegisterPresentationComponents(registry);
        RegisterRunComponents(registry);
        RegisterRenderAssets(assets);
        RegisterAnimationAssets(assets);
        RegisterUiAssets(assets);
        JsonTemplate::RegisterLoader(assets, registry);
        runner.GetEngine().AddSystem(std::make_unique<AnimationSystem>(&registry));
    }

    SceneObject& Make(const char* name) {
        SceneObject& made = Instantiate(*assets.Get<JsonTemplate>(name));
        runner.Step();
        return made;
    }

    static std::filesystem::path AssetsFolder() {
        const char* source = std::getenv("MM_SOURCE_DIR");
        return std::filesystem::path(source != nullptr ? source : ".") / "assets";
    }

    ComponentRegistry registry;
    AssetStore assets{AssetsFolder()};
    HeadlessRunner runner;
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
    EXPECT_TRUE(runner.RunUntil([] { return PopUps::Showing() == nullptr; }, 300));
    EXPECT_TRUE(runner.RunUntil([&] { return !gameOver->IsShown(); }, 60));
}

TEST_F(SceneContentTest, TheHeadsUpDisplaysHitBarReachesOneHundred) {
    SceneObject& hud = Make("Models/UI/RunHud");
    auto* bar = hud.GetComponentInChildren<HitBar>(true);
    ASSERT_NE(bar, nullptr);
    bar->AddValue(150);
    EXPECT_FLOAT_EQ(bar->Value(), 100);
    runner.Step();
    EXPECT_FLOAT_EQ(bar->Value(), 99);
}

}  // namespace
}  // namespace mm::game
