#pragma once

#include <string>
#include <string_view>

#include "engine/platform/AdError.h"
#include "engine/platform/AdEvent.h"
#include "engine/platform/AdFormat.h"
#include "game/ads/Ad.h"

namespace mm {
class AdSdk;
}

namespace mm::game {

// The advert objects of the "RelayAds" network, thin adapters around the ad SDK's three
// adverts. The first one made in an engine's life initialises the SDK, with the player's advert
// consent; each format loads once the SDK is initialised. The SDK's events for the advert being
// shown become its Result.
class RelayAd : public Ad {
public:
    static constexpr std::string_view Version = "4.8.10";

    std::string Provider() const override { return _providerName; }
    // The placement name of the concrete class.
    virtual std::string Placement() const = 0;

    // Lines read provider ": " placement ": " message.
    void AddLog(const std::string& message) override;

    // The SDK's events for the advert being shown (or shown last). Once a showing has earned its
    // reward, what follows ("Closed", a failed reload) leaves it Finished.
    void CallbackHandler(AdEvent event, const AdError& error);

protected:
    explicit RelayAd(float timeout);

    static AdSdk& Sdk();
    // Once per engine for each format: `initializeAndLoad` now when the SDK is initialised,
    // else when it has initialised successfully.
    static void StartFormat(AdFormat format, void (*initializeAndLoad)());
    // Makes this advert the receiver of the format's events.
    void Receive(AdFormat format);

private:
    static void StartSdk();

    static constexpr const char* s_provider = "RelayAd";

    std::string _providerName;
};

}  // namespace mm::game
