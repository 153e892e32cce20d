#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace mm::bench {
namespace {

constexpr int GameSeconds = 120;

// The executable playing highscore runs of the sandbox headless, steered by its bot; its run
// figures become the counters. Whole runs, so each iteration is one process; one seed, so that
// every iteration and every build plays the same runs.
nlohmann::json PlayRuns(const std::filesystem::path& folder) {
    const std::filesystem::path stats = folder / "stats.json";
    const std::string command =
        std::string(MM_EXECUTABLE) + " --headless --scene RunSandbox --autoplay --highscore --seed 7" +
        " --game-seconds " + std::to_string(GameSeconds) + " --data-dir " +
        (folder / "data").string() + " --stats-json " + stats.string() + " > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("the run sandbox failed: " + command);
    }
    std::ifstream in(stats);
    return nlohmann::json::parse(in);
}

void BM_WholeRuns(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("mazemouse_bench_runs_" + std::to_string(getpid()));
    nlohmann::json figures;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        try {
            figures = PlayRuns(folder);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
    std::filesystem::remove_all(folder);
    if (figures.is_null()) {
        return;
    }
    state.counters["game_s_per_wall_s"] = figures.at("gameSecondsPerWallSecond").get<double>();
    state.counters["p99_ms"] = figures.at("frameCpuMs").at("p99").get<double>();
    for (const char* kind : {"grow", "afterGrow", "runStart", "afterRunStart", "other"}) {
        state.counters[std::string("worst_") + kind + "_ms"] =
            figures.at("worstFrameMs").at(kind).get<double>();
    }
    state.counters["heap_mb"] = figures.at("heapMb").at("end").get<double>();
    state.counters["rss_mb"] = figures.at("rssMb").at("end").get<double>();
}
BENCHMARK(BM_WholeRuns)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mm::bench
