/*
 * Polls two keys each frame and starts an advert showing as a frame task on this component.
 * _showing is set when a showing starts and cleared by the callback that reports its end, so key
 * presses in between are ignored.
 */
#include "game/ads/AdTryKeys.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/ads/AdManager.h"
#include "game/ads/PlayModel.h"

namespace mm::game {

// The showings run on this component, so their callbacks never outlive it.
void AdTryKeys::Update() {
    if (_showing) {
        return;
    }
    if (Input::GetKeyDown(Key::F5)) {
        ShowInterstitial();
    } else if (Input::GetKeyDown(Key::F6)) {
        GetReward();
    }
}

void AdTryKeys::ShowInterstitial() {
    // how points to a string literal, so the callback can keep the bare pointer.
    const auto ended = [this](const char* how) {
        return [this, how] {
            Log::Info(std::string("AdTryKeys: interstitial ") + how);
            _showing = false;
        };
    };
    FrameTask show =
        AdManager::Show("Interstitial", ended("finished"), ended("skipped"), ended("failed"));
    if (show.IsEmpty()) {
        Log::Info("AdTryKeys: no interstitial is ready");
        return;
    }
    // Set before the start, so a callback that runs during StartFrameTask still leaves the flag
    // false.
    _showing = true;
    StartFrameTask(std::move(show));
}

void AdTryKeys::GetReward() {
    // GetReward can call back without any wait, in a development build or with no advert ready, so
    // the flag has to be set first.
    _showing = true;
    StartFrameTask(PlayModel::GetReward([this](bool granted) {
        Log::Info(granted ? "AdTryKeys: reward granted" : "AdTryKeys: no reward");
        _showing = false;
    }));
}

}  // namespace mm::game
