#include <SDL.h>
#include <signal.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameData.h"
#include "app/GameSetup.h"
#include "engine/assets/AssetsDirectory.h"
#include "engine/audio/AudioListener.h"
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
#include "engine/loop/Engine.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/loop/ManualClock.h"
#include "engine/loop/PausableClock.h"
#include "engine/loop/SystemClock.h"
#include "engine/loop/Time.h"
#include "engine/render/GuiSystem.h"
#include "engine/render/NullQuadBackend.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/opengl/GlQuadBackend.h"
#include "engine/render/opengl/GlRenderBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputScriptPlayer.h"
#include "engine/window/GlContext.h"
#include "engine/window/PngFile.h"
#include "engine/window/SdlWindow.h"
#include "game/presentation/StartupErrorScreen.h"

namespace {

volatile std::sig_atomic_t s_interrupted = 0;

// SIGINT and SIGTERM end the game as a quit does, at the end of the start-up or of the frame,
// whichever comes first: the game saves what a quit saves. A second one ends the process at once.
void EndOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { s_interrupted = 1; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Until the renderer draws the scene, each frame starts from this.
constexpr mm::Color ClearColour{0.18f, 0.32f, 0.45f};
// How long the background loop sleeps between looks at the event queue.
constexpr int BackgroundWaitMilliseconds = 100;

// Every limit ends every scene, whatever it plays. The run figures end on the same frame, as they
// read the same game clock, so they are written while the scene is whole.
bool ShouldStop(const mm::app::Options& options, std::int64_t frames, double seconds) {
    return s_interrupted != 0 || mm::Application::IsQuitRequested() ||
           (options.Frames && frames >= *options.Frames) ||
           (options.Seconds && seconds + 1e-9 >= *options.Seconds) ||
           (options.GameSeconds && mm::Time::GameTimeAsDouble() >= *options.GameSeconds);
}

// A script replaces the window's touches and keys; the bot's touches come through one too.
mm::app::Backends ScriptedInput(const mm::app::Options& options) {
    mm::app::Backends backends;
    if (!options.InputScript && !options.AutoPlay) {
        return backends;
    }
    auto scripted = std::make_unique<mm::ScriptedInputBackend>();
    if (options.InputScript) {
        backends.Script = std::make_unique<mm::InputScriptPlayer>(
            mm::InputScript::Load(*options.InputScript), *scripted);
    }
    backends.Bot = options.AutoPlay ? scripted.get() : nullptr;
    backends.Input = std::move(scripted);
    return backends;
}

// A wait of the input script that timed out ends the game as a script that cannot be read does.
void ThrowOnScriptFailure(const mm::Engine& engine) {
    const auto* script = engine.GetSystem<mm::InputScriptPlayer>();
    if (script != nullptr && script->Failure()) {
        throw mm::InputScriptError(*script->Failure());
    }
}

// The exit status: 1 when the game could not start.
int RunHeadless(const mm::app::Options& options, mm::app::GameSetup& setup) {
    if (options.Screenshot) {
        mm::Log::Info("--screenshot: no window is shown when headless, so no picture is written");
    }
    mm::NullDisplay display(options.WindowWidth, options.WindowHeight);
    mm::HeadlessRunner runner;
    const mm::app::GameData gameData(options, setup);
    if (gameData.StartupError()) {
        return 1;
    }
    mm::app::Backends backends = ScriptedInput(options);
    backends.Audio = std::make_unique<mm::NullAudioBackend>();
    // Nobody sees a headless game's frames: the 3D scene and the interface are not drawn.
    backends.Scene = std::make_unique<mm::NullRenderBackend>(mm::NullRenderBackend::Use::Unseen);
    backends.Interface = std::make_unique<mm::NullQuadBackend>(mm::NullQuadBackend::Use::Unseen);
    backends.Overlays = std::make_unique<mm::NullQuadBackend>();
    setup.BuildEngine(runner.GetEngine(), display, std::move(backends));
    std::int64_t frames = 0;
    while (!ShouldStop(options, frames, runner.Clock().Now())) {
        runner.Step();
        ThrowOnScriptFailure(runner.GetEngine());
        ++frames;
    }
    return 0;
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

// Without a script the window's touches and keys count; its own events always do. Answers the
// window's input, when it takes part.
mm::SdlInputBackend* BuildWindowedEngine(const mm::app::Options& options, mm::app::GameSetup& setup,
                                         mm::Engine& engine, mm::SdlWindow& window,
                                         const mm::GlContext& context) {
    mm::app::Backends backends = ScriptedInput(options);
    mm::SdlInputBackend* sdlInput = nullptr;
    if (backends.Input == nullptr) {
        auto sdl = std::make_unique<mm::SdlInputBackend>();
        sdlInput = sdl.get();
        backends.Input = std::move(sdl);
    }
    backends.Audio = mm::AudioSystem::OpenDefaultBackend();
    backends.Scene = std::make_unique<mm::GlRenderBackend>(context.IsEs(), setup.Assets().Root());
    backends.Interface = std::make_unique<mm::GlQuadBackend>(context.IsEs());
    backends.Overlays = std::make_unique<mm::GlQuadBackend>(context.IsEs());
    setup.BuildEngine(engine, window, std::move(backends));
    return sdlInput;
}

// In place of every scene: the reason the game cannot start, until the window closes.
void ShowStartupError(mm::Engine& engine, mm::SdlWindow& window, const mm::GlContext& context,
                      const std::string& message) {
    // The screen's size, and no touches or keys.
    engine.AddSystem(std::make_unique<mm::InputSystem>(nullptr, window));
    engine.AddSystem(
        std::make_unique<mm::GuiSystem>(std::make_unique<mm::GlQuadBackend>(context.IsEs())));
    mm::SceneObject::Create("Startup Error")
        .AddComponent<mm::game::StartupErrorScreen>()
        .SetMessage(message);
}

// The exit status: 1 when the game could not start.
int RunWindowed(const mm::app::Options& options, mm::app::GameSetup& setup) {
    mm::SdlWindow window("Maze Mouse", options.WindowWidth, options.WindowHeight);
    mm::GlContext context(window.Native());
    mm::Log::Info("OpenGL " + context.Version());
    const mm::SystemClock systemClock;
    mm::ManualClock simulatedClock;
    mm::PausableClock clock(options.SimulatedClock ? static_cast<const mm::IClock&>(simulatedClock)
                                                   : systemClock);
    mm::Engine engine(clock);
    const mm::app::GameData gameData(options, setup);
    mm::SdlInputBackend* sdlInput = nullptr;
    if (gameData.StartupError()) {
        ShowStartupError(engine, window, context, *gameData.StartupError());
    } else {
        sdlInput = BuildWindowedEngine(options, setup, engine, window, context);
    }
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
        simulatedClock.Advance(mm::HeadlessRunner::DefaultFrameSeconds);
        engine.Frame();
        ThrowOnScriptFailure(engine);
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
    return gameData.StartupError() ? 1 : 0;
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
    EndOnSignals();
    // Until the command line names another assets folder, the usage lists the scenes of this one.
    std::vector<std::string> scenes =
        mm::app::GameSetup::SceneNames(mm::FindAssetsDirectory(argv[0], ""));
    mm::app::Options options;
    std::filesystem::path assets;
    try {
        options = mm::app::ParseCommandLine({argv + 1, argv + argc});
        assets = AssetsDirectory(argv[0], options);
        scenes = mm::app::GameSetup::SceneNames(assets);
        mm::app::CheckScene(options, scenes);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "mazemouse: %s\n%s", e.what(), mm::app::Usage(scenes).c_str());
        return 2;
    }
    if (options.Help) {
        std::fputs(mm::app::Usage(scenes).c_str(), stdout);
        return 0;
    }
    try {
        mm::app::GameSetup setup(assets, options);
        return options.Headless ? RunHeadless(options, setup) : RunWindowed(options, setup);
    } catch (const mm::InputScriptError& e) {
        std::fprintf(stderr, "mazemouse: %s\n", e.what());
        return 2;
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "mazemouse: %s\n%s", e.what(), mm::app::Usage(scenes).c_str());
        return 2;
    } catch (const std::exception& e) {
        mm::Log::Exception(e);
        return 1;
    }
}
