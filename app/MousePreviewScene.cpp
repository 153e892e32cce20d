/*
 * Builds a scene in which the mouse runs down a floor by a timetable instead of a player's hand.
 * The director advances a clock, applies each table entry as the clock passes it, and is at the
 * same time the input source whose jump answer follows from the last entry that jumped. The camera
 * component follows the mouse along the floor. Everything is created in code except the mouse,
 * which comes from its template.
 */
#include "app/MousePreviewScene.h"

#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/core/Matrix4x4.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/input/IInputImplementator.h"
#include "game/input/InputListener.h"
#include "game/run/Player.h"

namespace mm::app {

namespace {

constexpr Color Sky{0.62f, 0.78f, 0.92f};
constexpr float FloorLength = 90.0f;
constexpr float FloorWidth = 2.0f;
constexpr float TileLength = 1.0f;
// Where the run camera sits relative to the mouse.
const Vector3 CameraOffset{0, 1.7f, 3.2f};
// Seconds a short jump input is held; the long one in the table lasts 0.6.
constexpr float SwipePulse = 0.11f;

// One moment of the loop: from `At` seconds on, the mouse runs at `Speed`; a jump input of
// `Jump` seconds starts there; dizziness and the shield switch as given.
struct Beat {
    float At;
    float Speed;
    float Jump = 0;
    bool Dizzy = false;
    float Shield = 0;
};

// Speed and dizziness are set by each entry that plays, so a field left out ends the dizziness:
// the one from 11.0 stops at 13.0. A zero jump or shield means no new one and leaves a running one
// alone, so the shield begun at 13.5 for 5 seconds is not cut by the entry at 16.0.
const Beat Beats[] = {
    {0.0f, 0},
    {1.5f, 1.5f},
    {4.0f, 3.5f},
    {5.5f, 3.5f, SwipePulse},
    {7.0f, 3.5f, SwipePulse},
    {8.5f, 3.5f, 0.6f},
    {11.0f, 3.5f, 0, true},
    {13.0f, 4.1f},
    {13.5f, 4.1f, 0, false, 5},
    {16.0f, 4.1f, SwipePulse},
};
// Must lie beyond the last entry: the frame that reaches it starts over without playing any.
constexpr float LoopSeconds = 19.0f;

// Plays the loop on the mouse; it is also the steering the mouse reads.
class PreviewDirector final : public Component, public game::IInputImplementator {
public:
    Ref<game::Player> Mouse;

    float GetHorizontal() override { return 0; }
    // Held rather than pressed once: a short jump noticed at 5.51 answers true until the clock
    // reaches 5.62.
    bool GetJump() override { return _time < _jumpUntil; }

protected:
    void Update() override {
        game::Player* mouse = Mouse.Get();
        if (mouse == nullptr) {
            return;
        }
        const float previous = _time;
        _time += Time::DeltaTime();
        if (_time >= LoopSeconds) {
            mouse->ResetPlayer();
            _time = 0;
            // Without this an end time left from the old loop, such as 16.11, would lie ahead of
            // the restarted clock and hold the jump down.
            _jumpUntil = 0;
            return;
        }
        for (const Beat& beat : Beats) {
            // Open at the start and closed at the end, so an entry is not played twice in a loop.
            // A long frame may pass several: from 12.9 to 13.6 both 13.0 and 13.5 play, in table
            // order, and the later one's speed and dizziness remain.
            if (beat.At > previous && beat.At <= _time) {
                Play(beat, *mouse);
            }
        }
    }

private:
    void Play(const Beat& beat, game::Player& mouse) {
        mouse.Speed = beat.Speed;
        if (beat.Jump > 0) {
            // Counted from the clock, not from the entry's time, so a late frame does not shorten
            // the input.
            _jumpUntil = _time + beat.Jump;
        }
        mouse.SetDizzy(beat.Dizzy);
        if (beat.Shield > 0) {
            mouse.Invincible().ActiveFor(beat.Shield);
        }
    }

