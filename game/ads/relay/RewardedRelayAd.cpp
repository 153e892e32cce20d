/*
 * Forwards readiness and showing to the rewarded advert kept by FullScreenRelay, so an instance
 * holds no advert of its own.
 */
#include "game/ads/relay/RewardedRelayAd.h"

#include "engine/platform/FullScreenAd.h"
#include "game/ads/relay/FullScreenRelay.h"

namespace mm::game {

RewardedRelayAd::RewardedRelayAd(float timeout) : RelayAd(timeout) {
    StartFormat(AdFormat::Rewarded, &InitializeAndLoad);
}

bool RewardedRelayAd::IsReady() const {
    return FullScreenRelay::Advert(AdFormat::Rewarded).IsLoaded();
}

void RewardedRelayAd::ShowCore() {
    // Comes before Show, so that the events of this showing reach this instance.
    Receive(AdFormat::Rewarded);
    FullScreenRelay::Advert(AdFormat::Rewarded).Show();
}

void RewardedRelayAd::InitializeAndLoad() {
    FullScreenRelay::InitializeAndLoad(AdFormat::Rewarded);
}

}  // namespace mm::game
