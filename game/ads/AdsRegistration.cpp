/*
 * Registers the ad layer's two component types under the names by which scene data refers to them.
 */
#include "game/ads/AdsRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ads/AdMediation.h"
#include "game/ads/relay/HouseAdView.h"

namespace mm::game {

void RegisterAdsComponents(ComponentRegistry& registry) {
    registry.Add<AdMediation>("AdMediation");
    registry.Add<HouseAdView>("HouseAdView");
}

}  // namespace mm::game
