/*
 * Moves an advert through loading and sends its events by way of the SDK's timeline. Load picks
 * one of three outcomes, and each passes SendAt a step that sets the state before the event goes
 * out, so a receiver already sees the new state. All scheduling ends in PostAt.
 */
#include "engine/platform/AdUnit.h"

#include "engine/platform/AdSdk.h"

namespace mm {

void AdUnit::Load() {
    if (_destroyed || _state != State::Idle) {
        return;
    }
    _state = State::Loading;
    const auto idle = [this] { _state = State::Idle; };
    if (!_sdk.IsInitialized()) {
        SendAt(Now(), AdEvent::LoadFailed, {AdError::NotInitialized, "the SDK is not initialised"},
               idle);
        return;
    }
    const double at = Now() + _sdk.Settings().LoadSeconds;
    if (_sdk.Settings().LoadFails) {
        SendAt(at, AdEvent::LoadFailed, {AdError::NoFill, "no advert to show (AdSdk.LoadFails)"},
               idle);
        return;
    }
    SendAt(at, AdEvent::Loaded, {}, [this] { _state = State::Loaded; });
}

double AdUnit::Now() const {
    return _sdk.Timeline().Now();
}

void AdUnit::SendAt(double at, AdEvent event, AdError error) {
    SendAt(at, event, std::move(error), [] {});
}

void AdUnit::Send(AdEvent event, AdError error) {
    SendAt(Now(), event, std::move(error));
}

void AdUnit::Deliver(AdEvent event, const AdError& error) const {
    _sdk.Deliver(_format, event, error);
}

void AdUnit::PostAt(double at, std::function<void()> action) {
    // The weak pointer lets the advert die while an action waits; the locked one keeps it alive
    // until the action returns, even if a receiver drops it meanwhile.
    _sdk.Timeline().Post(at, [unit = weak_from_this(), action = std::move(action)] {
        const std::shared_ptr<AdUnit> alive = unit.lock();
        if (alive && !alive->_destroyed) {
            action();
        }
    });
}

}  // namespace mm
