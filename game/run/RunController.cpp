/*
 * Carries a run from its first boxes to its end by passing contacts, clock ticks and hit-bar
 * values on to the helpers built in Awake. StartLevel fills the progress, the builder and the
 * runway before it activates the mouse; after that LabyrinthUpdate lays further boxes, and the
 * distance held by the progress decides which milestone shapes them. A snap and a timeout meet in
 * gameOver, where _running lets just the first of them through. The warm-up and the zoom are
 * coroutines that hold a Ref and look the controller up again after a wait, since it may be gone
 * by then.
 */
#include "game/run/RunController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/JsonTemplate.h"
#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/application/ApplicationModel.h"
#include "game/application/ILevelPreset.h"
#include "game/application/Milestone.h"
#include "game/audio/AudioController.h"
#include "game/collidables/CoinBehavior.h"
#include "game/helpers/ActionTimer.h"
#include "game/helpers/ApplicationError.h"
#include "game/helpers/ComponentHelper.h"
#include "game/input/InputListener.h"
#include "game/labyrinth/Container.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/labyrinth/LabyrinthBuilder.h"
#include "game/labyrinth/TemplateStore.h"
#include "game/presentation/popups/PopUps.h"
#include "game/run/CollisionVisitor.h"
#include "game/run/Player.h"
#include "game/run/PointsVisitor.h"
#include "game/run/RunCamera.h"
#include "game/run/RunProgress.h"

namespace mm::game {

namespace {

constexpr int WhoopPitchSteps = 10;
constexpr int WhoopPitchBase = 19;
constexpr float WhoopPitchStep = 0.05f;
// Share of the remaining gap closed per unscaled second; at 60 frames a second one step closes
// 3/60 = 0.05 of it.
constexpr float ZoomRate = 3.0f;
constexpr float ZoomSeconds = 1.0f;
// Once the field of view is this near its target, the zoom stops early and sets the exact value.
constexpr float ZoomClose = 0.01f;

// Measures the template's prototype, so the unit is known before any box is laid. It throws when
// the component is missing, because RunProgress divides by this length.
float ContainerUnit() {
    const auto original = TemplateStore::ByName("Container");
    auto* container = TemplateStore::PrototypeOf(*original).GetComponent<Container>();
    if (container == nullptr) {
        throw ApplicationError("The template Container has no Container component");
    }
    return container->LocalLengthOnZ();
}

// Makes a missing descendant fail in Awake, with the owner's name in the message, rather than at
// the first use during a run.
template <class T>
Ref<T> RequireBelow(const Component& owner, const char* what) {
    T* found = owner.GetComponentInChildren<T>(true);
    if (found == nullptr) {
        throw ApplicationError(owner.GetSceneObject().Name() + " has no " + what +
                               " among its descendants");
    }
    return Ref<T>(found);
}

}  // namespace

RunController::RunController() = default;

RunController::~RunController() = default;

void RunController::Awake() {
    _player = RequireBelow<Player>(*this, "Player");
    _camera = RequireBelow<RunCamera>(*this, "RunCamera");
    _progress = std::make_unique<RunProgress>(ContainerUnit());
    // Made before the builder, which takes its instantiate function from it. The members are
    // declared in the same order, so the builder is destroyed before the visitor.
    _collisionVisitor = std::make_unique<CollisionVisitor>(*this);
    _labyrinthBuilder =
        std::make_unique<LabyrinthBuilder>(_collisionVisitor->AsInstantiateFunction());
    // This timer uses the on/off callback alone; the run clock below uses the countdown callback
    // alone.
    _slowMotion = std::make_unique<ActionTimer>(
        *this, [this](bool action) { setSlowMotion(action); }, nullptr);
    _pointsVisitor = std::make_unique<PointsVisitor>(
        *this, [this](bool active) { OnMultiplyCountdown.Invoke(active ? MultiplyStarted : 0); },
        [this](int secondsLeft) { OnMultiplyCountdown.Invoke(secondsLeft); });
    _runTimer = std::make_unique<ActionTimer>(
        *this, nullptr, [this](int secondsLeft) { runTimerProgress(secondsLeft); });
    _labyrinthUpdate = UpdateMode::Next;
}

void RunController::OnEnable() {
    // Enabling can happen more than once and nothing here removes the listeners, so without the
    // flag one coin would start its effect twice after a second enable.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    _actionVisitor.Invincible().AddListener(
        [this](float seconds) { GetPlayer().Invincible().ActiveFor(seconds); });
    _actionVisitor.SlowMotion().AddListener(
        [this](float seconds) { _slowMotion->ActiveFor(seconds); });
}

