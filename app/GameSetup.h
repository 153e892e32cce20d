#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"

namespace mm {
class Engine;
class IAudioBackend;
class IDisplay;
class IInputBackend;
class IQuadBackend;
class InputScriptPlayer;
class IRenderBackend;
class Scene;
class ScriptedInputBackend;
}  // namespace mm

namespace mm::app {

// The platform's side of one run: where touches and keys come from, where sound and pictures
// go. Windowed, SDL and OpenGL; headless, the null backends.
struct Backends {
    // None: no touches or keys.
    std::unique_ptr<IInputBackend> Input;
    // With --autoplay, the scripted input (Input) that the bot's touches go through.
    ScriptedInputBackend* Bot = nullptr;
    // With --input-script, what plays it through the scripted input.
    std::unique_ptr<InputScriptPlayer> Script;
    std::unique_ptr<IAudioBackend> Audio;
    std::unique_ptr<IRenderBackend> Scene;
    std::unique_ptr<IQuadBackend> Interface;
    std::unique_ptr<IQuadBackend> Overlays;
};

// What every run of the game sets up, windowed or headless: the component types and assets that
// templates and scenes name, and the engine built from them for the command line's choices.
class GameSetup {
public:
    // Where the game starts without --scene.
    static constexpr const char* HomeScene = "Home";

    // Seeds the random numbers with --seed, or with a seed drawn from the device.
    GameSetup(const std::filesystem::path& assetsDirectory, const Options& options);

    ComponentRegistry& Registry() { return _registry; }
    AssetStore& Assets() { return _assets; }
    // The seed in force: --seed plays the same runs again.
    std::uint32_t Seed() const { return _seed; }

    // The scenes there are to load: the names of the scene files below the assets folder
    // ("Scenes/<name>.json"), sorted; none without the folder.
    static std::vector<std::string> SceneNames(const std::filesystem::path& assetsDirectory);

    // Builds `engine` for the run: its systems over `backends` and `display`, every scene file
    // registered by name, the command line's choices handed to each scene as it loads, the bot
    // and the run figures added to scenes that play runs, and the --scene scene (else "Home")
    // loading. Throws
    // std::runtime_error when that scene's file cannot be read (the log says why).
    //
    // The systems, in the order they take part in each phase of a frame:
    //  1. the main-thread queue: the services' completions (the sign-in) before anything reads;
    //  2. the ad SDK: its events, and the game clock held while a full-screen advert shows;
    //  3. input: touches, keys and the screen;
    //  4. animation: animators that move bodies step in each fixed step, before the world does;
    //     the others after the update hooks;
    //  5. physics: the world's step and its contacts, in each fixed step;
    //  6. sound, after the update hooks have started and stopped it;
    //  7. the 3D scene;
    //  8. the interface, drawn over it;
    //  9. the immediate-mode overlays, drawn last over both;
    // 10. the input script, which waits on the frame as drawn.
    void BuildEngine(Engine& engine, IDisplay& display, Backends backends);

private:
    void addSystems(Engine& engine, IDisplay& display, Backends backends) const;
    void registerScenes(Engine& engine);
    // --level, --highscore and --milestone, for the scenes that take them.
    void handOptions(Scene& scene) const;
    std::string startScene() const;

    const Options& _options;
    std::uint32_t _seed;
    ComponentRegistry _registry;
    AssetStore _assets;
};

}  // namespace mm::app
