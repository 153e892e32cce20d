/*
 * Turns the command line's choices into a running engine. The constructor seeds the random numbers
 * and fills the component registry and the asset store, on which all later steps draw. BuildEngine
 * then adds the systems, registers the scene files, hooks scene loading and asks for the start
 * scene, in that order, so that the first scene already meets the whole setup. The options are
 * held by reference and the load hook keeps a pointer to this object, so both must live as long as
 * the engine loads scenes.
 */
#include "app/GameSetup.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/TemplateReader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/IInputBackend.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/Engine.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/AdSdkSystem.h"
#include "engine/platform/MainThreadPump.h"
#include "engine/render/GuiSystem.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneRenderingRegistration.h"
#include "engine/ui/UiRegistration.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsRegistration.h"
#include "game/audio/AudioRegistration.h"
#include "game/effects/EffectsRegistration.h"
#include "game/helpers/ComponentHelper.h"
#include "game/input/InputRegistration.h"
#include "game/labyrinth/LabyrinthRegistration.h"
#include "game/presentation/PresentationRegistration.h"
#include "game/presentation/RunSandbox.h"
#include "game/preview/LabyrinthPreview.h"
#include "game/preview/PreviewRegistration.h"
#include "game/run/RunRegistration.h"
#include "game/sim/Simulation.h"

namespace mm::app {

// The argument of value_or is evaluated in either case, so the device is asked for a number even
// when --seed is given; the number is then dropped.
GameSetup::GameSetup(const std::filesystem::path& assetsDirectory, const Options& options)
    : _options(options),
      _seed(options.Seed.value_or(std::random_device{}())),
      _assets(assetsDirectory) {
    Random::InitState(_seed);
    RegisterRenderComponents(_registry);
    RegisterSceneRenderingComponents(_registry);
    RegisterPhysicsComponents(_registry);
    RegisterAnimationComponents(_registry);
    RegisterAudioComponents(_registry);
    RegisterUiComponents(_registry);
    game::RegisterAdsComponents(_registry);
    game::RegisterEffectsComponents(_registry);
    game::RegisterInputComponents(_registry);
    game::RegisterGameAudioComponents(_registry);
    game::RegisterLabyrinthComponents(_registry);
    game::RegisterPresentationComponents(_registry);
    game::RegisterRunComponents(_registry);
    game::RegisterPreviewComponents(_registry);

    RegisterRenderAssets(_assets);
    RegisterAnimationAssets(_assets);
    RegisterAudioAssets(_assets);
    RegisterUiAssets(_assets);
    // The loader is handed the registry by reference. The registry is declared before the store in
    // the class, so it is destroyed after it.
    JsonTemplate::RegisterLoader(_assets, _registry);
}

// An empty assets path is refused first: joined with "Scenes" it would name a folder below the
// working directory. Only the folder itself is read, not its subfolders, and "Home.json" gives
// "Home". A directory iterator promises no order, hence the sort.
std::vector<std::string> GameSetup::SceneNames(const std::filesystem::path& assetsDirectory) {
    std::vector<std::string> names;
    const std::filesystem::path folder = assetsDirectory / "Scenes";
    if (assetsDirectory.empty() || !std::filesystem::is_directory(folder)) {
        return names;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

void GameSetup::BuildEngine(Engine& engine, IDisplay& display, Backends backends) {
    Log::Info("random seed " + std::to_string(_seed) + " (--seed " + std::to_string(_seed) +
              " plays the same again)");
    // Built before the backends are moved away. Bot is a plain pointer to the scripted input that
    // Input owns; moving Input hands over ownership but leaves the object where it is, so the
    // pointer stays good while the input system lives.
    const game::Simulation simulation({backends.Bot, _options.StatsJson, _options.GameSeconds,
                                       !_options.InputScript, _seed, _options.Oracle});
    addSystems(engine, display, std::move(backends));
    registerScenes(engine);
    // Added before the start scene is requested, so that scene is covered too. The simulation is
    // captured by copy because the local one ends with this call. The options go in first, so the
    // simulation is attached to a scene that already has its level and mode.
    engine.Scenes().OnSceneLoaded().AddListener([this, simulation](Scene& scene) {
        handOptions(scene);
        simulation.AttachTo(scene);
    });
    // A name that no scene is registered under is passed over here without an error; the exception
    // in registerScenes is for a file that is there but does not read.
    if (const std::string start = startScene(); engine.Scenes().HasScene(start)) {
        (void)engine.Scenes().LoadSceneAsync(start);
    }
}

// Each backend is moved into its system, and the engine takes the systems over, so the engine ends
// up owning both. The order of the calls is the order of the systems within a frame; a new system
// has to be placed by what it must run before and after.
void GameSetup::addSystems(Engine& engine, IDisplay& display, Backends backends) const {
    engine.AddSystem(std::make_unique<MainThreadPump>());
    engine.AddSystem(std::make_unique<AdSdkSystem>());
    engine.AddSystem(std::make_unique<InputSystem>(std::move(backends.Input), display));
    engine.AddSystem(std::make_unique<AnimationSystem>(&_registry));
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    engine.AddSystem(std::make_unique<AudioSystem>(std::move(backends.Audio)));
    engine.AddSystem(std::make_unique<RenderSystem>(std::move(backends.Scene)));
    engine.AddSystem(std::make_unique<UiSystem>(std::move(backends.Interface)));
    engine.AddSystem(std::make_unique<GuiSystem>(std::move(backends.Overlays)));
}

// Every scene file, so that scenes can load each other by name; a broken one is logged and left
// out, unless it is the one to start in.
void GameSetup::registerScenes(Engine& engine) {
    const TemplateReader reader(_registry, _assets);
    for (const std::string& name : SceneNames(_assets.Root())) {
        // Register stands first in the condition, so it runs for each name, and the name is
        // compared only after a failure. The exception ends the loop, leaving the scenes that sort
        // later unregistered.
        if (!SceneFile::Register(engine.Scenes(), name, reader) && name == startScene()) {
            throw std::runtime_error("--scene: the scene file \"" + name +
                                     "\" cannot be read (see the log)");
        }
    }
}

// Both the check for a broken start file and the loading ask here, so they cannot disagree on the
// scene.
std::string GameSetup::startScene() const {
    return _options.Scene.value_or(HomeScene);
}

void GameSetup::handOptions(Scene& scene) const {
    using game::ComponentHelper;
    for (game::RunSandbox* sandbox :
         ComponentHelper::GetComponentsInScene<game::RunSandbox>(scene, true)) {
        // Stage and level are replaced as a pair; without --level the scene file's own values
        // stand.
        if (_options.Level) {
            sandbox->Stage = _options.Level->Stage;
            sandbox->Level = _options.Level->Level;
        }
        // The option can only switch the mode on: a scene that already asks for highscore keeps it
        // without --highscore.
        sandbox->Highscore = sandbox->Highscore || _options.Highscore;
    }
    if (_options.Milestone) {
        for (game::LabyrinthPreview* preview :
             ComponentHelper::GetComponentsInScene<game::LabyrinthPreview>(scene, true)) {
            preview->MilestoneName = *_options.Milestone;
        }
    }
}

}  // namespace mm::app
