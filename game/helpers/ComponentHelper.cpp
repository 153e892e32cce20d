/*
 * Collects helpers for components: starting and stopping frame tasks, waiting for scenes, input
 * and animations, fading colours and volumes, pausing the game clock and small queries on objects.
 * Waits and fades are coroutines that the caller runs as tasks. Those that outlast a frame hold a
 * Ref or shared pointer to their object, and public functions that take a plain reference turn it
 * into a Ref first. Fades use unscaled time, so they go on while Pause holds the clock at zero.
 */
#include "game/helpers/ComponentHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/loop/Application.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/helpers/ApplicationError.h"

namespace mm::game {

namespace {

// What Pause found, kept by the running engine.
struct PauseState {
    float PausedTimeScale = 1;
    bool Paused = false;
};

}  // namespace

Component& ComponentHelper::StartFrameTask(Component& owner, FrameTask task, TaskHandle& slot) {
    // On a disabled owner the task is dropped and `slot` keeps its former handle.
    if (!owner.IsActiveAndEnabled()) {
        Log::Error(owner.ToString() + " is disabled and cannot start tasks", owner.ToString());
        return owner;
    }
    slot = owner.StartFrameTask(std::move(task));
    return owner;
}

Component& ComponentHelper::TryStopFrameTask(Component& owner, const TaskHandle& slot) {
    // An empty handle is skipped, so a slot that never held a task can be passed.
    if (slot) {
        owner.StopFrameTask(slot);
    }
    return owner;
}

Component& ComponentHelper::RestartFrameTask(Component& owner, FrameTask task, TaskHandle& slot) {
    // The old task is stopped even if the owner is disabled and the new one cannot start.
    TryStopFrameTask(owner, slot);
    return StartFrameTask(owner, std::move(task), slot);
}

FrameTask ComponentHelper::LoadSceneAsync(std::string scene) {
    // This function is no coroutine itself, so loading is requested at the call and not when the
    // returned task first runs.
    auto operation = SceneManager::Current().LoadSceneAsync(scene);
    operation->SetPriority(LoadPriority::Low);
    return WaitForLoad(std::move(operation));
}

// The pointer is taken by value, so the coroutine keeps the operation alive while it waits.
FrameTask ComponentHelper::WaitForLoad(std::shared_ptr<AsyncOperation> operation) {
    while (!operation->IsDone()) {
        co_await WaitForNextFrame{};
    }
}

FrameTask ComponentHelper::WaitForInput(std::function<bool()> condition) {
    co_await WaitUntil{std::move(condition)};
}

void ComponentHelper::ExecuteOnAnimationFinish(Component& script, int layerIndex,
                                               std::string animationName,
                                               std::function<void()> action) {
    auto* machine = script.GetComponent<Animator>();
    // Checked here and not in the task, so the exception reaches the caller directly.
    if (machine == nullptr) {
        throw std::logic_error(script.GetSceneObject().Name() + " has no animator component");
    }
    script.StartFrameTask(
        RunOnAnimationFinish(machine, layerIndex, std::move(animationName), std::move(action)));
}

FrameTask ComponentHelper::RunOnAnimationFinish(Ref<Animator> machine, int layerIndex,
                                                std::string animationName,
                                                std::function<void()> action) {
    // The wait also ends when the animator is destroyed, and the action then still runs.
    co_await WaitWhilePlaying(std::move(machine), layerIndex, std::move(animationName));
    if (action) {
        action();
    }
}

FrameTask ComponentHelper::WaitForAnimationFinish(Animator& machine, int layerIndex,
                                                  std::string animationName) {
    return WaitWhilePlaying(&machine, layerIndex, std::move(animationName));
}

FrameTask ComponentHelper::WaitWhilePlaying(Ref<Animator> machine, int layerIndex,
                                            std::string animationName) {
    // An animation requested just before may not be current yet; checking at once could take it
    // for finished.
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    while (machine && IsPlaying(*machine, layerIndex, animationName)) {
        co_await WaitForEndOfFrame{};
    }
}

bool ComponentHelper::IsPlaying(const Animator& machine, int layerIndex,
                                const std::string& animationName) {
    // A transition counts as playing whatever its clips are, so the wait does not end between two
    // states.
    if (machine.IsInTransition(layerIndex)) {
        return true;
    }
    for (const auto& clip : machine.GetCurrentAnimatorClipInfo(layerIndex)) {
        if (clip.Clip->Name() == animationName) {
            return true;
        }
    }
    return false;
}

float ComponentHelper::GetLocalExtentOnZ(const SceneObject& object) {
    Bounds bounds;
    // A filter without a mesh falls through to the skinned renderer.
    if (const auto* filter = object.GetComponent<MeshFilter>(); filter && filter->SharedMesh()) {
        bounds = filter->SharedMesh()->LocalBounds();
    } else if (const auto* skinned = object.GetComponent<SkinnedMeshRenderer>()) {
        bounds = skinned->LocalBounds();
    } else {
        throw ApplicationError("No Mesh found on " + object.ToString());
    }
    // The bounds are local, so the world scale is applied: an extent of 0.5 at scale 4 gives 2.
    return bounds.extents.z * object.GetTransform().LossyScale().z;
}

bool ComponentHelper::IsActiveBelow(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* current = &object; current != nullptr; current = current->Parent()) {
        // The object, the root and each parent between them must be active themselves; parents
        // above the root do not count. If the walk never meets the root, the answer is false.
        if (!current->ActiveSelf()) {
            return false;
        }
        if (current == &root) {
            return true;
        }
    }
    return false;
}

