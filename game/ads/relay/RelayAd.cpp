/*
 * Starts the ad SDK once per engine, starts each format once, and turns SDK events into the Result
 * of the advert that receives them. The first object constructed runs StartSdk; subclass
 * constructors then call StartFormat, which loads at once or waits for initialisation. A showing
 * calls Receive, which routes the format's events to CallbackHandler.
 */
#include "game/ads/relay/RelayAd.h"

#include <fmt/format.h>

#include <set>

#include "engine/loop/Engine.h"
#include "engine/platform/AdSdk.h"
#include "engine/platform/PlatformServices.h"
#include "game/application/PrivacySettings.h"

namespace mm::game {

namespace {

struct RelayState {
    bool SdkStarted = false;
    std::set<AdFormat> FormatsStarted;
};

RelayState& State() {
    return Engine::Current().Local<RelayState>();
}

}  // namespace

RelayAd::RelayAd(float timeout) : Ad(timeout), _providerName(s_provider) {
    if (!State().SdkStarted) {
        State().SdkStarted = true;
        StartSdk();
    }
}

void RelayAd::AddLog(const std::string& message) {
    Ad::AddLog(Placement() + ": " + message, Provider());
}

void RelayAd::CallbackHandler(AdEvent event, const AdError& error) {
    AddLog(fmt::format("{0}", AdEventName(event)));
    // Finished is final: when Reward is followed by Closed, the closing must not turn the result
    // into Skipped.
    if (Result == AdResult::Finished) {
        return;
    }
    switch (event) {
        case AdEvent::Closed:
            Result = AdResult::Skipped;
            break;
        case AdEvent::LoadFailed:
        case AdEvent::OpenFailed:
            Result = AdResult::Failed;
            AddLog("failed, " + error.Message);
            break;
        case AdEvent::Reward:
            Result = AdResult::Finished;
            break;
        default:
            break;
    }
}

AdSdk& RelayAd::Sdk() {
    return PlatformServices::Instance().Ads();
}

void RelayAd::StartFormat(AdFormat format, void (*initializeAndLoad)()) {
    // insert reports false for a format already in the set, so the "Video" object does not start
    // the interstitial again after "Interstitial" has.
    if (!State().FormatsStarted.insert(format).second) {
        return;
    }
    if (Sdk().IsInitialized()) {
        initializeAndLoad();
        return;
    }
    // Captures only a function pointer, so the listener stays valid after the advert that added it
    // is gone.
    Sdk().OnInitialized().AddListener([initializeAndLoad](bool success, const AdError&) {
        if (success) {
            initializeAndLoad();
        }
    });
}

void RelayAd::Receive(AdFormat format) {
    // The weak pointer lets an advert be destroyed while the SDK still holds its receiver; later
    // events are then dropped. It is empty until a shared_ptr owns the object, so a call from a
    // constructor would receive nothing.
    Sdk().SetReceiver(
        format, [ad = std::weak_ptr<Ad>(weak_from_this())](AdEvent event, const AdError& error) {
            if (const std::shared_ptr<Ad> alive = ad.lock()) {
                static_cast<RelayAd&>(*alive).CallbackHandler(event, error);
            }
        });
}

// The house adverts show no consent dialog of their own: the game asked for consent before.
void RelayAd::StartSdk() {
    // This runs inside the RelayAd constructor, where a subclass's Placement() cannot be reached
    // yet, and RelayAd::AddLog depends on it.
    Ad::AddLog(std::string(Version), s_provider);
    AdSdk& sdk = Sdk();
    // The listener and the privacy settings come before Initialize, so an outcome reported during
    // that call is still logged and the settings are in place when it starts.
    sdk.OnInitialized().AddListener([](bool success, const AdError& error) {
        if (!success) {
            Ad::AddLog(fmt::format("Initialize error: {0}", error.Message), s_provider);
        }
    });
    sdk.SetOwnPrivacyDialog(false);
    sdk.SetGdprConsent(PrivacySettings::AdsConsent());
    sdk.SetCoppa(false);
    sdk.SetCcpa(false);
    sdk.Initialize();
}

}  // namespace mm::game
