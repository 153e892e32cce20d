/*
 * Keeps a backdrop under the mouse and shows one of two sets, forest or cardboard, according to
 * the type of the first box still laid. LateUpdate picks the set and follows the mouse; show
 * switches the objects and gives the camera the set's fog colour.
 */
#include "game/run/StageBackdrop.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/labyrinth/LabyrinthBuilder.h"
#include "game/labyrinth/LabyrinthForrest.h"
#include "game/run/Player.h"
#include "game/run/RunCamera.h"
#include "game/run/RunController.h"

namespace mm::game {

namespace {

// The stage of the first box still laid; none when the run has laid none.
const LabyrinthBox* FirstBox(const RunController& run) {
    for (const Ref<LabyrinthBox>& box : run.Builder().LabyrinthBoxes()) {
        if (box) {
            return box.Get();
        }
    }
    return nullptr;
}

}  // namespace

void StageBackdrop::Start() {
    // The height from the scene is kept, because LateUpdate takes just x and z from the mouse.
    _height = GetTransform().Position().y;
    show(false);
}

void StageBackdrop::LateUpdate() {
    const auto* run = GetComponentInParent<RunController>();
    if (run == nullptr) {
        return;
    }
    const LabyrinthBox* box = FirstBox(*run);
    // With no box laid the forest is shown; any box that is not a LabyrinthForrest brings the
    // cardboard.
    const bool cardboard = box != nullptr && dynamic_cast<const LabyrinthForrest*>(box) == nullptr;
    // Switches on a change alone, so the sets and the camera are not touched each frame.
    if (cardboard != _cardboard) {
        show(cardboard);
    }
    const Vector3 mouse = run->GetPlayer().GetTransform().Position();
    GetTransform().SetPosition({mouse.x, _height, mouse.z});
}

// The set's fog colour is the sky, so that the ground meets it at the horizon.
void StageBackdrop::show(bool cardboard) {
    _cardboard = cardboard;
    if (Forest) {
        Forest->SetActive(!cardboard);
    }
    if (Cardboard) {
        Cardboard->SetActive(cardboard);
    }
    const Ref<SceneObject>& shown = cardboard ? Cardboard : Forest;
    const auto* settings = shown ? shown->GetComponentInChildren<RenderSettings>(true) : nullptr;
    const auto* run = GetComponentInParent<RunController>();
    Camera* camera = run != nullptr ? run->GetRunCamera().GetCamera() : nullptr;
    if (settings != nullptr && camera != nullptr) {
        camera->SetBackgroundColor(settings->FogColor());
    }
}

}  // namespace mm::game
