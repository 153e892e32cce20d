/*
 * Fills a component registry with the preview scenes' components, each under a text name with the
 * settings a scene may give it. A setting pairs a name and a value type with a captureless
 * function that writes the value into the component. The functions only store what they are given;
 * the components act on it later in their own Start and Update. The names are the contract with
 * the scene files, so renaming one here means renaming it there too.
 */
#include "game/preview/PreviewRegistration.h"

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/preview/ActionBarPreview.h"
#include "game/preview/DemoOverlay.h"
#include "game/preview/DemoTapSound.h"
#include "game/preview/FollowCamera.h"
#include "game/preview/LabyrinthPreview.h"
#include "game/preview/MousePreviewDirector.h"
#include "game/preview/Spinner.h"
#include "game/preview/UiDemoController.h"
#include "game/run/Player.h"

namespace mm::game {

void RegisterPreviewComponents(ComponentRegistry& registry) {
    // A component whose setter is not called keeps its field's default, here 45 degrees per
    // second.
    registry.Add<Spinner>("Spinner").Setting<float>(
        "degreesPerSecond", [](Spinner& s, float degrees) { s.DegreesPerSecond = degrees; });
    registry.Add<DemoOverlay>("DemoOverlay");
    registry.Add<ActionBarPreview>("ActionBarPreview");
    // Unlike the setters that store a Ref, this one resolves it at once and hands over what Get
    // returns at that moment.
    registry.Add<DemoTapSound>("DemoTapSound")
        .Setting<Ref<AudioSource>>(
            "source", [](DemoTapSound& t, Ref<AudioSource> source) { t.SetSource(source.Get()); });
    // UiDemoController::Start hooks up the buttons and copies the dialog reference once, so these
    // three have to be set before it runs.
    registry.Add<UiDemoController>("UiDemoController")
        .Setting<Ref<Button>>("counter",
                              [](UiDemoController& c, Ref<Button> button) { c.Counter = button; })
        .Setting<Ref<Animator>>(
            "dialog", [](UiDemoController& c, Ref<Animator> dialog) { c.Dialog = dialog; })
        .Setting<Ref<Button>>("close",
                              [](UiDemoController& c, Ref<Button> button) { c.Close = button; });
    registry.Add<MousePreviewDirector>("MousePreviewDirector")
        .Setting<Ref<Player>>("mouse",
                              [](MousePreviewDirector& d, Ref<Player> mouse) { d.Mouse = mouse; });
    registry.Add<FollowCamera>("FollowCamera")
        .Setting<Ref<Transform>>("target",
                                 [](FollowCamera& f, Ref<Transform> target) { f.Target = target; })
        .Setting<Vector3>("offset", [](FollowCamera& f, Vector3 offset) { f.Offset = offset; });
    // The name is stored as given, without a check here.
    registry.Add<LabyrinthPreview>("LabyrinthPreview")
        .Setting<std::string>(
            "milestone",
            [](LabyrinthPreview& p, std::string name) { p.MilestoneName = std::move(name); })
        .Setting<Ref<SceneObject>>(
            "forestLighting",
            [](LabyrinthPreview& p, Ref<SceneObject> lighting) { p.ForestLighting = lighting; })
        .Setting<Ref<SceneObject>>(
            "cardboardLighting",
            [](LabyrinthPreview& p, Ref<SceneObject> lighting) { p.CardboardLighting = lighting; })
        .Setting<std::vector<Ref<Camera>>>(
            "cameras", [](LabyrinthPreview& p, std::vector<Ref<Camera>> cameras) {
                p.Cameras = std::move(cameras);
            });
}

}  // namespace mm::game