void ComponentHelper::SetActive(Component& component, bool active) {
    component.GetSceneObject().SetActive(active);
}

void ComponentHelper::SetActive(Button& button, bool active) {
    button.GetSceneObject().SetActive(active);
    if (Graphic* graphic = button.TargetGraphic()) {
        // The zero-length fade applies the normal colour at once, so a tint from an earlier button
        // state does not stay.
        graphic->CrossFadeColor(button.Colors().NormalColor, 0.0f, true, true);
    }
}

void ComponentHelper::OnClickNonInteractive(Button& button) {
    button.OnClick().AddListener([target = Ref<Button>(button)] {
        if (Button* clicked = target.Get()) {
            clicked->SetInteractable(false);
        }
    });
}

FrameTask ComponentHelper::CrossFadeColor(Graphic& graphic, Color target, float duration) {
    // A reference kept in a coroutine could dangle once the graphic is destroyed; a Ref can be
    // checked after each wait.
    return FadeColor(Ref<Graphic>(graphic), target, duration);
}

FrameTask ComponentHelper::FadeColor(Ref<Graphic> graphic, Color target, float duration) {
    if (!graphic) {
        co_return;
    }
    const Color start = graphic->GetColor();
    if (duration > 0) {
        // Starts one frame in, so the first step already changes the colour: at 0.25 s per frame
        // and a duration of 1 the steps are 0.25, 0.5, 0.75 and 1.
        float elapsed = Time::UnscaledDeltaTime();
        while (graphic && graphic->Enabled() && elapsed <= duration) {
            graphic->SetColor(Color::Lerp(start, target, std::min(1.0f, elapsed / duration)));
            elapsed += Time::UnscaledDeltaTime();
            co_await WaitForNextFrame{};
        }
    }
    // Reached also when the graphic was disabled in mid-fade or the duration is not positive: the
    // target colour is then set at once.
    if (graphic) {
        graphic->SetColor(target);
    }
}

void ComponentHelper::Pause() {
    PauseState& state = Engine::Current().Local<PauseState>();
    // Only the first Pause saves the scale. At 0.5, two calls and one Unpause give 0.5 again; a
    // second save would have read the stopped clock.
    if (!state.Paused) {
        // A clock already stopped by other means resumes at normal speed.
        state.PausedTimeScale = Time::TimeScale() > 0 ? Time::TimeScale() : 1.0f;
        state.Paused = true;
    }
    Time::SetTimeScale(0);
}

void ComponentHelper::Unpause() {
    PauseState& state = Engine::Current().Local<PauseState>();
    // Without a Pause before it, this sets normal speed.
    Time::SetTimeScale(state.Paused ? state.PausedTimeScale : 1.0f);
    state.Paused = false;
}

void ComponentHelper::Quit() {
    Application::Quit();
}

void ComponentHelper::MoveToBack() {
    if (!Application::MoveToBack()) {
        Log::Info("MoveToBack: there is no window to send to the background");
    }
}

FrameTask ComponentHelper::SetVolume(AudioSource& source, float targetVolume, float duration) {
    return FadeVolume(Ref<AudioSource>(source), targetVolume, duration);
}

FrameTask ComponentHelper::FadeVolume(Ref<AudioSource> source, float target, float duration) {
    if (!source || source->Volume() == target) {
        co_return;
    }
    const float start = source->Volume();
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::UnscaledDeltaTime();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        source->SetVolume(start + (target - start) * t);
        co_await WaitForSecondsRealtime{0.05f};
        // The source may have been destroyed during the wait, so it is checked before the next
        // use.
        if (!source) {
            co_return;
        }
    }
    // Sets the exact target; with a duration of zero or less it is the only step.
    source->SetVolume(target);
}

std::string ComponentHelper::FormatSeconds(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    // Seconds are padded to two digits and minutes are not split into hours: 125 gives "2:05" and
    // 3600 gives "60:00".
    return fmt::format("{}:{}{:02}", minutes, rest < 0 ? "-" : "", std::abs(rest));
}

}  // namespace mm::game
