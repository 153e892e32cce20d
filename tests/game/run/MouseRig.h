/*
 * Builds the surroundings the mouse's tests run in: an engine without a window, steering that a
 * test sets through plain fields, and a complete mouse. The constructor adds the systems and
 * registers the steering with the input listener; MakeMouse then assembles a mouse in the active
 * scene. A test changes the steering and steps the runner at 50 steps a second to see the effect.
 * Console logging is off for as long as the rig lives.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/loop/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/effects/RendererBlinking.h"
#include "game/effects/SimpleRotate.h"
#include "game/input/IInputImplementator.h"
#include "game/input/InputListener.h"
#include "game/run/Player.h"
#include "tests/support/MouseController.h"

namespace mm::test {

// The steering a test gives the mouse, read like the swipe area's.
class ScriptedSteering final : public Component, public game::IInputImplementator {
public:
    // Both values stay as set until the test changes them, so one assignment acts like a finger
    // held down over many steps.
    float Horizontal = 0;
    bool Jump = false;
    float GetHorizontal() override { return Horizontal; }
    bool GetJump() override { return Jump; }
};

// A headless engine with animation and physics, scripted steering, and a mouse built as its
// template describes it: body mesh 1 deep, no gravity, dynamic capsule, animator, "Armature", the
// dizzy effect and the shield.
class MouseRig {
public:
    // Without physics the mouse's contacts are only those a test hands over.
    explicit MouseRig(bool physics = true) {
        Log::SetConsoleEnabled(false);
        runner.GetEngine().AddSystem(std::make_unique<AnimationSystem>());
        if (physics) {
            runner.GetEngine().AddSystem(std::make_unique<PhysicsSystem>());
        }
        steering = &SceneObject::Create("SwipeArea").AddComponent<ScriptedSteering>();
        // The scan goes through the active scene, so the steering object has to be in it by now.
        game::InputListener::ScanForControls(SceneManager::Current().ActiveScene());
    }
    ~MouseRig() {
        // The time scale and the console switch are global and outlast the rig, so they are put
        // back for the next test.
        Time::SetTimeScale(1);
        Log::SetConsoleEnabled(true);
    }

    game::Player& MakeMouse(Transform* parent = nullptr) {
        auto& root = SceneObject::Create("Mouse", parent);
        // The root stays inactive while it is assembled and is switched on once at the end, when
        // the children and components that the player works with are there.
        root.SetActive(false);
        auto& mesh = root.AddComponent<MeshFilter>();
        mesh.SetSharedMesh(std::make_shared<Mesh>(MeshPrimitives::Box()));
        auto& body = root.AddComponent<Rigidbody>();
        body.SetConstraints(RigidbodyConstraints::FreezeRotation);
        // Without gravity the mouse needs no floor, and with its rotation frozen a contact cannot
        // topple it.
        body.SetUseGravity(false);
        auto& capsule = root.AddComponent<CapsuleCollider>();
        capsule.SetDirection(CapsuleCollider::Axis::Z);
        capsule.SetCenter({0, 0.5f, 0});
        root.AddComponent<Animator>().SetController(MouseController());
        auto& armature = SceneObject::Create("Armature", &root.GetTransform());
        // The tests measure the shaking of the armature from this resting height of 0.1, so the
        // two have to change together.
        armature.GetTransform().SetLocalPosition({0, 0.1f, 0});
        auto& dizzy = SceneObject::Create("Dizzy", &root.GetTransform());
        dizzy.AddComponent<game::SimpleRotate>();
        // The dizzy effect and the shield start switched off; the player shows them when they are
        // needed.
        dizzy.SetActive(false);
        auto& shield = SceneObject::Create("Shield", &root.GetTransform());
        shield.AddComponent<MeshRenderer>();
        shield.AddComponent<game::RendererBlinking<>>();
        shield.SetActive(false);
        auto& player = root.AddComponent<game::Player>();
        root.SetActive(true);
        return player;
    }

    HeadlessRunner runner{1.0 / 50};
    // The scene owns the component; this is only a handle for the tests.
    ScriptedSteering* steering = nullptr;
};

}  // namespace mm::test