// The boxes are the builder's: they go with it, and report to nobody until they are gone.
void RunController::OnDestroy() {
    // Empty when Awake did not get as far as making the builder.
    if (!_labyrinthBuilder) {
        return;
    }
    for (const Ref<LabyrinthBox>& box : _labyrinthBuilder->LabyrinthBoxes()) {
        if (LabyrinthBox* alive = box.Get()) {
            // The visitor is owned by this controller and goes with it, so each box is cut off
            // from it before being destroyed.
            alive->Accept(nullptr);
            Object::Destroy(&alive->GetSceneObject());
        }
    }
}

// Throws instead of answering null, so callers use the result unchecked. HealthCheck reads _player
// directly because it has to put up with a missing mouse.
Player& RunController::GetPlayer() const {
    if (Player* player = _player.Get()) {
        return *player;
    }
    throw std::logic_error(
        "RunController::GetPlayer: the controller has no mouse (not created "
        "in a scene, or the mouse is gone)");
}

RunCamera& RunController::GetRunCamera() const {
    if (RunCamera* camera = _camera.Get()) {
        return *camera;
    }
    throw std::logic_error(
        "RunController::GetRunCamera: the controller has no run camera (not "
        "created in a scene, or the camera is gone)");
}

// ---- Labyrinth ----

void RunController::LabyrinthUpdate(LabyrinthBox* box) {
    // Empty lays a box with no obstacles or bonuses and leaves the distance alone. WarmUp does the
    // same as Next and also counts the box, which is what the wait in the warm-up coroutine
    // watches.
    switch (_labyrinthUpdate) {
        case UpdateMode::Next:
            generateNext(box);
            break;
        case UpdateMode::Empty:
            _labyrinthBuilder->GenerateLabyrinth(0, 0);
            break;
        case UpdateMode::WarmUp:
            generateNext(box);
            ++_warmUpBoxes;
            break;
    }
}

void RunController::generateNext(LabyrinthBox* box) {
    // A null box, as passed by the runway loop in StartLevel, has no length to measure; the empty
    // distance then counts as one unit.
    const std::optional<float> distance =
        box != nullptr ? std::optional<float>(box->LocalLengthOnZ()) : std::nullopt;
    // The new settings go in before the layout is generated, so the box laid by this very call
    // already belongs to the new milestone.
    if (_progress->UpdateDistanceNewMilestoneCheck(distance)) {
        applyMilestone();
        GetPlayer().Speed = _progress->GetCurrentMilestone().Speed;
    }
    generateCurrentLayout();
}

void RunController::applyMilestone() {
    const Milestone& milestone = _progress->GetCurrentMilestone();
    _labyrinthBuilder->ChangeBuilderSettings(milestone.Builder);
    _labyrinthBuilder->ChangeFactorySettings(milestone.Factory);
}

void RunController::generateCurrentLayout() {
    // Asked for anew at each box, because the layout depends on the whole distance run as well as
    // on the milestone.
    const ContainerProperties layout = _progress->GetCurrentMilestoneProperties();
    _labyrinthBuilder->GenerateLabyrinth(layout.Obstacles(), layout.Bonuses());
}

