/*
 * Runs an advert from the request to show it until it is closed, reporting the steps as events.
 * Show moves the state to Opening; Open, handed over with the "Opened" event, moves it to Showing
 * and starts the clock that played and remaining time are measured from. Close ends the showing,
 * and the settings' reward order decides whether Open or Close arranges the reward.
 */
#include "engine/platform/FullScreenAd.h"

#include <algorithm>

#include "engine/platform/AdSdk.h"

namespace mm {

void FullScreenAd::Show() {
    const AdSdkSettings& settings = Sdk().Settings();
    if (settings.NeverAnswers) {
        return;
    }
    if (!IsLoaded()) {
        Send(AdEvent::OpenFailed, {AdError::NotLoaded, "no advert is loaded"});
    } else if (Sdk().Interstitial().IsBusy() || Sdk().Rewarded().IsBusy()) {
        Send(AdEvent::OpenFailed, {AdError::AlreadyShowing, "another advert is on the screen"});
    } else if (!Sdk().HasScreen()) {
        Send(AdEvent::OpenFailed, {AdError::NoScreen, "there is no screen to show it on"});
    } else if (settings.OpenFails) {
        // Unlike the refusals above, a failed opening uses the advert up, so it must be loaded
        // again.
        SetState(State::Idle);
        Send(AdEvent::OpenFailed,
             {AdError::OpenFailed, "the advert could not be opened (AdSdk.OpenFails)"});
    } else {
        SetState(State::Opening);
        Send(AdEvent::Opening);
        SendAt(Now(), AdEvent::Opened, {}, [this] { Open(); });
    }
}

double FullScreenAd::PlayedSeconds() const {
    return IsShowing() ? Now() - _openedAt : 0;
}

double FullScreenAd::SecondsLeft() const {
    return IsShowing() ? std::max(0.0, Sdk().Settings().PlaySeconds - PlayedSeconds()) : 0;
}

bool FullScreenAd::HasPlayedThrough() const {
    return IsShowing() && PlayedSeconds() >= Sdk().Settings().PlaySeconds;
}

void FullScreenAd::Close() {
    if (!IsShowing()) {
        return;
    }
    // Read before the state changes, because HasPlayedThrough is false once the advert is off the
    // screen. With PlaySeconds at 5, closing after 3 seconds gives false.
    const bool reward = Format() == AdFormat::Rewarded && HasPlayedThrough();
    SetState(State::Idle);
    const AdSdkSettings& settings = Sdk().Settings();
    const double now = Now();
    switch (settings.Order) {
        case AdSdkSettings::RewardOrder::OnPlayed:
            Send(AdEvent::Closed);
            break;
        case AdSdkSettings::RewardOrder::RewardThenClosed:
            if (reward) {
                SendAt(now, AdEvent::Reward);
            }
            // Without a reward there is nothing to wait for, so the gap is dropped.
            SendAt(now + (reward ? settings.RewardGapSeconds : 0), AdEvent::Closed);
            break;
        case AdSdkSettings::RewardOrder::ClosedThenReward:
            Send(AdEvent::Closed);
            if (reward) {
                SendAt(now + settings.RewardGapSeconds, AdEvent::Reward);
            }
            break;
    }
}

void FullScreenAd::Open() {
    SetState(State::Showing);
    _openedAt = Now();
    ++_showing;
    const AdSdkSettings& settings = Sdk().Settings();
    if (Format() == AdFormat::Rewarded && settings.Order == AdSdkSettings::RewardOrder::OnPlayed) {
        const int showing = _showing;
        PostAt(_openedAt + settings.PlaySeconds, [this, showing] {
            // If showing 1 was closed early and showing 2 is up when this runs, the numbers differ
            // and nothing is sent.
            if (IsShowing() && _showing == showing) {
                Deliver(AdEvent::Reward);
            }
        });
    }
}

}  // namespace mm
