/*
 * Runs the mouse without steering through a box with corners and fails if it gets stuck. The
 * fixture registers the components and loaders, adds animation and physics, and instantiates the
 * box, the mouse and a tracking camera. A visitor handed to the box's collidables turns contacts
 * into steering: walls lock the mouse to their path, and containers turn the camera and the
 * heading. The test then steps the engine in windows of frames until the mouse nears the far end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderRegistration.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/collidables/Collidable.h"
#include "game/collidables/ICollisionVisitor.h"
#include "game/effects/EffectsRegistration.h"
#include "game/input/IInputImplementator.h"
#include "game/input/InputListener.h"
#include "game/labyrinth/Container.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/labyrinth/LabyrinthRegistration.h"
#include "game/run/Player.h"
#include "game/run/RunCamera.h"
#include "game/run/RunRegistration.h"

namespace mm {
namespace {

// No hands on the controls.
class NoSteering final : public Component, public game::IInputImplementator {
public:
    // Zero and false on every query leave the walls and containers as the only things that change
    // the mouse's course.
    float GetHorizontal() override { return 0; }
    bool GetJump() override { return false; }
};

// What the run makes of the mouse's contacts with a box: a wall leads the mouse along its
// path, and a container of another heading turns the camera and the mouse's heading.
class CornerVisitor final : public game::ICollisionVisitor {
public:
    // Keeps references, so the mouse and the camera must outlive any frame in which the visitor
    // can be called.
    CornerVisitor(game::Player& mouse, game::RunCamera& camera) : _mouse(mouse), _camera(camera) {}

    void Visit(const Collision& collision, game::LabyrinthBox& box) override {
        // A collision can be reported without contact points, and then there is nothing to lock
        // the path to.
        if (collision.ContactCount() > 0) {
            _mouse.LockToPath(box, collision);
        }
    }
    void Trigger(Collider& other, game::Container& container) override {
        // Only the mouse uses up a container's one report.
        if (other.GetSceneObject().GetComponentInParent<game::Player>(true) != &_mouse) {
            // Another collider got here first. Clearing the flag lets the container report again
            // when the mouse itself arrives.
            container.SetTriggered(false);
            return;
        }
        // The camera turns towards the container's heading and hands back a rotation, which is
        // applied to the mouse's own so that both turn together.
        _mouse.Rotation =
            _mouse.Rotation * _camera.RotateAround(container.GetTransform().Rotation());
    }
    void Visit(const Collision&, game::Obstacle&) override {}
    void Visit(const Collision&, game::MouseTrapHammerBehavior&) override {}
    void Trigger(Collider&, game::LabyrinthBox&) override {}
    void Trigger(Collider&, game::CoinBehavior&) override {}
    void Trigger(Collider&, game::MouseTrap&) override {}

private:
    game::Player& _mouse;
    game::RunCamera& _camera;
};

// The committed mouse running unsteered through one committed box with corners, with physics
// and animation.
class CornerTest : public ::testing::TestWithParam<const char*> {
protected:
    static constexpr float Speed = 2.875f;

    // The order matters: component types and loaders are registered before a template is asked
    // for, and the box comes before the mouse, whose start is worked out from the box's length.
    CornerTest() {
        RegisterRenderComponents(_registry);
        RegisterPhysicsComponents(_registry);
        RegisterAnimationComponents(_registry);
        game::RegisterEffectsComponents(_registry);
        game::RegisterLabyrinthComponents(_registry);
        game::RegisterRunComponents(_registry);
        RegisterRenderAssets(_assets);
        RegisterAnimationAssets(_assets);
        JsonTemplate::RegisterLoader(_assets, _registry);
        runner.GetEngine().AddSystem(std::make_unique<AnimationSystem>(&_registry));
        runner.GetEngine().AddSystem(std::make_unique<PhysicsSystem>());
        // The control must be in the scene before the scan on the next line looks for it.
        SceneObject::Create("SwipeArea").AddComponent<NoSteering>();
        game::InputListener::ScanForControls(SceneManager::Current().ActiveScene());

        SceneObject& boxObject = Instantiate(*Template(GetParam()));
        length = boxObject.GetComponent<game::LabyrinthBox>()->LocalLengthOnZ();
        mouse = Instantiate(*Template("Models/Mouse/Mouse")).GetComponent<game::Player>();
        // Starts one unit inside the end at positive z, since the run goes towards negative z. For
        // a box 10 long that is z = 4.
        mouse->GetTransform().SetPosition({0, 0, length * 0.5f - 1.0f});
        mouse->Speed = Speed;
        SceneObject& cameraObject = SceneObject::Create("Camera");
        // Two units above the mouse and three behind it, as the run heads towards negative z.
        cameraObject.GetTransform().SetPosition(mouse->GetTransform().Position() +
                                                Vector3(0, 2, 3));
        auto& camera = cameraObject.AddComponent<game::RunCamera>();
        camera.Track(*mouse, false);
        _visitor = std::make_unique<CornerVisitor>(*mouse, camera);
        // Each collidable gets a bare pointer to the same visitor, which the fixture owns for as
        // long as the test runs.
        for (game::Collidable* collidable : boxObject.GetComponentsInChildren<game::Collidable>()) {
            collidable->Accept(_visitor.get());
        }
    }

    std::shared_ptr<const JsonTemplate> Template(const std::string& name) {
        auto found = _assets.Get<JsonTemplate>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    Vector3 MousePosition() const { return mouse->GetTransform().Position(); }

    HeadlessRunner runner;
    float length = 0;
    game::Player* mouse = nullptr;

private:
    ComponentRegistry _registry;
    AssetStore _assets{MM_ASSETS};
    std::unique_ptr<CornerVisitor> _visitor;
};

// Corners may slow the mouse down, but never hold it.
TEST_P(CornerTest, TheMouseRunsUnsteeredRoundEveryCornerToTheEnd) {
    // Progress is judged over 120 frames at a time, so a brief stop at a corner is allowed and
    // only a lasting one fails.
    constexpr int WindowFrames = 120;
    constexpr float LeastProgress = 1.0f;
    // The mirror of the start: for a box 10 long the run is over once z drops below -4.
    const float exit = -length * 0.5f + 1.0f;
    const auto out = [&] { return MousePosition().z < exit; };
    // The loop has no limit of its own. It ends when the exit is reached or when the check below
    // fails and leaves the test, so a held mouse cannot keep it running.
    while (true) {
        const Vector3 before = MousePosition();
        if (runner.RunUntil(out, WindowFrames)) {
            break;
        }
        // Measures the straight line between the two ends of a window in any direction, because
        // around a corner the mouse may move sideways and gain little in z.
        ASSERT_GT(Vector3::Distance(before, MousePosition()), LeastProgress)
            << "the mouse is held at " << MousePosition();
    }
}

// Each name is a template path that the fixture loads through GetParam, so a further box with
// corners needs just its path here.
INSTANTIATE_TEST_SUITE_P(EveryBoxWithCorners, CornerTest,
                         ::testing::Values("Models/LabyrinthObjects/Forrest_0a_1",
                                           "Models/LabyrinthObjects/Forrest_0a_2",
                                           "Models/LabyrinthObjects/Forrest_1a_1",
                                           "Models/LabyrinthObjects/Forrest_1a_2",
                                           "Models/LabyrinthObjects/Forrest_2a_1",
                                           "Models/LabyrinthObjects/Forrest_2a_2",
                                           "Models/LabyrinthObjects/Box_1a_1",
                                           "Models/LabyrinthObjects/Box_1a_2",
                                           "Models/LabyrinthObjects/Box_1b",
                                           "Models/LabyrinthObjects/Box_1c"));

}  // namespace
}  // namespace mm
