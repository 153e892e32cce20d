#pragma once

#include <memory>

#include "game/ads/IBannerAd.h"
#include "game/ads/relay/RelayAd.h"

namespace mm::game {

// The SDK's banner view at the bottom centre, which the SDK shows once it has loaded. Always
// ready; showing only makes it the receiver of the banner's events. Destroy replaces the view
// by a freshly loaded one.
class BannerRelayAd final : public RelayAd, public IBannerAd {
public:
    explicit BannerRelayAd(float timeout);

    std::string Placement() const override { return "Banner"; }
    bool IsReady() const override { return true; }
    FrameTask Show(Callback finishedCallback, Callback skippedCallback,
                   Callback failedCallback) override;
    void Destroy() override { InitializeAndLoad(); }

protected:
    void ShowCore() override { Receive(AdFormat::Banner); }

private:
    static FrameTask ShowOnce(std::shared_ptr<BannerRelayAd> banner);
    // The view before goes; a new one is made and loaded, unless the SDK failed to initialise.
    static void InitializeAndLoad();
};

}  // namespace mm::game