    float _time = 0;
    float _jumpUntil = 0;
};

// Keeps the camera behind and above the mouse.
class FollowCamera final : public Component {
public:
    Ref<Transform> Target;

protected:
    void LateUpdate() override {
        if (const Transform* target = Target.Get()) {
            // Only z is taken from the mouse. Height and sideways place stay fixed, so a jump
            // shows as the mouse rising in the picture rather than the view rising with it.
            GetTransform().SetPosition(Vector3(0, 0, target->Position().z) + CameraOffset);
        }
    }
};

std::shared_ptr<Material> MakeMaterial(const Color& colour) {
    auto material = std::make_shared<Material>("Standard");
    material->SetColor(colour);
    return material;
}

SceneObject& AddMesh(const char* name, Mesh mesh, const Color& colour) {
    SceneObject& object = SceneObject::Create(name);
    object.AddComponent<MeshFilter>().SetSharedMesh(std::make_shared<const Mesh>(std::move(mesh)));
    object.AddComponent<MeshRenderer>().SetSharedMaterial(MakeMaterial(colour));
    return object;
}

// Tiles of two colours, so that the running shows, and low kerbs along the sides.
void AddFloor() {
    // The tiles are gathered into one mesh per colour and the kerbs into a third, so the floor
    // takes three objects rather than one for each piece.
    MeshBuilder tiles[2];
    MeshBuilder kerbs;
    const Mesh box = MeshPrimitives::Box();
    for (int i = 0; static_cast<float>(i) * TileLength < FloorLength; ++i) {
        // The floor runs from just behind the mouse's start towards negative z, the way the camera
        // looks: 90 tiles, with centres from 4 down to -85.
        const float z = 4 - static_cast<float>(i) * TileLength;
        tiles[i % 2].Add(box, Matrix4x4::TRS({0, -0.05f, z}, Quaternion::identity(),
                                             {FloorWidth, 0.1f, TileLength}));
        for (const float side : {-1.0f, 1.0f}) {
            kerbs.Add(box, Matrix4x4::TRS({side * (FloorWidth / 2 + 0.1f), 0.1f, z},
                                          Quaternion::identity(), {0.2f, 0.2f, TileLength * 0.9f}));
        }
    }
    AddMesh("Tiles Light", tiles[0].Build("Tiles Light"), {0.78f, 0.7f, 0.55f});
    AddMesh("Tiles Dark", tiles[1].Build("Tiles Dark"), {0.62f, 0.53f, 0.4f});
    AddMesh("Kerbs", kerbs.Build("Kerbs"), {0.35f, 0.5f, 0.3f});
    SceneObject& ground = SceneObject::Create("Ground");
    // One collider carries the whole floor. Its centre at -0.5 and height of 1 put its top at y 0,
    // and along z it reaches from 9 to -91, past the tiles at both ends.
    ground.GetTransform().SetPosition({0, -0.5f, 4 - FloorLength / 2});
    ground.AddComponent<BoxCollider>().SetSize({40, 1, FloorLength + 10});
}

void AddLightAndFog() {
    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetRotation(Quaternion::Euler(50, -30, 0));
    auto& light = sun.AddComponent<Light>();
    light.SetColor({1.0f, 0.97f, 0.88f});
    light.SetIntensity(1.05f);
    auto& settings = SceneObject::Create("Render Settings").AddComponent<RenderSettings>();
    settings.SetAmbientLight({0.42f, 0.45f, 0.5f});
    settings.SetFog(true);
    settings.SetFogMode(FogMode::Exponential);
    settings.SetFogDensity(0.03f);
    // The same colour as the camera's background, so the far end of the floor fades into the sky
    // instead of ending in an edge.
    settings.SetFogColor(Sky);
}

void BuildPreview(Scene& scene, AssetStore& assets) {
    AddLightAndFog();
    AddFloor();
    auto& director = SceneObject::Create("Director").AddComponent<PreviewDirector>();
    SceneObject& mouse = Instantiate(*assets.Get<JsonTemplate>("Models/Mouse/Mouse"));
    director.Mouse = Ref<game::Player>(mouse.GetComponent<game::Player>());
    SceneObject& view = SceneObject::Create("Run Camera");
    // Where FollowCamera would put the view for a mouse at z 0.
    view.GetTransform().SetPositionAndRotation(CameraOffset, Quaternion::Euler(14, 180, 0));
    auto& camera = view.AddComponent<Camera>();
    camera.SetFieldOfView(65.0f);
    camera.SetBackgroundColor(Sky);
    camera.SetFarClipPlane(120.0f);
    view.AddComponent<FollowCamera>().Target = Ref<Transform>(&mouse.GetTransform());
    // Last, since the director is the input implementator of this scene and has to exist before
    // the scene is searched for controls.
    game::InputListener::ScanForControls(scene);
    game::InputListener::EnableKeys();
}

}  // namespace

void RegisterMousePreviewScene(SceneManager& scenes, AssetStore& assets) {
    // Runs at each load of the scene. The store is captured by reference and must outlive the
    // scene manager's use of this function.
    scenes.RegisterScene("MousePreview", [&assets](Scene& scene) { BuildPreview(scene, assets); });
}

}  // namespace mm::app
