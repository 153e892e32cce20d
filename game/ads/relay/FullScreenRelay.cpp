/*
 * Picks the SDK's full-screen advert for a format and keeps it loaded by listening to that
 * format's events.
 */
#include "game/ads/relay/FullScreenRelay.h"

#include "engine/platform/AdSdk.h"
#include "engine/platform/PlatformServices.h"

namespace mm::game {

FullScreenAd& FullScreenRelay::Advert(AdFormat format) {
    AdSdk& sdk = PlatformServices::Instance().Ads();
    // Every format other than Rewarded gets the interstitial.
    return format == AdFormat::Rewarded ? sdk.Rewarded() : sdk.Interstitial();
}

void FullScreenRelay::InitializeAndLoad(AdFormat format) {
    // Each call adds another listener, so this must run once per format; RelayAd::StartFormat sees
    // to that.
    PlatformServices::Instance().Ads().OnEvent(format).AddListener(
        [format](AdEvent event, const AdError&) {
            if (event == AdEvent::LoadFailed || event == AdEvent::OpenFailed ||
                event == AdEvent::Closed) {
                Advert(format).Load();
            }
        });
    Advert(format).Load();
}

}  // namespace mm::game
