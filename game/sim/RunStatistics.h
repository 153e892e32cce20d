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
class HitBar;
class LabyrinthBox;
class RunController;
class UiPlay;

// The figures of the runs a scene plays: how each run ended, its score, coins taken and passed
// by kind, longest combo,
// distance, milestone and game time; the boxes and scene objects alive (to see leaks), the
// game time per wall second, the CPU time of a frame (the worst by what the frame did) and
// the memory. Ends the game after
// `gameSeconds` of game time, when given, and writes the figures as JSON to `file` when it goes.
class RunStatistics final : public Component {
public:
    static constexpr float FirstMinute = 60.0f;

    struct Run {
        std::string End;
        int Score = 0;
        std::map<std::string, int> Coins;
        // Coins left behind in the stretch the mouse ran along.
        std::map<std::string, int> CoinsPassed;
        int LongestCombo = 0;
        float Distance = 0;
        // Where the run was when this piece began: above 0 for a run continued after its end.
        float StartDistance = 0;
        std::string Milestone;
        float GameSeconds = 0;
    };

    // Without a hit bar every snap counts as the trap's.
    void SetRun(RunController& controller, HitBar* hitBar);
    // The sessions of the level mode are reported too, each as it is judged.
    void SetLevelMode(UiPlay& play);
    // `seed` is written with the figures: the seed the runs were played with.
    void SetOutput(std::optional<std::string> file, std::optional<double> gameSeconds,
                   std::uint32_t seed);

    // Who played the runs ("bot", "oracle"), written with the figures.
    void SetPlayer(std::string player) { _player = std::move(player); }

    const std::vector<Run>& Runs() const { return _runs; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // What a frame did, for its worst time: a box grew, a run started, or the frame after
    // either (the first physics step with the new objects), or none of these.
    enum class FrameKind { Grow, AfterGrow, RunStart, AfterRunStart, Other };
    static constexpr std::size_t FrameKinds = 5;

    FrameKind kindOfFrame(bool running) const;
    double worstFrame(FrameKind kind) const { return _worstFrames[static_cast<std::size_t>(kind)]; }
    void beginRun();
    void endRun(const char* end);
    // The run being played, with its distance and milestone so far.
    Run currentRun() const;
    nlohmann::json runOn() const;
    void countCollected();
    void countPassed();
    nlohmann::json summary() const;
    std::size_t objectsOutsideLabyrinth() const;
    void write();
    std::string toJson() const;

    Ref<RunController> _controller;
    Ref<HitBar> _hitBar;
    std::optional<std::string> _file;
    std::optional<double> _gameSeconds;
    std::uint32_t _seed = 0;
    std::vector<Run> _runs;
    Run _current;
    // Each judged session, when the scene plays the level mode.
    std::optional<nlohmann::json> _sessions;
    // Coins reported this frame: a collected coin stays until the frame's end.
    std::set<const CoinBehavior*> _counted;
    // The coins of this run already counted as passed.
    std::set<std::uintptr_t> _passed;
    std::string _player;
    double _totalGameSeconds = 0;
    std::size_t _boxesAliveMax = 0;
    std::optional<std::size_t> _objectsAfterFirstMinute;
    std::optional<std::size_t> _outsideAfterFirstMinute;
    FrameTimeHistogram _frameTimes;
    double _worstRunningFrame = 0;
    std::array<double, FrameKinds> _worstFrames{};
    FrameKind _lastKind = FrameKind::Other;
    Ref<LabyrinthBox> _newestBox;
    bool _wasRunning = false;
    std::optional<double> _rssAfterFirstMinute;
    std::optional<double> _heapAfterFirstMinute;
    std::chrono::steady_clock::time_point _started;
    std::chrono::steady_clock::time_point _lastFrame;
    bool _written = false;
};

}  // namespace mm::game
