#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistration.h"
#include "engine/scene/AssetStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/scene/JsonTemplate.h"
#include "engine/scene/SceneObject.h"
#include "game/effects/AnimationNames.h"
#include "game/effects/BlinkingBase.h"
#include "game/effects/EffectsRegistration.h"
#include "game/effects/SimpleRotate.h"

namespace mm {
namespace {

// The stone, the tallest of the low obstacles, lies with its centre at 0.23: about 0.46 high.
constexpr float LowObstacleTop = 0.46f;
// The highest coin on an extended obstacle floats 1.1 above a branch lying at 0.34.
constexpr float HighestCoinCentre = 1.44f;
constexpr float BaseSpeedLimit = 3.5f;

// The committed mouse in a headless engine with physics and animation, facing `heading`.
class MouseTemplateTest : public ::testing::Test {
protected:
    MouseTemplateTest() {
        RegisterRenderComponents(registry);
        RegisterPhysicsComponents(registry);
        RegisterAnimationComponents(registry);
        game::RegisterEffectsComponents(registry);
        RegisterRenderAssets(assets);
        RegisterAnimationAssets(assets);
        JsonTemplate::RegisterLoader(assets, registry);
        runner.GetEngine().AddSystem(std::make_unique<AnimationSystem>(&registry));
        runner.GetEngine().AddSystem(std::make_unique<PhysicsSystem>());
    }

    SceneObject& Spawn(const Quaternion& heading = Quaternion::identity()) {
        mouse =
            &Instantiate(*assets.Get<JsonTemplate>("Models/Mouse/Mouse"), Vector3::zero(), heading);
        animator = mouse->GetComponent<Animator>();
        body = mouse->GetComponent<Rigidbody>();
        return *mouse;
    }

    AnimatorStateInfo State() const { return animator->GetCurrentAnimatorStateInfo(0); }
    bool InMove() const { return State().IsName("Move") && !animator->IsInTransition(0); }

    // Runs frames until the condition holds, keeping the highest body height seen.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        return runner.RunUntil(
            [&] {
                apex = std::max(apex, body->Position().y);
                return condition();
            },
            maxFrames);
    }

    // Jumps as the mouse does when the jump input ends early: once the jump start has run to
    // `cut` (below 0.4, the latest time the mouse cuts a jump short, by more than a step), fade
    // into the jump end at 0.8 minus the time reached.
    void Hop(float cut) {
        animator->SetBool(game::AnimationNames::Jump, true);
        ASSERT_TRUE(RunUntil([&] {
            return game::AnimationNames::IsJumpStart(State()) && !animator->IsInTransition(0) &&
                   State().NormalizedTime >= cut;
        }));
        animator->SetBool(game::AnimationNames::Jump, false);
        const float x = std::fmod(State().NormalizedTime, 1.0f);
        ASSERT_LT(x, 0.4f);
        animator->CrossFade(game::AnimationNames::JumpEnd, 0.1f, 0, 0.8f - x);
        ASSERT_TRUE(RunUntil([&] { return game::AnimationNames::IsJumpEnd(State()); }));
        ASSERT_TRUE(RunUntil([&] { return InMove(); }));
    }

    float ColliderBottom() const {
        const auto* capsule = mouse->GetComponent<CapsuleCollider>();
        return capsule->Center().y - capsule->Radius();
    }

    HeadlessRunner runner;
    ComponentRegistry registry;
    AssetStore assets{MM_ASSETS};
    SceneObject* mouse = nullptr;
    Animator* animator = nullptr;
    Rigidbody* body = nullptr;
    float apex = 0;
};

