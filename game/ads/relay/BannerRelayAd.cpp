/*
 * Keeps one SDK banner view per engine and replaces it on request. The first banner object has the
 * view loaded through StartFormat, and later calls to Destroy make a new one. Show only redirects
 * the banner's events and ends without waiting or calling the callbacks it was given.
 */
#include "game/ads/relay/BannerRelayAd.h"

#include <memory>

#include "engine/loop/Engine.h"
#include "engine/platform/AdSdk.h"
#include "engine/platform/BannerView.h"

namespace mm::game {

namespace {

// One view on the screen for all banner objects of the engine.
struct BannerState {
    std::shared_ptr<BannerView> View;
};

}  // namespace

BannerRelayAd::BannerRelayAd(float timeout) : RelayAd(timeout) {
    StartFormat(AdFormat::Banner, &InitializeAndLoad);
}

FrameTask BannerRelayAd::Show(Callback, Callback, Callback) {
    return ShowOnce(std::static_pointer_cast<BannerRelayAd>(shared_from_this()));
}

// The by-value shared pointer keeps the banner alive for as long as the coroutine frame exists.
FrameTask BannerRelayAd::ShowOnce(std::shared_ptr<BannerRelayAd> banner) {
    banner->ShowCore();
    co_return;
}

void BannerRelayAd::InitializeAndLoad() {
    std::shared_ptr<BannerView>& view = Engine::Current().Local<BannerState>().View;
    if (view) {
        view->Destroy();
        view.reset();
    }
    if (!Sdk().IsInitialized()) {
        return;
    }
    view = Sdk().CreateBannerView(BannerSize::Standard(), BannerPosition::BottomCenter);
    view->Load();
}

}  // namespace mm::game
