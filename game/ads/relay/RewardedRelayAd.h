#pragma once

#include "game/ads/relay/RelayAd.h"

namespace mm::game {

// The SDK's rewarded advert: Finished once the SDK grants the reward. After every showing and
// every failure it loads again.
class RewardedRelayAd final : public RelayAd {
public:
    explicit RewardedRelayAd(float timeout);

    std::string Placement() const override { return "Rewarded"; }
    bool IsReady() const override;

protected:
    void ShowCore() override;

private:
    static void InitializeAndLoad();
};

}  // namespace mm::game
