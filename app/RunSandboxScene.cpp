/*
 * Builds a playable scene in code and registers its builder with the scene manager under a name.
 * When the builder runs, light and sound come first, then the run root, the swipe area, the
 * pop-ups and the display, and last a sandbox object whose components are handed references to
 * those earlier pieces. The options pick the level and decide whether statistics are collected,
 * while a non-null bot input adds the automatic player.
 */
#include "app/RunSandboxScene.h"

#include <charconv>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/RunSandbox.h"
#include "app/RunStatistics.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/application/ApplicationModel.h"
#include "game/application/ILevelPreset.h"
#include "game/application/IStagePreset.h"
#include "game/application/StoryPreset.h"
#include "game/audio/AudioController.h"
#include "game/run/HitBar.h"
#include "game/run/Player.h"
#include "game/run/RunController.h"

namespace mm::app {

namespace {

constexpr Color Sky{0.55f, 0.7f, 0.85f};
const char* const Clips[] = {"whoop", "crowd", "slam", "birds", "FunkyKitchen"};
// Collect events per time reward in highscore runs, the default of the remote setting.
constexpr int HighscoreTimeAddCount = 5;

void AddLight() {
    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetRotation(Quaternion::Euler(50, -35, 0));
    auto& light = sun.AddComponent<Light>();
    light.SetColor({1.0f, 0.96f, 0.88f});
    light.SetIntensity(1.1f);
    auto& settings = SceneObject::Create("Render Settings").AddComponent<RenderSettings>();
    settings.SetAmbientLight({0.4f, 0.42f, 0.48f});
    settings.SetFog(true);
    settings.SetFogMode(FogMode::Exponential);
    settings.SetFogDensity(0.02f);
    // Fog fades distant things towards this colour, so it shares the sky constant.
    settings.SetFogColor(Sky);
}

// A missing clip leaves its track silent rather than the scene without sound at all.
void AddAudio(AssetStore& assets) {
    SceneObject& object = SceneObject::Create("Audio Controller");
    for (const char* name : Clips) {
        // One source is added per name, in the order of the array. A clip that fails to load still
        // leaves its source on the object, so the number and order of the sources stay the same.
        auto& source = object.AddComponent<AudioSource>();
        source.SetPlayOnLoad(false);
        try {
            source.SetClip(assets.Get<AudioClip>(name));
        } catch (const std::exception& e) {
            Log::Exception(e, "RunSandbox");
        }
    }
    // Added after the sources, so that all of them are on the object by the time the controller
    // joins it.
    object.AddComponent<game::AudioController>();
}

// Unlike a missing clip, a template that fails to load is not caught here: the exception leaves
// the scene builder.
SceneObject& Make(AssetStore& assets, const std::string& name, Transform* parent = nullptr) {
    return Instantiate(*assets.Get<JsonTemplate>(name), parent);
}

// The controller above the mouse and the camera, activated once all three are in place.
game::RunController& AddRun(AssetStore& assets) {
    SceneObject& root = SceneObject::Create("Run");
    // Kept inactive while it is filled, so the controller does not start before its children
    // exist.
    root.SetActive(false);
    SceneObject& mouse = Make(assets, "Models/Mouse/Mouse", &root.GetTransform());
    // The template may already carry a player; the check avoids adding a second one.
    if (mouse.GetComponent<game::Player>() == nullptr) {
        mouse.AddComponent<game::Player>();
    }
    Make(assets, "Models/Run/RunCamera", &root.GetTransform());
    auto& controller = root.AddComponent<game::RunController>();
    root.SetActive(true);
    return controller;
}

// Accepts a text only if all of it is a number: "12" gives 12, while "12a", an empty text and a
// number too large for int give -1. "-3" gives -3, so callers have to reject every negative
// result, not just -1.
int Number(const std::string& text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

// Tries the text as a zero-based index first and as a stage name second. With two stages "1" is
// the second one, while "7" is out of range and is compared with the names. Answers null when
// neither fits.
const game::IStagePreset* StageOf(const game::IStoryPreset& story, const std::string& stage) {
    const auto stages = story.Stages();
    const int index = Number(stage);
    if (index >= 0 && static_cast<std::size_t>(index) < stages.size()) {
        return stages[index];
    }
    for (const game::IStagePreset* candidate : stages) {
        if (candidate->Name() == stage) {
            return candidate;
        }
    }
    return nullptr;
}

// "STAGE:N" of the level story; a level it does not have falls back to the first one.
std::shared_ptr<const game::ILevelPreset> StoryLevel(const std::string& name) {
    const std::shared_ptr<const game::StoryPreset> story = game::ApplicationModel::StoryPreset();
    // The last colon splits the text, so a stage name may itself contain colons.
    const std::size_t colon = name.rfind(':');
    const game::IStagePreset* stage = StageOf(*story, name.substr(0, colon));
    const int level = Number(name.substr(colon + 1));
    if (stage == nullptr || level < 0 ||
        static_cast<std::size_t>(level) >= stage->Levels().size()) {
        Log::Error("--level: the story has no level \"" + name + "\"; playing the first one");
        return {story, story->Stages().front()->Levels().front()};
    }
    // The returned pointer shares ownership of the whole story while pointing at one level in it,
    // so the level stays valid for as long as the caller keeps the pointer.
    return {story, stage->Levels()[level]};
}

std::shared_ptr<const game::ILevelPreset> ChosenLevel(const Options& options) {
    if (options.Highscore) {
        return game::ApplicationModel::GetHighscorePreset();
    }
    return StoryLevel(options.Level.value_or("0:0"));
}

void BuildScene(AssetStore& assets, const Options& options, ScriptedInputBackend* bot) {
    AddLight();
    AddAudio(assets);
    game::RunController& controller = AddRun(assets);
    SceneObject& swipeArea = Make(assets, "Models/UI/SwipeArea");
    Make(assets, "Models/UI/PopUps");
    SceneObject& hud = Make(assets, "Models/UI/RunHud");
    SceneObject& sandbox = SceneObject::Create("Run Sandbox");
    auto& runs = sandbox.AddComponent<RunSandbox>();
    // The level and the time reward count are set before SetRun hands over the controller.
    runs.SetLevel(ChosenLevel(options));
    if (options.Highscore) {
        runs.TimeAddCount = HighscoreTimeAddCount;
    }
    runs.SetRun(controller, hud, swipeArea);
    if (bot != nullptr) {
        sandbox.AddComponent<AutoPlayer>().SetRun(controller, *bot);
    }
    // Either option is enough, as both are passed on to the same component.
    if (options.StatsJson || options.GameSeconds) {
        auto& statistics = sandbox.AddComponent<RunStatistics>();
        statistics.SetRun(controller, *hud.GetComponentInChildren<game::HitBar>(true));
        statistics.SetOutput(options.StatsJson, options.GameSeconds);
    }
}

}  // namespace

void RegisterRunSandboxScene(SceneManager& scenes, AssetStore& assets, const Options& options,
                             ScriptedInputBackend* bot) {
    scenes.RegisterScene("RunSandbox",
                         [&assets, &options, bot](Scene&) { BuildScene(assets, options, bot); });
}

}  // namespace mm::app
