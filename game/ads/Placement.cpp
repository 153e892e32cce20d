/*
 * Looks up a factory by network and placement name and runs it to make the advert object. The
 * table is a function-local static, built on the first lookup and shared by later ones.
 */
#include "game/ads/Placement.h"

#include "engine/loop/Application.h"
#include "game/ads/relay/BannerRelayAd.h"
#include "game/ads/relay/InterstitialRelayAd.h"
#include "game/ads/relay/RewardedRelayAd.h"

namespace mm::game {

namespace {

// Builds a factory for T that ignores the host. The object must be owned by a shared_ptr, because
// the relay adverts later call shared_from_this and weak_from_this on themselves.
template <class T>
Placement::Factory Make() {
    return [](Component&) -> std::shared_ptr<IAd> {
        return std::make_shared<T>(Placement::ShowTimeout);
    };
}

}  // namespace

std::shared_ptr<IAd> Placement::CreatePlacement(Component& host, std::string_view network,
                                                std::string_view placement) {
    // Returning here also means that no RelayAd is constructed, and it is that constructor which
    // starts the ad SDK.
    if (Application::IsDevelopmentBuild()) {
        return nullptr;
    }
    const auto placements = PlacementFactory().find(network);
    if (placements == PlacementFactory().end()) {
        return nullptr;
    }
    const auto factory = placements->second.find(placement);
    return factory != placements->second.end() ? factory->second(host) : nullptr;
}

// "Video" has an interstitial object of its own, which shows the same SDK interstitial.
const Placement::FactoryTable& Placement::PlacementFactory() {
    static const FactoryTable s_placementFactory = {
        {"RelayAds",
         {{"Banner", Make<BannerRelayAd>()},
          {"Interstitial", Make<InterstitialRelayAd>()},
          {"Video", Make<InterstitialRelayAd>()},
          {"Rewarded", Make<RewardedRelayAd>()}}},
    };
    return s_placementFactory;
}

}  // namespace mm::game
