/*
 * Mirrors the ad SDK's state onto a set of scene objects. Awake finds the parts and sets _setUp,
 * without which the other callbacks leave the parts and the SDK alone. After that Show runs in
 * every LateUpdate and copies the banner, the full-screen advert and its countdown from the SDK.
 * The close button acts on the SDK alone, and the next Show picks up the result.
 */
#include "game/ads/relay/HouseAdView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AdSdk.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace mm::game {

void HouseAdView::Awake() {
    SceneObject* banner = Part(BannerName);
    SceneObject* fullScreen = Part(FullScreenName);
    SceneObject* interstitial = Part(InterstitialName);
    SceneObject* rewarded = Part(RewardedName);
    SceneObject* countdown = Part(CountdownName);
    SceneObject* close = Part(CloseName);
    // All parts are checked before the first is stored, so _setUp being true means that every Ref
    // was filled.
    if (!banner || !fullScreen || !interstitial || !rewarded || !countdown || !close ||
        !countdown->GetComponent<Text>() || !close->GetComponent<Button>()) {
        Log::Error(
            "HouseAdView: the parts \"Banner\", \"FullScreen\" and, in it, "
            "\"Interstitial\", \"Rewarded\", \"Countdown\" (a text) and \"Close\" (a "
            "button) are needed",
            GetSceneObject().ToString());
        return;
    }
    _banner = Ref<SceneObject>(banner);
    _fullScreen = Ref<SceneObject>(fullScreen);
    _interstitial = Ref<SceneObject>(interstitial);
    _rewarded = Ref<SceneObject>(rewarded);
    _countdown = Ref<Text>(countdown->GetComponent<Text>());
    _close = Ref<Button>(close->GetComponent<Button>());
    // CloseFullScreen is static, so the listener holds no pointer to this component.
    _close->OnClick().AddListener(&CloseFullScreen);
    _setUp = true;
    // Brings the parts in line with the SDK at once, without waiting for the first LateUpdate.
    Show();
}

void HouseAdView::OnEnable() {
    // Relies on Awake having run first, since that is where _setUp becomes true.
    if (_setUp && PlatformServices::IsInstalled()) {
        PlatformServices::Instance().Ads().AttachScreen();
        _attached = true;
    }
}

void HouseAdView::OnDisable() {
    // _attached pairs each DetachScreen with an AttachScreen made by this view, so a view that
    // never attached does not detach.
    if (_attached && PlatformServices::IsInstalled()) {
        PlatformServices::Instance().Ads().DetachScreen();
    }
    _attached = false;
}

void HouseAdView::LateUpdate() {
    if (_setUp) {
        Show();
    }
}

SceneObject* HouseAdView::Part(std::string_view path) const {
    Transform* found = GetTransform().Find(path);
    return found != nullptr ? &found->GetSceneObject() : nullptr;
}

// The countdown counts whole seconds up, so it reads 1 until the very end.
void HouseAdView::Show() {
    // Without platform services sdk is null, which hides both the banner and the full-screen part.
    const AdSdk* sdk =
        PlatformServices::IsInstalled() ? &PlatformServices::Instance().Ads() : nullptr;
    _banner->SetActive(sdk != nullptr && sdk->VisibleBanner() != nullptr);
    const FullScreenAd* shown = sdk != nullptr ? sdk->FullScreen() : nullptr;
    _fullScreen->SetActive(shown != nullptr);
    if (shown == nullptr) {
        return;
    }
    const bool rewarded = shown->Format() == AdFormat::Rewarded;
    _interstitial->SetActive(!rewarded);
    _rewarded->SetActive(rewarded);
    FitPoster(rewarded ? *_rewarded : *_interstitial);
    // 4.2 seconds left reads as 5. At 0 a rewarded advert shows its earned text and an
    // interstitial shows an empty one.
    const int secondsLeft = static_cast<int>(std::ceil(shown->SecondsLeft()));
    std::string countdown;
    if (secondsLeft > 0) {
        // The format string is chosen at run time, so fmt::runtime is needed to bypass fmt's
        // compile-time check.
        countdown = fmt::format(fmt::runtime(rewarded ? RewardCountdownFormat : CountdownFormat),
                                secondsLeft);
    } else if (rewarded) {
        countdown = RewardEarned;
    }
    // Show runs every frame while the text changes about once a second, so it is written only when
    // it differs.
    if (_countdown->GetText() != countdown) {
        _countdown->SetText(countdown);
    }
}

// Scaled down, keeping its shape, to the screen between the countdown and close bands: a
// portrait poster on a landscape screen lost its headline above the top edge.
void HouseAdView::FitPoster(SceneObject& poster) const {
    auto* rect = poster.GetComponent<RectTransform>();
    auto* screen = _fullScreen->GetComponent<RectTransform>();
    if (rect == nullptr || screen == nullptr) {
        return;
    }
    const Vector2 size = rect->Size();
    // The band is taken off at the top and at the bottom: a 1920 x 1080 screen leaves 1920 x 720.
    const Vector2 room = screen->Size() - Vector2(0, 2 * PosterBand);
    // Keeps the divisions below away from zero and the scale positive; otherwise the poster keeps
    // the scale it has.
    if (size.x <= 0 || size.y <= 0 || room.x <= 0 || room.y <= 0) {
        return;
    }
    // The 1 stops a small poster from being enlarged. A 1080 x 1440 poster in a room of 1920 x 720
    // gives the smallest of 1, 1.78 and 0.5, so it is halved.
    const float scale = std::min({1.0f, room.x / size.x, room.y / size.y});
    if (poster.GetTransform().LocalScale().x != scale) {
        poster.GetTransform().SetLocalScale({scale, scale, 1});
    }
}

void HouseAdView::CloseFullScreen() {
    if (!PlatformServices::IsInstalled()) {
        return;
    }
    if (FullScreenAd* shown = PlatformServices::Instance().Ads().FullScreen()) {
        shown->Close();
    }
}

}  // namespace mm::game
