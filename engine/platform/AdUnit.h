#pragma once

#include <functional>
#include <memory>

#include "engine/platform/AdError.h"
#include "engine/platform/AdEvent.h"
#include "engine/platform/AdFormat.h"

namespace mm {

class AdSdk;

// One advert of the ad SDK: it loads after a delay and tells what happens to it through the
// SDK's receiver and events of its format. Owned by the SDK (and, for a banner view, by whoever
// made it); what it has scheduled is dropped when it goes.
class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;
    virtual ~AdUnit() = default;

    AdFormat Format() const { return _format; }

    // Sends "Loaded" after the load delay, or "LoadFailed"; does nothing while a load runs, while
    // an advert is loaded or on the screen, and after Destroy.
    void Load();
    bool IsLoaded() const { return _state == State::Loaded; }

protected:
    enum class State { Idle, Loading, Loaded, Opening, Showing };

    AdUnit(AdSdk& sdk, AdFormat format) : _sdk(sdk), _format(format) {}

    AdSdk& Sdk() const { return _sdk; }
    // The SDK's time, as of its last update.
    double Now() const;
    State GetState() const { return _state; }
    void SetState(State state) { _state = state; }
    bool IsDestroyed() const { return _destroyed; }
    void MarkDestroyed() { _destroyed = true; }

    // Runs `then` (when given) and sends the event at the SDK's time `at`, unless this advert is
    // gone or destroyed by then.
    template <class Then>
    void SendAt(double at, AdEvent event, AdError error, Then then);
    void SendAt(double at, AdEvent event, AdError error = {});
    // At the next frame.
    void Send(AdEvent event, AdError error = {});
    // Runs `action` at the SDK's time `at`, unless this advert is gone or destroyed by then.
    void PostAt(double at, std::function<void()> action);
    void Deliver(AdEvent event, const AdError& error = {}) const;

private:
    AdSdk& _sdk;
    AdFormat _format;
    State _state = State::Idle;
    bool _destroyed = false;
};

template <class Then>
void AdUnit::SendAt(double at, AdEvent event, AdError error, Then then) {
    PostAt(at, [this, event, error = std::move(error), then = std::move(then)] {
        then();
        Deliver(event, error);
    });
}

}  // namespace mm
