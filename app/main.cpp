#include <csignal>
#include <cstdio>
#include <exception>
#include <thread>

#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/scene/SystemClock.h"

namespace {

volatile std::sig_atomic_t s_interrupted = 0;

bool ShouldStop(const mm::app::Options& options, std::int64_t frames, double seconds) {
    return s_interrupted != 0 || mm::Application::IsQuitRequested() ||
           (options.Frames && frames >= *options.Frames) ||
           (options.Seconds && seconds + 1e-9 >= *options.Seconds);
}

void RunHeadless(const mm::app::Options& options) {
    mm::HeadlessRunner runner;
    std::int64_t frames = 0;
    while (!ShouldStop(options, frames, runner.Clock().Now())) {
        runner.Step();
        ++frames;
    }
}

// Until the window lands, the real-time loop runs the same frames paced by the system clock.
void RunRealTime(const mm::app::Options& options) {
    mm::SystemClock clock;
    mm::Engine engine(clock);
    const double start = clock.Now();
    std::int64_t frames = 0;
    while (!ShouldStop(options, frames, clock.Now() - start)) {
        const double frameStart = clock.Now();
        engine.Frame();
        ++frames;
        const double rest = mm::HeadlessRunner::DefaultFrameSeconds - (clock.Now() - frameStart);
        if (rest > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(rest));
        }
    }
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
    std::signal(SIGINT, [](int) { s_interrupted = 1; });
    std::signal(SIGTERM, [](int) { s_interrupted = 1; });
    try {
        if (options.Headless) {
            RunHeadless(options);
        } else {
            RunRealTime(options);
        }
    } catch (const std::exception& e) {
        mm::Log::Exception(e);
        return 1;
    }
    return 0;
}
