#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "engine/tasks/TaskHandle.h"
#include "game/labyrinth/FactorySettings.h"
#include "game/run/ActionVisitor.h"
#include "game/run/ComboVisitor.h"

namespace mm::game {

class ActionTimer;
class CoinBehavior;
class CollisionVisitor;
class ILevelPreset;
class LabyrinthBox;
class LabyrinthBuilder;
class Player;
class PointsVisitor;
class RunCamera;
class RunProgress;

// Runs one run of the mouse: builds the runway, grows the labyrinth box by box and switches
// milestones by distance, turns camera and mouse at containers, scores coins, watches the hit
// bar and ends the run by a snap or the clock. It does not know the menus: the scene wires its
// events to the score and the run view. Every fifth coin of a combo flashes "+{0}" with the
// combo length through the scene's pop-up manager.
class RunController final : public Component {
public:
    static constexpr float SlowMotionTimeScale = 0.65f;
    static constexpr float SlowMotionFieldOfView = 55.0f;
    static constexpr float NormalFieldOfView = 65.0f;
    static constexpr float SlowMotionPitch = 0.45f;
    static constexpr float NormalPitch = 1.0f;
    static constexpr float StartRunwayLength = 120.0f;
    static constexpr float WarmUpLength = 45.0f;
    static constexpr int ContinueSeconds = 20;
    static constexpr float ContinueInvincibleSeconds = 3.0f;
    static constexpr int ComboBonusEvery = 5;
    static constexpr int MultiplyStarted = 2147483647;
    static constexpr float DizzyAt = 33.0f;
    static constexpr float SnapAt = 100.0f;
    static constexpr const char* CollectedFormat = "+{0}";

    // The points of a collected coin (or the combo length on every fifth coin of a combo).
    Event<int> OnCollect;
    // The strength of an obstacle hit.
    Event<float> OnHit;
    // MultiplyStarted when the multiplier starts, then the seconds left, 0 when it ends.
    Event<int> OnMultiplyCountdown;
    Event<> OnSnap;
    Event<> OnTimeout;
    // The seconds left on the run clock.
    Event<int> OnTimerProgress;

    // Used while the start box is placed: no obstacles, coins or bonuses.
    FactorySettings DefaultFactory;

    RunController();
    ~RunController() override;

    // Starts a run at once. A milestone beyond the last starts at the last.
    void StartLevel(const ILevelPreset& level, int startMilestone);
    // A run whose runway stays empty and whose clock stands still until `warmUpCondition` has
    // ended and the mouse has passed the boxes that begin within the first WarmUpLength units.
    // The level must stay alive while the task runs.
    FrameTask StartLevel(FrameTask warmUpCondition, std::shared_ptr<const ILevelPreset> level,
                         int startMilestone);
    // Resumes an ended run: 20 s on the clock, 3 s of invincibility, not dizzy.
    void ContinueLevel();
    // Restarts the clock with its seconds left plus `seconds`; answers the new total.
    int AddTime(int seconds);
    // The hit bar's value, every frame.
    void HealthCheck(float value);

    // Reports of the collision visitor.
    void LabyrinthUpdate(LabyrinthBox* box);
    void Rotate(const Quaternion& runRotation);
    void Collect(CoinBehavior& coin);
    void SnapGameOver();
    void TimeoutGameOver();

    Player& GetPlayer() const;
    RunCamera& GetRunCamera() const;
    RunProgress& Progress() const { return *_progress; }
    LabyrinthBuilder& Builder() const { return *_labyrinthBuilder; }
    ActionTimer& RunTimer() const { return *_runTimer; }
    ActionTimer& SlowMotion() const { return *_slowMotion; }
    const ComboVisitor& Combo() const { return _comboVisitor; }
    const PointsVisitor& Points() const { return *_pointsVisitor; }
    // Between the start (or continuation) of a run and its end.
    bool Running() const { return _running; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    enum class UpdateMode { Next, Empty, WarmUp };

    static FrameTask WarmUp(Ref<RunController> controller, FrameTask warmUpCondition,
                            std::shared_ptr<const ILevelPreset> level, int startMilestone);
    static FrameTask Zoom(Ref<RunController> controller, bool action);

    void generateNext(LabyrinthBox* box);
    void applyMilestone();
    void generateCurrentLayout();
    int regeneratePathObjects(float warmUpLength);
    void resetVisitors();
    void runTimerProgress(int secondsLeft);
    void setSlowMotion(bool action);
    void playerDizzy(bool activate);
    // False when the run had already ended.
    bool gameOver();

    Ref<Player> _player;
    Ref<RunCamera> _camera;
    std::unique_ptr<RunProgress> _progress;
    std::unique_ptr<CollisionVisitor> _collisionVisitor;
    std::unique_ptr<LabyrinthBuilder> _labyrinthBuilder;
    std::unique_ptr<ActionTimer> _runTimer;
    std::unique_ptr<ActionTimer> _slowMotion;
    ComboVisitor _comboVisitor;
    ActionVisitor _actionVisitor;
    std::unique_ptr<PointsVisitor> _pointsVisitor;
    UpdateMode _labyrinthUpdate = UpdateMode::Next;
    int _warmUpBoxes = 0;
    std::uint64_t _warmUpGeneration = 0;
    TaskHandle _zoomRoutine;
    bool _subscribed = false;
    bool _running = false;
};

}  // namespace mm::game
