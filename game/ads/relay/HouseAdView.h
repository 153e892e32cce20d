#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace mm {
class Button;
class SceneObject;
class Text;
}  // namespace mm

namespace mm::game {

// The house-advert SDK's screen on the AdMediation overlay: its banner view at the bottom
// centre once loaded, and its full-screen advert (the format's poster over a dark backdrop
// that takes every touch) with the countdown and the close button, which it passes on to the
// SDK. While it is enabled the SDK has a screen to show full-screen adverts on.
//
// Its parts are children found by name: "Banner", and "FullScreen" holding "Interstitial",
// "Rewarded", "Countdown" and "Close" (a button). Without one of them it logs an error and
// stays out of the SDK's way.
class HouseAdView final : public Component {
public:
    static constexpr std::string_view BannerName = "Banner";
    static constexpr std::string_view FullScreenName = "FullScreen";
    static constexpr std::string_view InterstitialName = "FullScreen/Interstitial";
    static constexpr std::string_view RewardedName = "FullScreen/Rewarded";
    static constexpr std::string_view CountdownName = "FullScreen/Countdown";
    static constexpr std::string_view CloseName = "FullScreen/Close";

    // The countdown of the seconds left to play, and for a rewarded advert that has played
    // through.
    static constexpr std::string_view CountdownFormat = "Advert · {0} s";
    static constexpr std::string_view RewardCountdownFormat = "Reward in {0}";
    static constexpr std::string_view RewardEarned = "Reward earned";

    // The height, in canvas units, kept clear above and below a full-screen poster for the
    // countdown and the close button.
    static constexpr float PosterBand = 180;

    bool IsSetUp() const { return _setUp; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    SceneObject* Part(std::string_view path) const;
    void Show();
    void FitPoster(SceneObject& poster) const;
    static void CloseFullScreen();

    Ref<SceneObject> _banner;
    Ref<SceneObject> _fullScreen;
    Ref<SceneObject> _interstitial;
    Ref<SceneObject> _rewarded;
    Ref<Text> _countdown;
    Ref<Button> _close;
    bool _setUp = false;
    bool _attached = false;
};

}  // namespace mm::game
