#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/sim/FrameTimeHistogram.h"

namespace mm::game {
class CoinBehavior;
class LabyrinthBox;
class HitBar;
class RunController;

// The figures of the runs a scene plays: how each run ended, its score, coins, longest combo,
// distance, milestone and game time; the boxes and scene objects alive (to see leaks), the
// game time per wall second, the CPU time of a frame and the peak memory. Ends the game after
// `gameSeconds` of game time, when given, and writes the figures as JSON to `file` when it goes.
class RunStatistics final : public Component {
public:
    static constexpr float FirstMinute = 60.0f;

    // What a frame did besides the usual, for its worst time: the frame in which a box grew and
    // the one after it (the first step of the world with the box's bodies), the first frame of a
    // run (its whole runway) and the one after it (the last run's boxes go, the new bodies step).
    enum class FrameKind { Grow, AfterGrow, RunStart, AfterRunStart, Other };

    struct Run {
        std::string End;
        int Score = 0;
        std::map<std::string, int> Coins;
        int LongestCombo = 0;
        float Distance = 0;
        std::string Milestone;
        float GameSeconds = 0;
    };

    // Without a hit bar every snap counts as the trap's.
    void SetRun(RunController& controller, HitBar* hitBar);
    // `seed` is written with the figures: the seed the runs were played with.
    void SetOutput(std::optional<std::string> file, std::optional<double> gameSeconds,
                   std::uint32_t seed);

    const std::vector<Run>& Runs() const { return _runs; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    FrameKind kindOfFrame(bool running);
    void beginRun();
    // The run being played, with its distance and milestone so far.
    Run currentRun() const;
    void endRun(const char* end);
    void countCollected();
    std::size_t objectsOutsideLabyrinth() const;
    void write();
    nlohmann::json runOn() const;
    std::string toJson() const;

    Ref<RunController> _controller;
    Ref<HitBar> _hitBar;
    std::optional<std::string> _file;
    std::optional<double> _gameSeconds;
    std::uint32_t _seed = 0;
    std::vector<Run> _runs;
    Run _current;
    // Coins reported this frame: a collected coin stays until the frame's end.
    std::set<const CoinBehavior*> _counted;
    double _totalGameSeconds = 0;
    std::size_t _boxesAliveMax = 0;
    std::optional<std::size_t> _objectsAfterFirstMinute;
    std::optional<std::size_t> _outsideAfterFirstMinute;
    FrameTimeHistogram _frameTimes;
    double _worstRunningFrame = 0;
    std::array<double, 5> _worstFrameByKind{};
    FrameKind _lastKind = FrameKind::Other;
    // The box the labyrinth ended with at the last frame: another one there means it grew.
    const LabyrinthBox* _lastBox = nullptr;
    bool _wasRunning = false;
    std::optional<double> _rssAfterFirstMinute;
    std::optional<double> _heapAfterFirstMinute;
    std::chrono::steady_clock::time_point _started;
    std::chrono::steady_clock::time_point _lastFrame;
    bool _written = false;
};

}  // namespace mm::game
