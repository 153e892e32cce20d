#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/loop/HeadlessRunner.h"

namespace mm::bench {
namespace {

constexpr int GameSeconds = 300;

// The floor of a frame: the loop itself with nothing in it, in microseconds.
double EmptyFrameMicroseconds() {
    HeadlessRunner runner;
    constexpr int Frames = 20000;
    const auto start = std::chrono::steady_clock::now();
    runner.Step(Frames);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
               .count() /
           Frames;
}

// The real executable, headless, plays five game minutes of highscore runs with its bot on a fixed
// seed; its run figures become the counters, with the floor of a frame (the empty loop) measured
// in the same run beside them, as BM_PhysicsStep gives the floor of a physics step. The same
// seed plays the same runs, so two builds compare on the same work.
void BM_WholeHighscoreRun(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("mazemouse-bench-" + std::to_string(getpid()));
    const std::filesystem::path figures = folder / "stats.json";
    nlohmann::json stats;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string command =
            std::string(MM_EXECUTABLE) +
            " --headless --scene RunSandbox --autoplay --highscore --seed 7 --game-seconds " +
            std::to_string(GameSeconds) + " --data-dir '" + (folder / "data").string() +
            "' --stats-json '" + figures.string() + "' > /dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the executable failed");
            return;
        }
        std::ifstream in(figures);
        stats = nlohmann::json::parse(in);
    }
    std::filesystem::remove_all(folder);
    const double floor = EmptyFrameMicroseconds();
    auto& counters = state.counters;
    counters["game_s_per_wall_s"] = stats.at("gameSecondsPerWallSecond").get<double>();
    counters["p50_frame_us"] = stats.at("frameCpuMs").at("p50").get<double>() * 1000;
    counters["p99_frame_us"] = stats.at("frameCpuMs").at("p99").get<double>() * 1000;
    for (const char* kind : {"grow", "afterGrow", "runStart", "afterRunStart", "other"}) {
        counters[std::string("worst_") + kind + "_us"] =
            stats.at("worstFrameMs").at(kind).get<double>() * 1000;
    }
    counters["empty_frame_us"] = floor;
}
BENCHMARK(BM_WholeHighscoreRun)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace mm::bench
