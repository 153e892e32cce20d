#include "game/ads/relay/BannerRelayAd.h"

#include "engine/platform/AdSdk.h"

namespace mm::game {

BannerRelayAd::BannerRelayAd(float timeout) : RelayAd(timeout) {
    StartFormat(AdFormat::Banner, &InitializeAndLoad);
}

FrameTask BannerRelayAd::Show(Callback, Callback, Callback) {
    return ShowOnce(std::static_pointer_cast<BannerRelayAd>(shared_from_this()));
}

FrameTask BannerRelayAd::ShowOnce(std::shared_ptr<BannerRelayAd> banner) {
    banner->ShowCore();
    co_return;
}

void BannerRelayAd::InitializeAndLoad() {
    if (s_bannerView) {
        s_bannerView->Destroy();
        s_bannerView.reset();
    }
    if (!Sdk().IsInitialized()) {
        return;
    }
    s_bannerView = Sdk().CreateBannerView(BannerSize::Standard(), BannerPosition::BottomCenter);
    s_bannerView->Load();
}

}  // namespace mm::game