// Fills the boxes that were laid empty and answers how many of them begin within `warmUpLength`.
// Containers inside that stretch become None; the one that brings the sum up to the limit keeps
// its type. With a limit of 45 and boxes of four containers 10 long, the first box is blanked
// whole (sum 40), the second is counted but its first container makes 50 and ends the blanking, so
// the answer is 2.
int RunController::regeneratePathObjects(float warmUpLength) {
    float sum = 0;
    int count = 0;
    const ContainerProperties layout = _progress->GetCurrentMilestoneProperties();
    for (const Ref<LabyrinthBox>& ref : _labyrinthBuilder->LabyrinthBoxes()) {
        LabyrinthBox* box = ref.Get();
        if (box == nullptr) {
            continue;
        }
        if (sum < warmUpLength) {
            ++count;
            std::vector<Container*> containers;
            for (const Ref<Container>& container : box->Containers()) {
                if (container) {
                    containers.push_back(container.Get());
                }
            }
            // In running order: the labyrinth runs towards -z.
            std::stable_sort(containers.begin(), containers.end(), [](Container* a, Container* b) {
                return a->GetTransform().Position().z > b->GetTransform().Position().z;
            });
            for (Container* container : containers) {
                sum += container->LocalLengthOnZ();
                if (sum >= warmUpLength) {
                    break;
                }
                container->Type = Container::ContainerType::None;
            }
        }
        // Done for the boxes beyond the stretch too, since the whole runway was laid with no
        // obstacles or bonuses. The None types must be set before this call to have a say in what
        // it generates.
        _labyrinthBuilder->GeneratePathObjects(*box, layout.Obstacles(), layout.Bonuses());
    }
    return count;
}

// ---- Starting, continuing, ending ----

void RunController::StartLevel(const ILevelPreset& level, int startMilestone) {
    const auto milestones = level.Milestones();
    _progress->SetMilestones({milestones.begin(), milestones.end()});
    // Needs the milestones in place: it clamps to their number and reads the distance of the one
    // before the start.
    _progress->Reset(startMilestone);
    // These two defaults hold just while RestartBuilder runs; applyMilestone replaces both before
    // the runway grows.
    _labyrinthBuilder->ChangeBuilderSettings(ApplicationModel::GetDefaultBuilder(level));
    _labyrinthBuilder->ChangeFactorySettings(DefaultFactory);
    _labyrinthBuilder->RestartBuilder(1);
    applyMilestone();
    // Read before the loop, which in Next mode advances the distance and may pass a milestone; the
    // mouse is given this starting speed afterwards.
    const float speed = _progress->GetCurrentMilestone().Speed;
    // Goes through LabyrinthUpdate rather than generateNext, so that a warm-up, which has set
    // Empty beforehand, gets an empty runway of the same minimum length.
    while (_labyrinthBuilder->RunwayLength() < StartRunwayLength) {
        LabyrinthUpdate(nullptr);
    }
    AudioController::Instance().Crowd().Play();
    InputListener::EnableKeys();
    resetVisitors();
    Player& player = GetPlayer();
    player.Activate();
    player.ResetPlayer();
    player.Speed = speed;
    // Comes after ResetPlayer, because the offset to keep is measured from where the mouse stands
    // at this moment.
    GetRunCamera().Track(player, true);
    _running = true;
    _runTimer->ActiveFor(static_cast<float>(level.TargetTime()));
}

FrameTask RunController::StartLevel(FrameTask warmUpCondition,
                                    std::shared_ptr<const ILevelPreset> level, int startMilestone) {
    // The coroutine is static and takes a Ref, so it can find out after a wait that the controller
    // is gone; a member coroutine would hold a bare `this`.
    return WarmUp(Ref<RunController>(this), std::move(warmUpCondition), std::move(level),
                  startMilestone);
}

