#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistration.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/effects/BlinkingBase.h"
#include "game/effects/EffectsRegistration.h"
#include "game/effects/SimpleRotate.h"
#include "game/input/IInputImplementator.h"
#include "game/input/InputListener.h"
#include "game/run/Player.h"
#include "game/run/RunRegistration.h"

namespace mm {
namespace {

// The stone, the tallest of the low obstacles, lies with its centre at 0.23: about 0.46 high.
constexpr float LowObstacleTop = 0.46f;
// The highest coin on an extended obstacle floats 1.1 above a branch lying at 0.34.
constexpr float HighestCoinCentre = 1.44f;
// A swipe up, and an up key, give a jump pulse this long.
constexpr double SwipePulseSeconds = 0.11;

// The steering a player gives, as the swipe area hands it to the mouse.
class Steering final : public Component, public game::IInputImplementator {
public:
    bool Jump = false;
    float GetHorizontal() override { return 0; }
    bool GetJump() override { return Jump; }
};

// The committed mouse with its Player, on a long floor in a headless engine with physics and
// animation.
class MouseTemplateTest : public ::testing::Test {
protected:
    MouseTemplateTest() {
        RegisterRenderComponents(registry);
        RegisterPhysicsComponents(registry);
        RegisterAnimationComponents(registry);
        game::RegisterEffectsComponents(registry);
        game::RegisterRunComponents(registry);
        RegisterRenderAssets(assets);
        RegisterAnimationAssets(assets);
        JsonTemplate::RegisterLoader(assets, registry);
        runner.GetEngine().AddSystem(std::make_unique<AnimationSystem>(&registry));
        runner.GetEngine().AddSystem(std::make_unique<PhysicsSystem>());
        auto& floor = SceneObject::Create("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({2000, 1, 2000});
        steering = &SceneObject::Create("SwipeArea").AddComponent<Steering>();
        game::InputListener::ScanForControls(SceneManager::Current().ActiveScene());
        mouse = &Instantiate(*assets.Get<JsonTemplate>("Models/Mouse/Mouse"));
        player = mouse->GetComponent<game::Player>();
        body = mouse->GetComponent<Rigidbody>();
    }

    // Runs frames until the condition holds, keeping the highest body height seen.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        return runner.RunUntil(
            [&] {
                apex = std::max(apex, body->Position().y);
                return condition();
            },
            maxFrames);
    }

    void RunAt(float speed) {
        player->Speed = speed;
        runner.RunFor(6);  // the mouse's speed settles with a time constant under a second
    }

    bool Running() const {
        return mouse->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Move");
    }

    // Holds the jump input for `seconds`, then runs until the mouse is back on its feet.
    void Jump(double seconds) {
        apex = body->Position().y;
        steering->Jump = true;
        const double until = runner.Clock().Now() + seconds;
        ASSERT_TRUE(RunUntil([&] { return runner.Clock().Now() + 1e-9 >= until; }));
        steering->Jump = false;
        ASSERT_TRUE(RunUntil([&] { return !Running(); }));
        ASSERT_TRUE(RunUntil([&] { return Running(); }));
        runner.Step(10);
    }

    const CapsuleCollider& Capsule() const { return *mouse->GetComponent<CapsuleCollider>(); }

    HeadlessRunner runner;
    ComponentRegistry registry;
    AssetStore assets{MM_ASSETS};
    Steering* steering = nullptr;
    SceneObject* mouse = nullptr;
    game::Player* player = nullptr;
    Rigidbody* body = nullptr;
    float apex = 0;
};

TEST_F(MouseTemplateTest, HasTheBodyUnderItsArmatureAndTheEffectsSwitchedOff) {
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
    // Spinning about its own z axis, the ring circles the head.
    const Vector3 axis = dizzy->GetTransform().Rotation() * Vector3(0, 0, 1);
    EXPECT_NEAR(axis.y, 1, 1e-4f);
    const auto* shield = mouse->GetComponentInChildren<game::BlinkingBase>(true);
    ASSERT_NE(shield, nullptr);
    EXPECT_FALSE(shield->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(shield->Enabled());
    // The depth that sets how near a waypoint counts as reached is the body's, nose to rump.
    EXPECT_NEAR(player->LocalExtentOnZ() * 2, Capsule().Height(), 1e-3f);
}

TEST_F(MouseTemplateTest, RestsOnTheFloorWithItsFeet) {
    runner.RunFor(1);
    EXPECT_NEAR(body->Position().y, 0, 5e-3f);
    EXPECT_NEAR(Capsule().Center().y - Capsule().Radius(), 0, 1e-4f);
}

struct RunCase {
    float Speed;
    float UnitsPerSecond;
};

class MouseRunTest : public MouseTemplateTest, public ::testing::WithParamInterface<RunCase> {};

// Up to 3.5 the blend of idle, walk and run sets the pace; above it the animation plays faster.
// The floor's friction on the sliding body takes about 0.05 units a second off.
TEST_P(MouseRunTest, RootMotionCarriesTheBodyForwardAtTheBlendedSpeed) {
    const RunCase run = GetParam();
    RunAt(run.Speed);
    const Vector3 from = body->Position();
    runner.RunFor(2);
    const Vector3 travelled = body->Position() - from;
    EXPECT_NEAR(-travelled.z / 2, run.UnitsPerSecond, 0.07f);
    EXPECT_NEAR(travelled.x, 0, 1e-3f);
    EXPECT_NEAR(body->Position().y, 0, 5e-3f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, MouseRunTest,
                         ::testing::Values(RunCase{0, 0}, RunCase{1, 1}, RunCase{2.5f, 2.5f},
                                           RunCase{3.5f, 3.5f}, RunCase{4.1f, 4.1f}));

// A swipe's pulse ends early in the jump, which the mouse then cuts short: that hop still
// clears the low obstacles. Hops at the slowest and the fastest pace land on the floor, one
// after another.
TEST_F(MouseTemplateTest, ASwipeJumpClearsTheLowObstaclesAndLands) {
    for (const float speed : {2.5f, 3.5f, 4.1f}) {
        RunAt(speed);
        for (int hop = 0; hop < 3; ++hop) {
            const float fromZ = body->Position().z;
            Jump(SwipePulseSeconds);
            EXPECT_GT(apex + Capsule().Center().y - Capsule().Radius(), LowObstacleTop)
                << "speed " << speed;
            EXPECT_LT(apex + Capsule().Center().y + Capsule().Radius(), HighestCoinCentre + 0.5f)
                << "a hop is not the full jump";
            EXPECT_NEAR(body->Position().y, 0, 5e-3f) << "speed " << speed << ", hop " << hop;
            EXPECT_LT(body->Position().z, fromZ - 1) << "it keeps running";
        }
    }
}

// Held longer, the jump runs its full height: up to a coin on top of an extended obstacle.
TEST_F(MouseTemplateTest, AFullJumpReachesTheHighestCoinAndLands) {
    RunAt(3.5f);
    Jump(0.6);
    EXPECT_GE(apex + Capsule().Center().y + Capsule().Radius(), HighestCoinCentre);
    EXPECT_NEAR(body->Position().y, 0, 5e-3f);
}

}  // namespace
}  // namespace mm
