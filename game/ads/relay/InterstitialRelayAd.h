#pragma once

#include "game/ads/relay/RelayAd.h"

namespace mm::game {

// The SDK's interstitial. Every object of this class ("Interstitial" and "Video") shows the
// same one, so they are ready together; after every showing and every failure it loads again.
class InterstitialRelayAd final : public RelayAd {
public:
    explicit InterstitialRelayAd(float timeout);

    std::string Placement() const override { return "Interstitial"; }
    bool IsReady() const override;

protected:
    void ShowCore() override;

private:
    static void InitializeAndLoad();
};

}  // namespace mm::game
