/*
 * Shows the SDK's interstitial, relying on RelayAd for its events and on FullScreenRelay for
 * loading and reloading.
 */
#include "game/ads/relay/InterstitialRelayAd.h"

#include "engine/platform/FullScreenAd.h"
#include "game/ads/relay/FullScreenRelay.h"

namespace mm::game {

InterstitialRelayAd::InterstitialRelayAd(float timeout) : RelayAd(timeout) {
    StartFormat(AdFormat::Interstitial, &InitializeAndLoad);
}

bool InterstitialRelayAd::IsReady() const {
    return FullScreenRelay::Advert(AdFormat::Interstitial).IsLoaded();
}

void InterstitialRelayAd::ShowCore() {
    // The receiver is set before Show, so that events raised while the advert opens already reach
    // this object.
    Receive(AdFormat::Interstitial);
    FullScreenRelay::Advert(AdFormat::Interstitial).Show();
}

void InterstitialRelayAd::InitializeAndLoad() {
    FullScreenRelay::InitializeAndLoad(AdFormat::Interstitial);
}

}  // namespace mm::game