FrameTask RunController::WarmUp(Ref<RunController> controller, FrameTask warmUpCondition,
                                std::shared_ptr<const ILevelPreset> level, int startMilestone) {
    RunController* self = controller.Get();
    if (self == nullptr || level == nullptr) {
        co_return;
    }
    // Each warm-up takes its own number. If this one holds 1 and another begins during a wait, the
    // counter reads 2 and this one leaves at its next check.
    const std::uint64_t generation = ++self->_warmUpGeneration;
    // Must precede StartLevel, whose runway loop would otherwise lay obstacles and count distance.
    self->_labyrinthUpdate = UpdateMode::Empty;
    self->StartLevel(*level, startMilestone);
    self->_runTimer->Pause(true);
    co_await warmUpCondition;
    self = controller.Get();
    if (self == nullptr || self->_warmUpGeneration != generation) {
        co_return;
    }
    const int warmUpCount = self->regeneratePathObjects(WarmUpLength);
    // Zeroed before the mode changes, so that just the boxes reported from here on count towards
    // warmUpCount.
    self->_warmUpBoxes = 0;
    self->_labyrinthUpdate = UpdateMode::WarmUp;
    // A later start takes over: this warm-up then ends without touching the run.
    const WaitUntil passed{[controller, generation, warmUpCount] {
        const RunController* c = controller.Get();
        // Also true for a lost controller or a newer warm-up, so the coroutine wakes and leaves
        // through the check below instead of waiting for boxes that may not come.
        return c == nullptr || c->_warmUpGeneration != generation || c->_warmUpBoxes >= warmUpCount;
    }};
    co_await passed;
    self = controller.Get();
    if (self == nullptr || self->_warmUpGeneration != generation) {
        co_return;
    }
    self->_runTimer->Pause(false);
    self->_labyrinthUpdate = UpdateMode::Next;
}

// Takes the run up where it ended: labyrinth, distance, milestone and camera tracking stay as they
// are, while the visitors, the clock and the dizziness begin afresh.
void RunController::ContinueLevel() {
    InputListener::EnableKeys();
    resetVisitors();
    Player& player = GetPlayer();
    player.Activate();
    _running = true;
    _runTimer->ActiveFor(static_cast<float>(ContinueSeconds));
    playerDizzy(false);
    player.Invincible().ActiveFor(ContinueInvincibleSeconds);
}

int RunController::AddTime(int seconds) {
    // With 12 seconds left, adding 20 restarts the clock at 32.
    const int total = seconds + _runTimer->SecondsLeft();
    _runTimer->ActiveFor(static_cast<float>(total));
    return total;
}

void RunController::resetVisitors() {
    _comboVisitor.Reset();
    _pointsVisitor->Reset();
    _slowMotion->Reset();
}

bool RunController::gameOver() {
    if (!_running) {
        return false;
    }
    // Cleared before anything else, so a second end, or a call that comes back in from one of the
    // steps below, stops at the check above and fires no event.
    _running = false;
    const AudioController& audio = AudioController::Instance();
    audio.Slam().Play();
    // The dizzy loop would otherwise play on through the menus and the next run.
    if (audio.Birds().IsPlaying()) {
        audio.Birds().Stop();
    }
    InputListener::DisableKeys();
    resetVisitors();
    GetPlayer().Deactivate();
    _runTimer->Pause(true);
    return true;
}

void RunController::SnapGameOver() {
    if (gameOver()) {
        OnSnap.Invoke();
    }
}

void RunController::TimeoutGameOver() {
    if (gameOver()) {
        OnTimeout.Invoke();
    }
}

void RunController::runTimerProgress(int secondsLeft) {
    // Listeners hear the 0 before the run is ended, so it reaches them ahead of OnTimeout.
    OnTimerProgress.Invoke(secondsLeft);
    if (secondsLeft == 0) {
        TimeoutGameOver();
    }
}

// ---- Contacts ----

void RunController::Rotate(const Quaternion& runRotation) {
    const Quaternion turn = GetRunCamera().RotateAround(runRotation);
    Player& player = GetPlayer();
    // RotateAround answers a relative turn, so it is multiplied onto the present rotation instead
    // of replacing it; mouse and camera offset thus turn by the same amount.
    player.Rotation = player.Rotation * turn;
}

