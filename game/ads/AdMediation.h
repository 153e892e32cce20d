#pragma once

#include "game/helpers/SceneSingleton.h"

namespace mm::game {

// The persistent host of the ad layer: the banner loop runs on it, the advert objects are made
// on it, and its overlay canvas, above every other canvas of the game, is where the ad SDK's
// screen (HouseAdView) draws the adverts.
class AdMediation final : public SceneSingleton<AdMediation> {
public:
    static constexpr int OverlaySortingOrder = 100;
    // The host as the game places it: the overlay with the house adverts' screen.
    static constexpr const char* TemplateName = "Models/Ads/AdMediation";

protected:
    void Awake() override;
};

}  // namespace mm::game
