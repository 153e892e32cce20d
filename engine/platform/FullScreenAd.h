#pragma once

#include "engine/platform/AdUnit.h"

namespace mm {

// The ad SDK's interstitial or rewarded advert: once loaded it can be shown over the whole
// screen, where it plays for the settings' PlaySeconds under a countdown, with a close button
// that the player may press at any time. A shown advert must be loaded again.
//
// A rewarded advert sends "Reward" only when it has played PlaySeconds before it is closed
// (when the settings say: at that moment, or around "Closed"); closed earlier it sends
// "Closed" alone.
class FullScreenAd final : public AdUnit {
public:
    FullScreenAd(AdSdk& sdk, AdFormat format) : AdUnit(sdk, format) {}

    // Sends "Opening" and "Opened" at the next frame and is on the screen from then; or
    // "OpenFailed" when nothing is loaded, another advert or no screen is there, or the settings
    // make it fail. With the settings' NeverAnswers it does nothing at all.
    void Show();

    bool IsShowing() const { return GetState() == State::Showing; }
    // Shown and not closed yet, opened or about to be.
    bool IsBusy() const { return IsShowing() || GetState() == State::Opening; }
    // Since it opened; 0 when not on the screen.
    double PlayedSeconds() const;
    // Of the play time, for the countdown; 0 when not on the screen.
    double SecondsLeft() const;
    bool HasPlayedThrough() const;

    // The player's close button: it leaves the screen now and sends "Closed" (and, for a
    // rewarded advert that played through, "Reward") as the settings order them.
    void Close();

private:
    void Open();

    double _openedAt = 0;
    // Counts the showings, so that a reward promised to one never reaches a later one.
    int _showing = 0;
};

}  // namespace mm
