/*
 * Answers small questions about play and sound from the stored settings and the audio controller,
 * keeping no state of its own.
 */
#include "game/application/PlayModel.h"

#include "engine/platform/PlatformServices.h"
#include "engine/scene/Application.h"
#include "game/audio/AudioController.h"

namespace mm::game {

std::function<int(int)> PlayModel::NewRun() {
    // The total lives in the returned function: scores 3 and 5 give 3 and then 8.
    return [total = 0](int score) mutable { return total += score; };
}

bool PlayModel::IsFirstRun() {
    if (Application::IsDevelopmentBuild()) {
        return true;
    }
    const IStoredSettings& settings = PlatformServices::Instance().StoredSettings();
    return settings.GetInt(SessionCountKey, 0) == 0 && settings.GetInt(HighscoreCountKey, 0) == 0;
}

bool PlayModel::IsSoundOn() {
    return AudioController::Instance().Volume() != 0;
}

void PlayModel::ToggleSound() {
    AudioController& audio = AudioController::Instance();
    const bool on = !IsSoundOn();
    // A volume of 0.5 goes to 0 and comes back as 1, as the earlier level is not kept.
    audio.SetVolume(on ? 1.0f : 0.0f);
    audio.SaveVolume();
    audio.Whoop().Play();
}

}  // namespace mm::game