TEST_F(MouseTemplateTest, HasTheBodyUnderItsArmatureAndTheEffectsSwitchedOff) {
    Spawn();
    const Transform* armature = mouse->GetTransform().Find("Armature");
    ASSERT_NE(armature, nullptr);
    for (const char* part : {"Body", "Body/Head", "Body/Head/EarLeft", "Body/Head/EarRight",
                             "Body/Head/Eyes", "Body/Head/Nose", "Body/Head/Whiskers", "Body/Tail",
                             "Body/LegFrontLeft", "Body/LegBackRight"}) {
        const Transform* found = armature->Find(part);
        ASSERT_NE(found, nullptr) << part;
        EXPECT_NE(found->GetSceneObject().GetComponentInChildren<MeshRenderer>(), nullptr) << part;
    }
    const auto* dizzy = mouse->GetComponentInChildren<game::SimpleRotate>(true);
    ASSERT_NE(dizzy, nullptr);
    EXPECT_FALSE(dizzy->GetSceneObject().ActiveSelf());
    const auto* shield = mouse->GetComponentInChildren<game::BlinkingBase>(true);
    ASSERT_NE(shield, nullptr);
    EXPECT_FALSE(shield->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(shield->Enabled());
    // Walls stop a dynamic body; gravity would pull it down through the jump.
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_FALSE(body->UseGravity());
    EXPECT_GT(ColliderBottom(), 0.0f);
    // The measured depth is the body's, nose to rump.
    const Bounds& extent = mouse->GetComponent<MeshFilter>()->SharedMesh()->LocalBounds();
    EXPECT_NEAR(extent.size().z, mouse->GetComponent<CapsuleCollider>()->Height(), 1e-3f);
}

struct RunCase {
    float Speed;
    float Playback;
    float UnitsPerSecond;
};

class MouseRunTest : public MouseTemplateTest, public ::testing::WithParamInterface<RunCase> {};

// Below the limit the blend sets the pace; above it the animation plays faster.
TEST_P(MouseRunTest, RootMotionCarriesTheBodyForwardAtTheBlendedSpeed) {
    const RunCase run = GetParam();
    const Quaternion heading = Quaternion::Euler(0, 90, 0);
    Spawn(heading);
    animator->SetFloat(game::AnimationNames::Speed, run.Speed);
    animator->SetSpeed(run.Playback);
    runner.Step(30);
    const Vector3 from = body->Position();
    runner.Step(120);  // two seconds
    const Vector3 travelled = body->Position() - from;
    const Vector3 facing = heading * Vector3(0, 0, -1);
    EXPECT_NEAR(Vector3::Dot(travelled, facing) / 2, run.UnitsPerSecond, 0.02f);
    EXPECT_NEAR((travelled - facing * Vector3::Dot(travelled, facing)).magnitude(), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, MouseRunTest,
                         ::testing::Values(RunCase{0, 1, 0}, RunCase{1, 1, 1},
                                           RunCase{2.5f, 1, 2.5f}, RunCase{3.5f, 1, 3.5f},
                                           RunCase{3.5f, 4.1f / 3.5f, 4.1f}));

TEST_F(MouseTemplateTest, AFullJumpReachesTheHighestCoinAndLands) {
    Spawn();
    animator->SetFloat(game::AnimationNames::Speed, BaseSpeedLimit);
    runner.Step(10);
    const float startZ = body->Position().z;
    animator->SetBool(game::AnimationNames::Jump, true);
    ASSERT_TRUE(RunUntil([&] { return game::AnimationNames::IsJumpEnd(State()); }));
    animator->SetBool(game::AnimationNames::Jump, false);
    ASSERT_TRUE(RunUntil([&] { return InMove(); }));
    const auto* capsule = mouse->GetComponent<CapsuleCollider>();
    EXPECT_GE(apex + capsule->Center().y + capsule->Radius(), HighestCoinCentre);
    EXPECT_NEAR(body->Position().y, 0, 1e-3f);
    // Still running forward all the way.
    EXPECT_LT(body->Position().z, startZ - 5);
}

struct HopCase {
    float Cut;
    float Playback;
};

class MouseHopTest : public MouseTemplateTest, public ::testing::WithParamInterface<HopCase> {};

// Jumps cut short at any point of their window and at any playback speed land where they took
// off, so that many of them in a run never lift the mouse off the floor or sink it into it.
TEST_P(MouseHopTest, AJumpCutShortClearsTheLowObstaclesAndLandsOnTheFloor) {
    const HopCase hop = GetParam();
    Spawn();
    animator->SetFloat(game::AnimationNames::Speed, BaseSpeedLimit);
    animator->SetSpeed(hop.Playback);
    runner.Step(10);
    for (int i = 0; i < 5; ++i) {
        Hop(hop.Cut);
        EXPECT_GT(apex + ColliderBottom(), LowObstacleTop);
        EXPECT_NEAR(body->Position().y, 0, 1e-3f) << "after hop " << i + 1;
        apex = 0;
        runner.Step(5);
    }
}

INSTANTIATE_TEST_SUITE_P(CutsAndSpeeds, MouseHopTest,
                         ::testing::Values(HopCase{0.26f, 1}, HopCase{0.32f, 1}, HopCase{0.37f, 1},
                                           HopCase{0.26f, 2.5f / 3.5f}, HopCase{0.37f, 2.5f / 3.5f},
                                           HopCase{0.3f, 4.1f / 3.5f}));

}  // namespace
}  // namespace mm
