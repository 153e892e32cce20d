/*
 * Keeps the interface camera in state held by the engine rather than by the component, so Camera()
 * needs no instance. Awake stores the camera there, and ScanForCanvases hands it to the canvases
 * of a scene.
 */
#include "game/input/UiCamera.h"

#include "engine/loop/Engine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {

namespace {

struct CameraState {
    Ref<mm::Camera> Camera;
};

}  // namespace

mm::Camera* UiCamera::Camera() {
    return Engine::ReadLocal<CameraState>().Camera.Get();
}

void UiCamera::ScanForCanvases(const Scene& scene) {
    mm::Camera* camera = Camera();
    if (camera == nullptr) {
        return;
    }
    for (Canvas* canvas : ComponentHelper::GetComponentsInScene<Canvas>(scene, true)) {
        if (canvas->WorldCamera() != camera) {
            canvas->SetWorldCamera(camera);
        }
    }
}

void UiCamera::Awake() {
    // The base runs first, because the test below depends on what Instance() refers to afterwards.
    SceneSingleton::Awake();
    // A copy that removes itself must not take the place of the camera that stays.
    if (&Instance() == this && Enabled() && GetSceneObject().ActiveInHierarchy()) {
        Engine::Current().Local<CameraState>().Camera = GetComponent<mm::Camera>();
    }
}

}  // namespace mm::game
