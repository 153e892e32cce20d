#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/FrameTask.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace mm::game {

// Helpers on which most components lean: tasks with a remembered handle, scene loading, input
// waits, pausing, finding components in a scene, formatting.
class ComponentHelper {
public:
    // Starts `task` on `owner` and keeps its handle in `slot`. On a disabled or inactive owner
    // nothing starts, an error is logged and `slot` keeps its old value.
    static Component& StartFrameTask(Component& owner, FrameTask task, TaskHandle& slot);
    // Stops the task in `slot`, if any; the slot keeps the (now stale) handle.
    static Component& TryStopFrameTask(Component& owner, const TaskHandle& slot);
    static Component& RestartFrameTask(Component& owner, FrameTask task, TaskHandle& slot);

    // A task that waits once on the given wait and ends.
    template <class Wait>
    static FrameTask AsEnumerator(Wait wait) {
        co_await wait;
    }

    // Starts loading the scene in the background at low priority; the task ends when the load
    // is done.
    static FrameTask LoadSceneAsync(std::string scene);
    // Waits one frame, then ends on the first frame on which the condition holds.
    static FrameTask WaitForInput(std::function<bool()> condition);

    // Starts on `script` a task that waits for `animationName` to finish on layer `layerIndex`
    // of the animator of script's object, then calls `action` (when given). Without an animator
    // it throws std::logic_error "<object name> has no animator component".
    static void ExecuteOnAnimationFinish(Component& script, int layerIndex,
                                         std::string animationName, std::function<void()> action);
    // Waits for the end of the frame twice; then, at the end of each frame, ends once the layer
    // is not in a transition and no clip named `animationName` plays on it. Ends too when the
    // animator is destroyed.
    static FrameTask WaitForAnimationFinish(Animator& machine, int layerIndex,
                                            std::string animationName);

    // Whether `object` and every object from it up to `root` are set active. In a creation hook
    // this is what "active descendant" means: the children's hierarchy flags are set after the
    // creation hook of their parent.
    static bool IsActiveBelow(const SceneObject& object, const SceneObject& root);

    static void SetActive(Component& component, bool active);
    // Sets the button's object active or not, then shows its target graphic at rest: the tint of a
    // press or a highlight gives way to the normal colour at once.
    static void SetActive(Button& button, bool active);
    // Makes the button non-interactable when it is clicked, so that it acts once until something
    // makes it interactable again.
    static void OnClickNonInteractive(Button& button);
    // Fades the graphic's colour from its current one to `target` over `duration` seconds of
    // unscaled time (it runs while the game is paused), one step a frame starting one frame's
    // delta in; ends at the target, at once for a duration not above 0, early (at the target)
    // when the graphic is disabled, and without touching it when the graphic is destroyed.
    static FrameTask CrossFadeColor(Graphic& graphic, Color target, float duration);

    // Half the depth of the object's mesh along its local z axis, in world units: the bounds of
    // its mesh filter's mesh, or else its skinned mesh renderer's local bounds, times the z of
    // its lossy scale. Throws ApplicationError "No Mesh found on <object>" without either.
    static float GetLocalExtentOnZ(const SceneObject& object);

    // Stops the game clock; Unpause gives back the time scale that Pause found, so a pause
    // during slow motion resumes slow motion. The running engine keeps what Pause found.
    static void Pause();
    static void Unpause();
    static void Quit();
    // Sends the game to the background (minimises the window on the desktop).
    static void MoveToBack();

    // Fades the source's volume to `targetVolume`: each step adds one frame's unscaled delta to
    // the elapsed time and then waits 0.05 s of real time, so the fade lasts duration × 0.05 /
    // frame time on the wall clock (longer than `duration` at more than 20 frames a second).
    // Ends at once, touching nothing, when the volume already is the target; ends early when the
    // source is destroyed.
    static FrameTask SetVolume(AudioSource& source, float targetVolume, float duration);

    // The components of type T under the scene's roots, root by root in the scene's order, each
    // in the engine's child search order. T may be an interface.
    template <class T>
    static std::vector<T*> GetComponentsInScene(const Scene& scene, bool includeInactive) {
        std::vector<T*> found;
        for (const SceneObject* root : scene.GetRootObjects()) {
            auto own = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), own.begin(), own.end());
        }
        return found;
    }

    // "{0:0}:{1:00}" of the minutes and seconds, both truncated toward zero: 65 gives "1:05",
    // -65 gives "-1:-05".
    static std::string FormatSeconds(int seconds);

private:
    static FrameTask WaitForLoad(std::shared_ptr<AsyncOperation> operation);
    static FrameTask FadeVolume(Ref<AudioSource> source, float target, float duration);
    static FrameTask FadeColor(Ref<Graphic> graphic, Color target, float duration);
    static FrameTask WaitWhilePlaying(Ref<Animator> machine, int layerIndex,
                                      std::string animationName);
    static FrameTask RunOnAnimationFinish(Ref<Animator> machine, int layerIndex,
                                          std::string animationName, std::function<void()> action);
    static bool IsPlaying(const Animator& machine, int layerIndex,
                          const std::string& animationName);
};

}  // namespace mm::game
