#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistration.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdMediation.h"
#include "game/ads/AdsRegistration.h"
#include "game/ads/Mediation.h"
#include "game/ads/relay/HouseAdView.h"
#include "tests/game/ads/AdsFixture.h"

namespace mm::game {
namespace {

// The ad layer's host as the game places it, from the assets folder, drawing the SDK's adverts.
class HouseAdViewTest : public test::AdsFixture {
protected:
    HouseAdViewTest() {
        RegisterRenderComponents(registry);
        RegisterUiComponents(registry);
        RegisterAdsComponents(registry);
        RegisterRenderAssets(assets);
        RegisterUiAssets(assets);
        JsonTemplate::RegisterLoader(assets, registry);
        Start(false);
        mediation = &Instantiate(*assets.Get<JsonTemplate>("Models/Ads/AdMediation"));
        (void)Mediation::PlacementProviders();
        RunUntil([] { return AdManager::IsReady("Rewarded"); });
    }

    SceneObject& Part(std::string_view path) const {
        Transform* found = mediation->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetSceneObject();
    }
    std::string Countdown() const {
        return Part("HouseAds/FullScreen/Countdown").GetComponent<Text>()->GetText();
    }

    static std::filesystem::path AssetsFolder() {
        const char* source = std::getenv("MM_SOURCE_DIR");
        return std::filesystem::path(source != nullptr ? source : ".") / "assets";
    }

    ComponentRegistry registry;
    AssetStore assets{AssetsFolder()};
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
    EXPECT_TRUE(Part("HouseAds/Banner").ActiveSelf()) << "the first banner has loaded";
    EXPECT_EQ(Part("HouseAds/Banner").GetComponent<Image>()->GetSprite(),
              assets.Get<Sprite>("AdBanner"));
    EXPECT_FALSE(Part("HouseAds/FullScreen").ActiveSelf());
}

TEST_F(HouseAdViewTest, ARewardedAdvertShowsItsPosterCountdownAndCloseButton) {
    host->StartFrameTask(AdManager::Show("Rewarded", {}, {}, {}));
    RunUntil([] { return Ads().FullScreen() != nullptr; });
    runner.Step();
    EXPECT_TRUE(Part("HouseAds/FullScreen").ActiveSelf());
    EXPECT_TRUE(Part("HouseAds/FullScreen/Rewarded").ActiveSelf());
    EXPECT_FALSE(Part("HouseAds/FullScreen/Interstitial").ActiveSelf());
    EXPECT_EQ(Countdown(), "Reward in 5");
    runner.RunFor(4.5);
    EXPECT_EQ(Countdown(), "Reward in 1");
    runner.RunFor(0.6);
    EXPECT_EQ(Countdown(), "Reward earned");

    Part("HouseAds/FullScreen/Close").GetComponent<Button>()->OnClick().Invoke();
    EXPECT_EQ(Ads().FullScreen(), nullptr);
    runner.Step();
    EXPECT_FALSE(Part("HouseAds/FullScreen").ActiveSelf());
}

TEST_F(HouseAdViewTest, AnAdvertOnAScreenThatGoesIsClosed) {
    Ads().Interstitial().Load();
    RunUntil([] { return AdManager::IsReady("Interstitial"); });
    host->StartFrameTask(AdManager::Show("Interstitial", {}, {}, {}));
    RunUntil([] { return Ads().FullScreen() != nullptr; });
    runner.Step();
    EXPECT_EQ(Countdown(), "Advert · 5 s");
    EXPECT_TRUE(Part("HouseAds/FullScreen/Interstitial").ActiveSelf());
    Part("HouseAds").SetActive(false);
    EXPECT_FALSE(Ads().HasScreen());
    EXPECT_EQ(Ads().FullScreen(), nullptr);
}

}  // namespace
}  // namespace mm::game
