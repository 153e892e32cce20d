#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/platform/AdError.h"
#include "engine/platform/AdEvent.h"
#include "engine/platform/AdFormat.h"
#include "engine/platform/AdSdkSettings.h"
#include "engine/platform/AdTimeline.h"
#include "engine/platform/BannerView.h"
#include "engine/platform/FullScreenAd.h"

namespace mm {

// The house-advert SDK: the game's own posters in place of a network's adverts, with the
// operations and events of a mediation SDK. It keeps one banner view, one interstitial and one
// rewarded advert. Everything it sends arrives through Update, which the frame loop calls once
// a frame (AdSdkSystem), on the main thread; a screen (the game's overlay) draws what is shown
// and passes on the close button.
class AdSdk {
public:
    // The one receiver of a format's events, which the advert being shown sets.
    using Receiver = std::function<void(AdEvent, const AdError&)>;
    using AdEvents = Event<AdEvent, const AdError&>;
    using InitializedEvent = Event<bool, const AdError&>;

    explicit AdSdk(AdSdkSettings settings = {});
    AdSdk(const AdSdk&) = delete;
    AdSdk& operator=(const AdSdk&) = delete;
    ~AdSdk();

    // Read when used, so a test may change them on the way.
    AdSdkSettings& Settings() { return _settings; }

    // Privacy, before Initialize. The house adverts are never personalised; the flags are kept
    // as given.
    void SetOwnPrivacyDialog(bool shown) { _ownPrivacyDialog = shown; }
    bool OwnPrivacyDialog() const { return _ownPrivacyDialog; }
    void SetGdprConsent(bool consent) { _gdprConsent = consent; }
    bool GdprConsent() const { return _gdprConsent; }
    void SetCoppa(bool childDirected) { _coppa = childDirected; }
    bool Coppa() const { return _coppa; }
    void SetCcpa(bool doNotSell) { _ccpa = doNotSell; }
    bool Ccpa() const { return _ccpa; }

    // Raises OnInitialized once after the settings' delay, with success or the error. Nothing
    // while it runs or once it succeeded; after a failure it may be called again.
    void Initialize();
    bool IsInitialized() const { return _initialization == Initialization::Done; }
    InitializedEvent& OnInitialized() { return _onInitialized; }

    // The one banner view: a new one replaces (destroys) the one before.
    std::shared_ptr<BannerView> CreateBannerView(BannerSize size, BannerPosition position);
    // The banner view on the screen; null when none is loaded.
    const BannerView* VisibleBanner() const;

    FullScreenAd& Interstitial() { return *_interstitial; }
    FullScreenAd& Rewarded() { return *_rewarded; }
    // The full-screen advert on the screen; null when none.
    FullScreenAd* FullScreen() const;

    void SetReceiver(AdFormat format, Receiver receiver);
    // Every event of a format, after its receiver.
    AdEvents& OnEvent(AdFormat format);

    // A screen that draws the adverts. Without one full-screen adverts fail to open; when the
    // last one goes, a full-screen advert on it closes.
    void AttachScreen() { ++_screens; }
    void DetachScreen();
    bool HasScreen() const { return _screens > 0; }

    // The frame loop's real time, once a frame.
    void Update(double now) { _timeline.RunDue(now); }

private:
    friend class AdUnit;

    enum class Initialization { None, Running, Done };

    struct FormatEvents {
        Receiver Current;
        AdEvents All;
    };

    void Deliver(AdFormat format, AdEvent event, const AdError& error);
    AdTimeline& Timeline() { return _timeline; }

    AdSdkSettings _settings;
    AdTimeline _timeline;
    bool _ownPrivacyDialog = true;
    bool _gdprConsent = false;
    bool _coppa = false;
    bool _ccpa = false;
    Initialization _initialization = Initialization::None;
    InitializedEvent _onInitialized;
    std::shared_ptr<BannerView> _banner;
    std::shared_ptr<FullScreenAd> _interstitial;
    std::shared_ptr<FullScreenAd> _rewarded;
    std::array<FormatEvents, 3> _events;
    int _screens = 0;
};

}  // namespace mm
