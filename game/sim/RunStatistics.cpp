/*
 * Gathers figures about the runs and the frames and writes them as one JSON object. The
 * controller's events add score and coins to the current run and close it, while Update times the
 * frames, follows the run's length and combo, and samples memory and object counts. Closed runs
 * collect in a list, from which the summary is worked out when the file is written. SetRun has to
 * come before Start, which attaches its listeners to the stored controller. The file is written
 * once, at the game time limit or on destruction, whichever comes first.
 */
#include "game/sim/RunStatistics.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/application/Milestone.h"
#include "game/collidables/CoinBehavior.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/labyrinth/LabyrinthBuilder.h"
#include "game/labyrinth/PathObject.h"
#include "game/presentation/UiPlay.h"
#include "game/run/CoinInvincible.h"
#include "game/run/CoinMultiplier.h"
#include "game/run/CoinSlowMotion.h"
#include "game/run/HitBar.h"
#include "game/run/RunController.h"
#include "game/run/RunProgress.h"
#include "game/sim/Lookout.h"
#include "game/sim/MemoryUsage.h"
#include "game/sim/ObjectCensus.h"

namespace mm::game {

namespace {

// These keys must match what NameOf and KindOf return. Listing them lets a kind that never turned
// up still appear with a zero.
const char* const CoinKinds[] = {"Cheese", "MultiplierCoin", "InvincibleCoin", "SlowMotionCoin"};

// A coin this far behind the mouse can no longer touch it.
constexpr float PassedBehind = 0.8f;
constexpr float NoRange = 0.0f;

// Anything that is not one of the three special coins comes out as Cheese, so the caller has to
// sort out other things with IsCoin first.
const char* NameOf(Sighting::Kind kind) {
    switch (kind) {
        case Sighting::Kind::MultiplierCoin:
            return "MultiplierCoin";
        case Sighting::Kind::InvincibleCoin:
            return "InvincibleCoin";
        case Sighting::Kind::SlowMotionCoin:
            return "SlowMotionCoin";
        default:
            return "Cheese";
    }
}

// Takes a copy because it sorts. For 3, 1, 2, 10 the middle pair is 2 and 3, which gives 2.5; no
// values give 0.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Tells the kind by the coin's class, in the same words as NameOf, so that collected and passed
// coins can be compared key by key.
const char* KindOf(const CoinBehavior& coin) {
    if (dynamic_cast<const CoinMultiplier*>(&coin) != nullptr) {
        return "MultiplierCoin";
    }
    if (dynamic_cast<const CoinInvincible*>(&coin) != nullptr) {
        return "InvincibleCoin";
    }
    if (dynamic_cast<const CoinSlowMotion*>(&coin) != nullptr) {
        return "SlowMotionCoin";
    }
    return "Cheese";
}

// The active and the persistent scene together; objects in another scene are not counted.
std::vector<SceneObject*> AllRoots() {
    SceneManager& scenes = SceneManager::Current();
    std::vector<SceneObject*> roots = scenes.ActiveScene().GetRootObjects();
    const std::vector<SceneObject*> persistent = scenes.PersistentScene().GetRootObjects();
    roots.insert(roots.end(), persistent.begin(), persistent.end());
    return roots;
}

std::size_t ObjectsAlive() {
    return ObjectCensus::Count(AllRoots());
}

nlohmann::json ToJson(const RunStatistics::Run& run) {
    return {{"end", run.End},
            {"score", run.Score},
            {"coins", run.Coins},
            {"coinsPassed", run.CoinsPassed},
            {"longestCombo", run.LongestCombo},
            {"distance", run.Distance},
            {"startDistance", run.StartDistance},
            {"milestone", run.Milestone},
            {"gameSeconds", run.GameSeconds}};
}

}  // namespace

// The hit bar may be null; every snap is then put down to a trap.
void RunStatistics::SetRun(RunController& controller, HitBar* hitBar) {
    _controller = controller;
    _hitBar = Ref<HitBar>(hitBar);
}

// Creating the array, even while it is empty, is what makes toJson write "sessions"; without this
// call the key is left out.
void RunStatistics::SetLevelMode(UiPlay& play) {
    _sessions = nlohmann::json::array();
    play.OnSessionJudged.AddListener([this](const UiPlay::Session& session) {
        _sessions->push_back({{"runs", session.Runs},
                              {"total", session.Total},
                              {"target", session.Target},
                              {"passed", session.Passed},
                              {"extraRun", session.ExtraRun},
                              {"continues", session.Continues}});
    });
}

// Without a file nothing is written, and without a time limit Update does not end the game itself.
void RunStatistics::SetOutput(std::optional<std::string> file, std::optional<double> gameSeconds,
                              std::uint32_t seed) {
    _file = std::move(file);
    _gameSeconds = gameSeconds;
    _seed = seed;
}

void RunStatistics::Start() {
    RunController& run = *_controller;
    // The event brings only the points, so countCollected has to find out which coin gave them.
    run.OnCollect.AddListener([this](int points) {
        _current.Score += points;
        countCollected();
    });
    // A snap while the bar is full came from the hits; any other from a trap.
    run.OnSnap.AddListener(
        [this] { endRun(_hitBar && _hitBar->Value() >= RunController::SnapAt ? "hits" : "trap"); });
    run.OnTimeout.AddListener([this] { endRun("timeout"); });
    _started = _lastFrame = std::chrono::steady_clock::now();
    beginRun();
}

void RunStatistics::Update() {
    const auto now = std::chrono::steady_clock::now();
    const double milliseconds = std::chrono::duration<double, std::milli>(now - _lastFrame).count();
    _frameTimes.Add(milliseconds);
    // The first frame of a run builds its whole runway at once.
    const bool running = _controller->Running();
    // Both this update and the one before must be running, which keeps the first frame of a run
    // out of "maxWhileRunning".
    if (running && _wasRunning) {
        _worstRunningFrame = std::max(_worstRunningFrame, milliseconds);
    }
    // Has to come before _lastKind, _newestBox and _wasRunning are overwritten below, since it
    // compares with their values from the previous update.
    const FrameKind kind = kindOfFrame(running);
    double& worst = _worstFrames[static_cast<std::size_t>(kind)];
    worst = std::max(worst, milliseconds);
    _lastKind = kind;
    const auto& boxes = _controller->Builder().LabyrinthBoxes();
    _newestBox = boxes.empty() ? Ref<LabyrinthBox>() : boxes.back();
    _wasRunning = running;
    _lastFrame = now;
    // The set only stops a coin from being counted twice between two updates. It holds bare
    // addresses, which a later coin may take over, so it must not be kept longer.
    _counted.clear();
    const double step = Time::DeltaTime();
    // The game's own clock, which the frame loop ends the game by too.
    _totalGameSeconds = Time::GameTimeAsDouble();
    if (running) {
        // No seconds but an end is the state endRun leaves behind, so a run after a finished one
        // begins here. The first run has no end yet and keeps what Start prepared. Once beginRun
        // has cleared the end, a frame of zero length cannot begin the run again.
        if (_current.GameSeconds == 0 && !_current.End.empty()) {
            beginRun();
            _current.StartDistance = _controller->Progress().RunDistance();
        }
        _current.GameSeconds += static_cast<float>(step);
        _current.LongestCombo = std::max(_current.LongestCombo, _controller->Combo().Count());
        countPassed();
    }
    _boxesAliveMax = std::max(_boxesAliveMax, _controller->Builder().LabyrinthBoxes().size());
    // Taken once, at the first update at or past the mark; the empty optional serves as the flag.
    // These are the figures the ones at the end are compared with.
    if (!_objectsAfterFirstMinute && _totalGameSeconds >= FirstMinute) {
        _objectsAfterFirstMinute = ObjectsAlive();
        _outsideAfterFirstMinute = objectsOutsideLabyrinth();
        _rssAfterFirstMinute = MemoryUsage::ResidentMegabytes();
        _heapAfterFirstMinute = MemoryUsage::HeapMegabytes();
    }
    // Written before quitting; the call from OnDestroy then finds _written set and does nothing.
    if (_gameSeconds && _totalGameSeconds >= *_gameSeconds) {
        write();
        Application::Quit();
    }
}

// Also when the game stops for another reason (--frames, --seconds); objects may be going then.
void RunStatistics::OnDestroy() {
    write();
}

void RunStatistics::write() {
    if (!_file || _written) {
        return;
    }
    // Set before the attempt, so a failed write is reported once and not tried again.
    _written = true;
    std::ofstream out(*_file);
    out << toJson() << '\n';
    if (!out) {
        Log::Error("--stats-json: could not write \"" + *_file + "\"");
    }
}

std::size_t RunStatistics::objectsOutsideLabyrinth() const {
    std::unordered_set<const SceneObject*> labyrinth;
    for (const auto& box : _controller->Builder().LabyrinthBoxes()) {
        if (!box) {
            continue;
        }
        // Path objects stand on their own, but go with their box.
        labyrinth.insert(&box->GetSceneObject());
        // Each path object is added by itself because skipping the box's tree would not reach it.
        for (const PathObject* pathObject : box->GetPathObjects()) {
            labyrinth.insert(&pathObject->GetSceneObject());
        }
    }
    return ObjectCensus::CountOutside(AllRoots(), labyrinth);
}

// The time measured at this update is that of the work since the last one, which holds what the
// run controller did in this frame before it.
RunStatistics::FrameKind RunStatistics::kindOfFrame(bool running) const {
    // The order of the checks matters: a run's start and the frame after it keep their own kinds
    // even if the runway grew in them. A typical sequence is RunStart, AfterRunStart, Other, Grow,
    // AfterGrow, Other.
    if (running && !_wasRunning) {
        return FrameKind::RunStart;
    }
    if (_lastKind == FrameKind::RunStart) {
        return FrameKind::AfterRunStart;
    }
    const auto& boxes = _controller->Builder().LabyrinthBoxes();
    // Growth shows as a different last box; boxes taken away at the front do not count as growth.
    if (!boxes.empty() && boxes.back() != _newestBox.Get()) {
        return FrameKind::Grow;
    }
    return _lastKind == FrameKind::Grow ? FrameKind::AfterGrow : FrameKind::Other;
}

void RunStatistics::beginRun() {
    _current = Run{};
    _passed.clear();
    for (const char* kind : CoinKinds) {
        _current.Coins[kind] = 0;
        _current.CoinsPassed[kind] = 0;
    }
}

// Behind the mouse, in the stretch it runs along: a coin in a corridor already turned out of is
// no longer seen, so one passed just before a turn may go uncounted.
void RunStatistics::countPassed() {
    const std::optional<Lookout::View> view = Lookout::Look(*_controller, NoRange, 0);
    if (!view) {
        return;
    }
    for (const Sighting& thing : view->Things) {
        // The insertion stands last, so an id is remembered only once its coin has been passed. A
        // coin at -0.7 is left alone, at -0.9 it counts, and at -1.2 in a later frame its id is
        // already known.
        if (thing.IsCoin() && thing.Ahead < -PassedBehind && _passed.insert(thing.Id).second) {
            ++_current.CoinsPassed[NameOf(thing.What)];
        }
    }
}

// The figures over all finished runs, for reading at a glance.
nlohmann::json RunStatistics::summary() const {
    std::vector<double> scores;
    std::vector<double> seconds;
    int longestCombo = 0;
    std::map<std::string, int> coins;
    std::map<std::string, int> passed;
    // The names are those Start hands to endRun; an ending that never happened shows as 0.
    std::map<std::string, int> endings{{"hits", 0}, {"timeout", 0}, {"trap", 0}};
    for (const char* kind : CoinKinds) {
        coins[kind] = 0;
        passed[kind] = 0;
    }
    for (const Run& run : _runs) {
        scores.push_back(run.Score);
        seconds.push_back(run.GameSeconds);
        longestCombo = std::max(longestCombo, run.LongestCombo);
        for (const auto& [kind, count] : run.Coins) {
            coins[kind] += count;
        }
        for (const auto& [kind, count] : run.CoinsPassed) {
            passed[kind] += count;
        }
        ++endings[run.End];
    }
    return {{"runs", _runs.size()},
            {"medianScore", Median(scores)},
            {"medianGameSeconds", Median(seconds)},
            {"longestCombo", longestCombo},
            {"coins", coins},
            {"coinsPassed", passed},
            {"endings", endings}};
}

// Distance and milestone are not kept in _current but read from the controller now, so this must
// be called while its progress still belongs to the run.
RunStatistics::Run RunStatistics::currentRun() const {
    const RunProgress& progress = _controller->Progress();
    Run run = _current;
    run.Distance = progress.RunDistance();
    run.Milestone = progress.GetCurrentMilestone().Name;
    return run;
}

// The game may stop in the middle of a run; its controller may be gone by then.
nlohmann::json RunStatistics::runOn() const {
    // Null when there is no controller, when the last run is already in the list, or when the run
    // has not advanced yet. The controller is checked first because currentRun reads from it.
    if (!_controller || !_current.End.empty() || _current.GameSeconds == 0) {
        return nullptr;
    }
    nlohmann::json run = ToJson(currentRun());
    // A run still going has no ending, so the empty text is dropped.
    run.erase("end");
    return run;
}

void RunStatistics::endRun(const char* end) {
    // The end must be set before the copy goes into the list, and the seconds cleared only after
    // it, or the stored run would lack the one or the other. The end stays set until the next run
    // begins.
    _current.End = end;
    _runs.push_back(currentRun());
    // The next run starts counting when the controller runs again.
    _current.GameSeconds = 0;
}

// The coin being collected is the one the mouse has triggered and that is not gone yet.
void RunStatistics::countCollected() {
    for (const auto& box : _controller->Builder().LabyrinthBoxes()) {
        if (!box) {
            continue;
        }
        for (const CoinBehavior* coin : box->GetComponentsInPathObjects<CoinBehavior>(false)) {
            // A coin enters the set only when it passes the other two tests, so one not yet
            // triggered can still be counted later.
            if (coin->Triggered() && !coin->GetSceneObject().IsMarkedForDestroy() &&
                _counted.insert(coin).second) {
                ++_current.Coins[KindOf(*coin)];
            }
        }
    }
}

std::string RunStatistics::toJson() const {
    nlohmann::json runs = nlohmann::json::array();
    for (const Run& run : _runs) {
        runs.push_back(ToJson(run));
    }
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - _started).count();
    // Figures from the first minute read 0 if the game stopped before it was over. 600 game
    // seconds played in 60 real ones give a "gameSecondsPerWallSecond" of 10; the real time runs
    // from Start to this call.
    nlohmann::json result = {
        {"seed", _seed},
        {"player", _player.empty() ? nlohmann::json(nullptr) : nlohmann::json(_player)},
        {"runs", runs},
        {"summary", summary()},
        {"runOn", runOn()},
        {"boxesAliveMax", _boxesAliveMax},
        {"objectsAlive",
         {{"afterFirstMinute", _objectsAfterFirstMinute.value_or(0)}, {"end", ObjectsAlive()}}},
        // The boxes come and go with their coins; everything else must stay as it was.
        {"objectsOutsideLabyrinth",
         {{"afterFirstMinute", _outsideAfterFirstMinute.value_or(0)},
          {"end", objectsOutsideLabyrinth()}}},
        {"gameSeconds", _totalGameSeconds},
        {"gameSecondsPerWallSecond", wallSeconds > 0 ? _totalGameSeconds / wallSeconds : 0.0},
        {"frameCpuMs",
         {{"p50", _frameTimes.Percentile(0.5)},
          {"p99", _frameTimes.Percentile(0.99)},
          {"max", _frameTimes.Max()},
          {"maxWhileRunning", _worstRunningFrame}}},
        {"worstFrameMs",
         {{"grow", worstFrame(FrameKind::Grow)},
          {"afterGrow", worstFrame(FrameKind::AfterGrow)},
          {"runStart", worstFrame(FrameKind::RunStart)},
          {"afterRunStart", worstFrame(FrameKind::AfterRunStart)},
          {"other", worstFrame(FrameKind::Other)}}},
        {"peakRssMb", MemoryUsage::PeakResidentMegabytes()},
        {"rssMb",
         {{"afterFirstMinute", _rssAfterFirstMinute.value_or(0)},
          {"end", MemoryUsage::ResidentMegabytes()}}},
        {"heapMb",
         {{"afterFirstMinute", _heapAfterFirstMinute.value_or(0)},
          {"end", MemoryUsage::HeapMegabytes()}}}};
    if (_sessions) {
        result["sessions"] = *_sessions;
    }
    return result.dump();
}

}  // namespace mm::game