void RunController::Collect(CoinBehavior& coin) {
    // The combo is updated first because its count picks the bonus and the pitch below, and the
    // points visitor must see the coin before its value is read.
    _comboVisitor.CurrentHit(coin);
    _labyrinthBuilder->Accept(_comboVisitor);
    coin.Accept(*_pointsVisitor);
    coin.Accept(_actionVisitor);
    const int count = _comboVisitor.Count();
    if (count % ComboBonusEvery == 0) {
        OnCollect.Invoke(count);
        PopUps::ShowCollected(fmt::format(CollectedFormat, count));
    } else {
        OnCollect.Invoke(_pointsVisitor->Value());
    }
    AudioTrack& whoop = AudioController::Instance().Whoop();
    // The pitch climbs with the combo and levels off: a count of 1 gives (1 + 19) * 0.05 = 1.0, a
    // count of 10 or more gives 29 * 0.05 = 1.45.
    whoop.SetPitch(static_cast<float>(std::min(count, WhoopPitchSteps) + WhoopPitchBase) *
                   WhoopPitchStep);
    whoop.Play();
    Object::Destroy(&coin.GetSceneObject());
}

// ---- Health ----

void RunController::HealthCheck(float value) {
    const Player* player = _player.Get();
    if (!IsActiveAndEnabled() || player == nullptr || !player->IsActiveAndEnabled()) {
        return;
    }
    // Dizziness starts at 33 but ends only at 0, so a bar wavering round the threshold does not
    // flicker. Values of 40, 20 and 0 in turn mean dizzy, still dizzy, recovered.
    if (player->IsDizzy()) {
        if (value <= 0) {
            playerDizzy(false);
        } else if (value >= SnapAt) {
            SnapGameOver();
        }
    } else if (value >= DizzyAt) {
        // A leap straight to 100 stops here first; the snap needs a further call that finds the
        // mouse already dizzy.
        playerDizzy(true);
    }
}

void RunController::playerDizzy(bool activate) {
    GetPlayer().SetDizzy(activate);
    AudioTrack& birds = AudioController::Instance().Birds();
    // Acts on a change alone, so repeated calls neither restart the loop nor stop it twice.
    if (activate && !birds.IsPlaying()) {
        birds.Play();
    } else if (!activate && birds.IsPlaying()) {
        birds.Stop();
    }
}

// ---- Slow motion ----

void RunController::setSlowMotion(bool action) {
    // Set even while the controller is disabled, so that the end of slow motion gives back normal
    // time; the zoom is started just on an active one.
    Time::SetTimeScale(action ? SlowMotionTimeScale : 1.0f);
    if (IsActiveAndEnabled()) {
        ComponentHelper::RestartFrameTask(*this, Zoom(Ref<RunController>(this), action),
                                          _zoomRoutine);
    }
}

FrameTask RunController::Zoom(Ref<RunController> controller, bool action) {
    const float targetView = action ? SlowMotionFieldOfView : NormalFieldOfView;
    const float targetPitch = action ? SlowMotionPitch : NormalPitch;
    // Looked up at each use, since controller, run camera or camera may vanish between frames;
    // null ends the loop.
    const auto camera = [&controller]() -> Camera* {
        const RunController* self = controller.Get();
        RunCamera* runCamera = self != nullptr ? self->_camera.Get() : nullptr;
        return runCamera != nullptr ? runCamera->GetCamera() : nullptr;
    };
    // Counted in unscaled time, because the slowed time scale would otherwise stretch the zoom.
    float elapsed = Time::UnscaledDeltaTime();
    while (elapsed < ZoomSeconds && camera() != nullptr &&
           std::fabs(camera()->FieldOfView() - targetView) > ZoomClose) {
        // Closes a share of what is left: at 60 frames a second, 65 going to 55 gives 64.5, then
        // 64.025. After a second about half a degree remains, which the assignment after the loop
        // removes.
        const float step = Time::UnscaledDeltaTime() * ZoomRate;
        camera()->SetFieldOfView(Mathf::Lerp(camera()->FieldOfView(), targetView, step));
        AudioController& audio = AudioController::Instance();
        audio.SetPitch(Mathf::Lerp(audio.Pitch(), targetPitch, step));
        co_await WaitForNextFrame{};
        elapsed += Time::UnscaledDeltaTime();
    }
    if (Camera* view = camera()) {
        view->SetFieldOfView(targetView);
    }
    // Set even when the camera is gone, so the sound does not stay at a pitch halfway.
    AudioController::Instance().SetPitch(targetPitch);
}

}  // namespace mm::game
