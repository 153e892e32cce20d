#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/helpers/SceneSingleton.h"

namespace mm::game {

// Marks the camera that draws the interface: every canvas of a newly loaded scene is drawn by
// it. The camera outlives its scene here until the next UiCamera replaces it; once it is
// destroyed it reads as none. A copy that finds a surviving UiCamera removes itself and leaves
// the camera as it is.
class UiCamera final : public SceneSingleton<UiCamera> {
public:
    static mm::Camera* Camera();

    // Gives every canvas of the scene, inactive ones included, the interface camera. Without
    // one the canvases keep their own.
    static void ScanForCanvases(const Scene& scene);

protected:
    void Awake() override;
};

}  // namespace mm::game
