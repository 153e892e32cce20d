/*
 * Adds the bot and the run figures to a scene that plays runs. The run controller is looked up
 * first because both are built on it. One new root object then receives the components the
 * settings ask for, each wired to what the scene already holds.
 */
#include "game/sim/Simulation.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/helpers/ComponentHelper.h"
#include "game/presentation/MenuController.h"
#include "game/presentation/UiPlay.h"
#include "game/run/HitBar.h"
#include "game/run/RunController.h"
#include "game/sim/AutoPlayer.h"
#include "game/sim/MenuDriver.h"
#include "game/sim/RunStatistics.h"

namespace mm::game {

namespace {

// Null when the scene holds no T, so a caller tests the result before dereferencing it.
template <class T>
T* FirstIn(const Scene& scene) {
    const auto found = ComponentHelper::GetComponentsInScene<T>(scene, true);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

void Simulation::AttachTo(Scene& scene) const {
    const bool figures = _settings.FiguresFile || _settings.GameSeconds;
    RunController* controller = FirstIn<RunController>(scene);
    // Checked before the root is added, so that a scene with nothing to simulate stays unchanged.
    if (controller == nullptr || (_settings.Bot == nullptr && !figures)) {
        return;
    }
    SceneObject& simulation = scene.AddRoot(SceneObject::CreateDetached("Simulation"));
    UiPlay* levelMode = FirstIn<UiPlay>(scene);
    if (_settings.Bot != nullptr) {
        simulation.AddComponent<AutoPlayer>().SetRun(
            *controller, *_settings.Bot,
            _settings.Oracle ? AutoPlayer::Kind::Oracle : AutoPlayer::Kind::Bot);
        if (FirstIn<MenuController>(scene) != nullptr && _settings.AnswerMenus) {
            simulation.AddComponent<MenuDriver>().SetScene(scene, *_settings.Bot);
        }
    }
    if (figures) {
        auto& statistics = simulation.AddComponent<RunStatistics>();
        statistics.SetRun(*controller, FirstIn<HitBar>(scene));
        statistics.SetOutput(_settings.FiguresFile, _settings.GameSeconds, _settings.Seed);
        // Without a bot the player's name stays the empty string.
        if (_settings.Bot != nullptr) {
            statistics.SetPlayer(_settings.Oracle ? "oracle" : "bot");
        }
        if (levelMode != nullptr) {
            statistics.SetLevelMode(*levelMode);
        }
    }
}

}  // namespace mm::game
