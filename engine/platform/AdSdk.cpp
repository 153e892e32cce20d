/*
 * Starts the SDK, owns its adverts and hands their events out per format. Delayed work goes
 * through the timeline, so it runs from Update and not inside the call that asked for it. Each
 * format's receiver and listeners sit in a three-slot array indexed by the AdFormat value.
 */
#include "engine/platform/AdSdk.h"

#include <utility>

namespace mm {

AdSdk::AdSdk(AdSdkSettings settings)
    : _settings(settings),
      _interstitial(std::make_shared<FullScreenAd>(*this, AdFormat::Interstitial)),
      _rewarded(std::make_shared<FullScreenAd>(*this, AdFormat::Rewarded)) {}

AdSdk::~AdSdk() = default;

void AdSdk::Initialize() {
    if (_initialization != Initialization::None) {
        return;
    }
    _initialization = Initialization::Running;
    _timeline.Post(_timeline.Now() + _settings.InitializeSeconds, [this] {
        if (_settings.InitializeFails) {
            // Back to None before the listeners hear of it, so one of them can call Initialize
            // again at once.
            _initialization = Initialization::None;
            _onInitialized.Invoke(false, {AdError::InitializeFailed,
                                          "initialisation refused (AdSdk.InitializeFails)"});
            return;
        }
        _initialization = Initialization::Done;
        _onInitialized.Invoke(true, {});
    });
}

std::shared_ptr<BannerView> AdSdk::CreateBannerView(BannerSize size, BannerPosition position) {
    // Callers may still hold the old view, so it is destroyed explicitly; letting go of the
    // pointer would leave it alive.
    if (_banner) {
        _banner->Destroy();
    }
    _banner = std::make_shared<BannerView>(*this, size, position);
    return _banner;
}

const BannerView* AdSdk::VisibleBanner() const {
    return _banner && _banner->IsVisible() ? _banner.get() : nullptr;
}

FullScreenAd* AdSdk::FullScreen() const {
    for (FullScreenAd* ad : {_interstitial.get(), _rewarded.get()}) {
        if (ad->IsShowing()) {
            return ad;
        }
    }
    return nullptr;
}

void AdSdk::SetReceiver(AdFormat format, Receiver receiver) {
    _events[static_cast<std::size_t>(format)].Current = std::move(receiver);
}

AdSdk::AdEvents& AdSdk::OnEvent(AdFormat format) {
    return _events[static_cast<std::size_t>(format)].All;
}

void AdSdk::DetachScreen() {
    // With two screens the first call only lowers the count to 1; a call at 0 is ignored, so the
    // count never goes negative.
    if (_screens > 0 && --_screens == 0) {
        if (FullScreenAd* shown = FullScreen()) {
            shown->Close();
        }
    }
}

// A copy of the receiver, so that one which sets another finishes its own call.
void AdSdk::Deliver(AdFormat format, AdEvent event, const AdError& error) {
    FormatEvents& events = _events[static_cast<std::size_t>(format)];
    if (const Receiver receiver = events.Current) {
        receiver(event, error);
    }
    events.All.Invoke(event, error);
}

}  // namespace mm
