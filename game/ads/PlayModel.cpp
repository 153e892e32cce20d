/*
 * Static helpers over the ad manager, the stored settings and the audio controller. Earning a
 * reward and the first-run check both answer true early in a development build, before they touch
 * adverts or settings.
 */
#include "game/ads/PlayModel.h"

#include "engine/loop/Application.h"
#include "engine/platform/PlatformServices.h"
#include "game/ads/AdManager.h"
#include "game/audio/AudioController.h"

namespace mm::game {

std::function<int(int)> PlayModel::NewRun() {
    // The lambda owns the total: scores 5 and 7 answer 5 and 12. A copy of the returned function
    // carries on counting separately.
    return [total = 0](int score) mutable { return total += score; };
}

FrameTask PlayModel::GetReward(std::function<void(bool granted)> callback) {
    const auto grant = [callback](bool granted) {
        if (callback) {
            callback(granted);
        }
    };
    if (Application::IsDevelopmentBuild()) {
        grant(true);
        co_return;
    }
    if (!AdManager::IsReady(RewardedPlacement)) {
        grant(false);
        co_return;
    }
    const IAd::Callback finished = [grant] { grant(true); };
    const IAd::Callback notFinished = [grant] { grant(false); };
    FrameTask show = AdManager::Show(RewardedPlacement, finished, notFinished, notFinished);
    co_await show;
}

bool PlayModel::IsFirstRun() {
    if (Application::IsDevelopmentBuild()) {
        return true;
    }
    const IStoredSettings& settings = PlatformServices::Instance().StoredSettings();
    // The default 0 makes a count that was never stored equal to no start.
    return settings.GetInt(SessionCountKey, 0) == 0 && settings.GetInt(HighscoreCountKey, 0) == 0;
}

bool PlayModel::IsSoundOn() {
    return AudioController::Instance().Volume() != 0;
}

void PlayModel::ToggleSound() {
    AudioController& audio = AudioController::Instance();
    // Any volume other than 0 counts as on, so 0.4 is switched to 0 and the next switch gives 1,
    // not 0.4.
    const bool on = !IsSoundOn();
    audio.SetVolume(on ? 1.0f : 0.0f);
    audio.SaveVolume();
    audio.Whoop().Play();
    AdManager::Mute(IsSoundOn());
}

}  // namespace mm::game
