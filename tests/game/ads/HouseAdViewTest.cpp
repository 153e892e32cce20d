/*
 * Checks the advert overlay by building it from the game's own assets and reading the scene back
 * while adverts run. The fixture registers components and asset loaders, adds input and UI
 * systems, and instantiates the mediation template. It then steps frames until a rewarded advert
 * is ready. The tests start showings through AdManager, let the runner advance so that the view
 * can follow the SDK's state, and look parts up by their path under the mediation object. Layout
 * is driven by resizing the display that the input system was given.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/input/InputSystem.h"
#include "engine/input/NullDisplay.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/render/NullQuadBackend.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistration.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdMediation.h"
#include "game/ads/AdsRegistration.h"
#include "game/ads/Mediation.h"
#include "game/ads/relay/HouseAdView.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/support/SourceTree.h"

namespace mm::game {
namespace {

// The ad layer's host as the game places it, from the assets folder, drawing the SDK's adverts.
class HouseAdViewTest : public test::AdsFixture {
protected:
    // The order matters: the template's loader works with the registry, so the component types and
    // asset loaders are in place before the template is fetched from the store.
    HouseAdViewTest() {
        RegisterRenderComponents(registry);
        RegisterUiComponents(registry);
        RegisterAdsComponents(registry);
        RegisterRenderAssets(assets);
        RegisterUiAssets(assets);
        JsonTemplate::RegisterLoader(assets, registry);
        runner.GetEngine().AddSystem(
            std::make_unique<InputSystem>(std::make_unique<ScriptedInputBackend>(), display));
        runner.GetEngine().AddSystem(
            std::make_unique<UiSystem>(std::make_unique<NullQuadBackend>()));
        Start(false);
        mediation = &Instantiate(*assets.Get<JsonTemplate>("Models/Ads/AdMediation"));
        (void)Mediation::PlacementProviders();
        // Asking for the providers sets the SDK going, and loading takes several frames. Waiting
        // here lets each test begin with a rewarded advert that can be shown at once.
        RunUntil([] { return AdManager::IsReady("Rewarded"); });
    }

    // Paths are relative to the mediation object, so they start at its child HouseAds.
    SceneObject& Part(std::string_view path) const {
        Transform* found = mediation->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetSceneObject();
    }
    std::string Countdown() const {
        return Part("HouseAds/FullScreen/Countdown").GetComponent<Text>()->GetText();
    }

    // Portrait at the start. It is a member so that a test can resize the screen under a running
    // advert.
    NullDisplay display{1080, 1920};
    ComponentRegistry registry;
    AssetStore assets{test::AssetsFolder()};
    SceneObject* mediation = nullptr;
};

TEST_F(HouseAdViewTest, TheHostIsAnOverlayAboveTheGameWithTheSdksScreen) {
    EXPECT_EQ(&AdMediation::Instance().GetSceneObject(), mediation);
    const Canvas* canvas = mediation->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetRenderMode(), Canvas::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->SortingOrder(), AdMediation::OverlaySortingOrder);
    EXPECT_TRUE(mediation->GetComponentInChildren<HouseAdView>()->IsSetUp());
    EXPECT_TRUE(Ads().HasScreen());
    // The constructor waited only for the rewarded advert, so this also relies on the banner
    // having loaded by then.
    EXPECT_TRUE(Part("HouseAds/Banner").ActiveSelf()) << "the first banner has loaded";
    EXPECT_EQ(Part("HouseAds/Banner").GetComponent<Image>()->GetSprite(),
              assets.Get<Sprite>("AdBanner"));
    EXPECT_FALSE(Part("HouseAds/FullScreen").ActiveSelf());
}

TEST_F(HouseAdViewTest, ARewardedAdvertShowsItsPosterCountdownAndCloseButton) {
    host->StartFrameTask(AdManager::Show("Rewarded", {}, {}, {}));
    RunUntil([] { return Ads().FullScreen() != nullptr; });
    // The SDK reports its advert first. One more frame lets the view switch its parts to match.
    runner.Step();
    EXPECT_TRUE(Part("HouseAds/FullScreen").ActiveSelf());
    EXPECT_TRUE(Part("HouseAds/FullScreen/Rewarded").ActiveSelf());
    EXPECT_FALSE(Part("HouseAds/FullScreen/Interstitial").ActiveSelf());
    EXPECT_EQ(Countdown(), "Reward in 5");
    // The remaining time is rounded up: after 4.5 of 5 seconds, 0.5 is left and reads as 1.
    // Another 0.6 makes 5.1, past the end.
    runner.RunFor(4.5);
    EXPECT_EQ(Countdown(), "Reward in 1");
    runner.RunFor(0.6);
    EXPECT_EQ(Countdown(), "Reward earned");

    // The click closes the advert within the call, while the overlay is given the next frame to
    // disappear.
    Part("HouseAds/FullScreen/Close").GetComponent<Button>()->OnClick().Invoke();
    EXPECT_EQ(Ads().FullScreen(), nullptr);
    runner.Step();
    EXPECT_FALSE(Part("HouseAds/FullScreen").ActiveSelf());
}

// A portrait poster on a landscape screen lost its headline above the top edge.
TEST_F(HouseAdViewTest, ThePosterFitsBetweenTheCountdownAndCloseBandsInBothOrientations) {
    host->StartFrameTask(AdManager::Show("Interstitial", {}, {}, {}));
    RunUntil([] { return Ads().FullScreen() != nullptr; });
    // One advert stays up through all four sizes, so the layout has to follow each resize without
    // being shown anew.
    for (const auto& [width, height] :
         {std::pair{1080, 1920}, std::pair{1920, 1080}, std::pair{960, 540}, std::pair{240, 320}}) {
        display.Resize(width, height);
        runner.Step(2);
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const Rect poster =
            Part("HouseAds/FullScreen/Interstitial").GetComponent<RectTransform>()->ScreenRect();
        const Rect close =
            Part("HouseAds/FullScreen/Close").GetComponent<RectTransform>()->ScreenRect();
        // Half a pixel of tolerance absorbs rounding in the scaled layout.
        EXPECT_GE(poster.xMin(), -0.5f);
        EXPECT_LE(poster.xMax(), width + 0.5f);
        EXPECT_GE(poster.yMin(), -0.5f);
        // Screen y grows upwards, so the poster's top edge must not pass the button's bottom edge.
        EXPECT_LE(poster.yMax(), close.yMin() + 0.5f) << "the poster stays below the close button";
        // At 1920 x 1080 the poster must be taller than 648 pixels, which rules out passing the
        // edge checks by shrinking it.
        EXPECT_GT(poster.height, height * 0.6f) << "and fills most of the height";
    }
}

TEST_F(HouseAdViewTest, AnAdvertOnAScreenThatGoesIsClosed) {
    Ads().Interstitial().Load();
    RunUntil([] { return AdManager::IsReady("Interstitial"); });
    host->StartFrameTask(AdManager::Show("Interstitial", {}, {}, {}));
    RunUntil([] { return Ads().FullScreen() != nullptr; });
    runner.Step();
    EXPECT_EQ(Countdown(), "Advert · 5 s");
    EXPECT_TRUE(Part("HouseAds/FullScreen/Interstitial").ActiveSelf());
    // Deactivating the view's object takes the screen away from the SDK. No frame is run before
    // the checks, so the advert has to close within this call.
    Part("HouseAds").SetActive(false);
    EXPECT_FALSE(Ads().HasScreen());
    EXPECT_EQ(Ads().FullScreen(), nullptr);
}

}  // namespace
}  // namespace mm::game
