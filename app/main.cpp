#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/DemoOverlay.h"
#include "app/ActionBarPreviewScene.h"
#include "app/DemoScene.h"
#include "app/DemoTapSound.h"
#include "app/GameData.h"
#include "app/GameSetup.h"
#include "app/LabyrinthPreviewScene.h"
#include "app/MousePreviewScene.h"
#include "app/RunSandboxScene.h"
#include "app/UiDemoScene.h"
#include "engine/assets/AssetsDirectory.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptError.h"
#include "engine/input/InputSystem.h"
#include "engine/input/NullDisplay.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/loop/Application.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/loop/PausableClock.h"
#include "engine/loop/SystemClock.h"
#include "engine/render/GuiSystem.h"
#include "engine/render/NullQuadBackend.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/opengl/GlQuadBackend.h"
#include "engine/render/opengl/GlRenderBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/GlContext.h"
#include "engine/window/PngFile.h"
#include "engine/window/SdlWindow.h"

namespace {

volatile std::sig_atomic_t s_interrupted = 0;
// With --autoplay the bot's touches come through this, owned by the input system.
mm::ScriptedInputBackend* s_botInput = nullptr;

// Until the renderer draws the scene, each frame starts from this.
constexpr mm::Color ClearColour{0.18f, 0.32f, 0.45f};
// How long the background loop sleeps between looks at the event queue.
constexpr int BackgroundWaitMilliseconds = 100;

bool ShouldStop(const mm::app::Options& options, std::int64_t frames, double seconds) {
    return s_interrupted != 0 || mm::Application::IsQuitRequested() ||
           (options.Frames && frames >= *options.Frames) ||
           (options.Seconds && seconds + 1e-9 >= *options.Seconds);
}

std::unique_ptr<mm::IInputBackend> ScriptedInput(const mm::app::Options& options) {
    if (!options.InputScript && !options.AutoPlay) {
        return nullptr;
    }
    auto backend = options.InputScript ? std::make_unique<mm::ScriptedInputBackend>(
                                             mm::InputScript::Load(*options.InputScript))
                                       : std::make_unique<mm::ScriptedInputBackend>();
    if (options.AutoPlay) {
        s_botInput = backend.get();
    }
    return backend;
}

// The Demo scene's overlay and its tap sound (the "whoop" clip, when the assets have it).
void AddDemoExtras(mm::app::GameSetup& setup) {
    mm::SceneObject::Create("Debug Overlay").AddComponent<mm::app::DemoOverlay>();
    auto& speaker = mm::SceneObject::Create("Tap Sound");
    auto& source = speaker.AddComponent<mm::AudioSource>();
    source.SetPlayOnLoad(false);
    try {
        source.SetClip(setup.Assets().Get<mm::AudioClip>("whoop"));
    } catch (const std::exception& e) {
        mm::Log::Exception(e, "Demo scene");
    }
    speaker.AddComponent<mm::app::DemoTapSound>().SetSource(source);
}

// The scenes the executable knows, and the one --scene names, loading from the first frame.
void StartScene(mm::Engine& engine, const mm::app::Options& options, mm::app::GameSetup& setup) {
    mm::SceneManager& scenes = engine.Scenes();
    mm::app::RegisterDemoScene(scenes, [&setup](mm::Scene&) { AddDemoExtras(setup); });
    mm::app::RegisterUiDemoScene(scenes, setup.Assets());
    mm::app::RegisterActionBarPreviewScene(scenes, setup.Assets());
    mm::app::RegisterMousePreviewScene(scenes, setup.Assets());
    mm::app::RegisterRunSandboxScene(scenes, setup.Assets(), options, s_botInput);
    mm::app::RegisterLabyrinthPreviewScene(scenes, options.Milestone.value_or("F0"), setup.Assets(),
                                           setup.Registry());
    if (!options.Scene) {
        return;
    }
    if (!scenes.HasScene(*options.Scene)) {
        throw std::invalid_argument("--scene: there is no scene \"" + *options.Scene + "\"");
    }
    (void)scenes.LoadSceneAsync(*options.Scene);
}

// The game's data is set up once the engine is there: the labyrinth templates are made as scene
// objects.
void RunHeadless(const mm::app::Options& options, const std::filesystem::path& assets,
                 mm::app::GameSetup& setup) {
    if (options.Screenshot) {
        mm::Log::Info("--screenshot: no window is shown when headless, so no picture is written");
    }
    mm::NullDisplay display(options.WindowWidth, options.WindowHeight);
    mm::HeadlessRunner runner;
    const mm::app::GameData gameData(options, assets, setup);
    setup.AddSystems(runner.GetEngine(),
                     std::make_unique<mm::InputSystem>(ScriptedInput(options), display),
                     std::make_unique<mm::NullAudioBackend>());
    runner.GetEngine().AddSystem(
        std::make_unique<mm::RenderSystem>(std::make_unique<mm::NullRenderBackend>()));
    StartScene(runner.GetEngine(), options, setup);
    runner.GetEngine().AddSystem(
        std::make_unique<mm::UiSystem>(std::make_unique<mm::NullQuadBackend>()));
    // Last, so that the overlays are drawn over the 3D scene and the interface.
    runner.GetEngine().AddSystem(
        std::make_unique<mm::GuiSystem>(std::make_unique<mm::NullQuadBackend>()));
    std::int64_t frames = 0;
    while (!ShouldStop(options, frames, runner.Clock().Now())) {
        runner.Step();
        ++frames;
    }
}

// Like a phone game in the background: no frames, the game clock stands still, the sound pauses.
void SetInBackground(mm::PausableClock& clock, bool background) {
    if (background == clock.IsPaused()) {
        return;
    }
    mm::Log::Info(background ? "the game went to the background: paused"
                             : "the game is back: resumed");
    clock.SetPaused(background);
    mm::AudioListener::SetPause(background);
}

void WriteScreenshot(const mm::GlContext& context, const mm::SdlWindow& window,
                     const std::string& file) {
    if (mm::PngFile::Write(file,
                           context.ReadBackBuffer(window.PixelWidth(), window.PixelHeight()))) {
        mm::Log::Info("screenshot written", file);
    }
}

void RunWindowed(const mm::app::Options& options, const std::filesystem::path& assets,
                 mm::app::GameSetup& setup) {
    mm::SdlWindow window("Maze Mouse", options.WindowWidth, options.WindowHeight);
    mm::GlContext context(window.Native());
    mm::Log::Info("OpenGL " + context.Version());
    const mm::SystemClock systemClock;
    mm::PausableClock clock(systemClock);
    mm::Engine engine(clock);
    const mm::app::GameData gameData(options, assets, setup);

    // A script replaces the window's touches and keys; the window's own events still count.
    std::unique_ptr<mm::IInputBackend> input = ScriptedInput(options);
    mm::SdlInputBackend* sdlInput = nullptr;
    if (input == nullptr) {
        auto backend = std::make_unique<mm::SdlInputBackend>();
        sdlInput = backend.get();
        input = std::move(backend);
    }
    setup.AddSystems(engine, std::make_unique<mm::InputSystem>(std::move(input), window),
                     mm::AudioSystem::OpenDefaultBackend());
    engine.AddSystem(std::make_unique<mm::RenderSystem>(
        std::make_unique<mm::GlRenderBackend>(context.IsEs(), setup.Assets().Root())));
    StartScene(engine, options, setup);
    engine.AddSystem(
        std::make_unique<mm::UiSystem>(std::make_unique<mm::GlQuadBackend>(context.IsEs())));
    // Last, so that the overlays are drawn over the 3D scene and the interface.
    engine.AddSystem(
        std::make_unique<mm::GuiSystem>(std::make_unique<mm::GlQuadBackend>(context.IsEs())));
    mm::Application::SetMoveToBackHandler([&window] { window.Minimise(); });

    const double start = clock.Now();
    std::int64_t frames = 0;
    for (bool last = false; !last;) {
        window.PollEvents([sdlInput](const SDL_Event& event) {
            if (sdlInput != nullptr) {
                sdlInput->Handle(event);
            }
        });
        SetInBackground(clock, window.IsInBackground());
        if (clock.IsPaused()) {
            window.WaitForEvent(BackgroundWaitMilliseconds);
            last = ShouldStop(options, frames, clock.Now() - start);
            continue;
        }
        context.Clear(ClearColour, window.PixelWidth(), window.PixelHeight());
        engine.Frame();
        ++frames;
        if (mm::Input::GetKeyDown(mm::Key::F11)) {
            mm::Screen::SetFullScreen(!mm::Screen::FullScreen());
        }
        last = ShouldStop(options, frames, clock.Now() - start);
        if (last && options.Screenshot) {
            WriteScreenshot(context, window, *options.Screenshot);
        }
        window.Swap();
    }
    mm::Application::SetMoveToBackHandler(nullptr);
    const double seconds = clock.Now() - start;
    mm::Log::Info(std::to_string(frames) + " frames in " + std::to_string(seconds) + " s: " +
                  std::to_string(seconds > 0 ? frames / seconds : 0.0) + " frames per second");
}

// A folder named on the command line must be there; without one the game still runs, with no
// content to show.
std::filesystem::path AssetsDirectory(const char* argv0, const mm::app::Options& options) {
    std::filesystem::path assets = mm::FindAssetsDirectory(argv0, options.Assets);
    if (assets.empty() && !options.Assets.empty()) {
        throw std::invalid_argument("--assets: \"" + options.Assets + "\" is not a folder");
    }
    if (assets.empty()) {
        mm::Log::Warning("no assets folder beside the executable; name one with --assets DIR");
    }
    return assets;
}

}  // namespace

int main(int argc, char** argv) {
    mm::app::Options options;
    try {
        options = mm::app::ParseCommandLine({argv + 1, argv + argc});
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "mazemouse: %s\n%s", e.what(), mm::app::Usage().c_str());
        return 2;
    }
    if (options.Help) {
        std::fputs(mm::app::Usage().c_str(), stdout);
        return 0;
    }
    std::filesystem::path assets;
    try {
        assets = AssetsDirectory(argv[0], options);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "mazemouse: %s\n", e.what());
        return 2;
    }
    std::signal(SIGINT, [](int) { s_interrupted = 1; });
    std::signal(SIGTERM, [](int) { s_interrupted = 1; });
    try {
        mm::app::GameSetup setup(assets);
        if (options.Headless) {
            RunHeadless(options, assets, setup);
        } else {
            RunWindowed(options, assets, setup);
        }
    } catch (const mm::InputScriptError& e) {
        std::fprintf(stderr, "mazemouse: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        mm::Log::Exception(e);
        return 1;
    }
    return 0;
}
