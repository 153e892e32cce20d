#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/PhysicsWorld.h"

namespace mm::bench {
namespace {

using test::AddBox;
using test::AddWeightlessBody;

constexpr int FloorWidth = 20;
constexpr int FloorLength = 25;  // 20 x 25 = 500 static boxes
constexpr int TriggerCount = 50;
constexpr float Speed = 5.0f;

// A mouse-like capsule running over a floor of 500 boxes through 50 triggers, back to the start
// at the end of the floor. One iteration is one physics step with its contact reports.
void BM_PhysicsStep(benchmark::State& state) {
    HeadlessRunner runner(0.02);
    auto& physics = runner.GetEngine().AddSystem(std::make_unique<PhysicsSystem>());
    for (int x = 0; x < FloorWidth; ++x) {
        for (int z = 0; z < FloorLength; ++z) {
            AddBox("Floor", {x - FloorWidth / 2.0f, -0.5f, static_cast<float>(z)}, {1, 1, 1},
                   false);
        }
    }
    for (int i = 0; i < TriggerCount; ++i) {
        AddBox("Trigger", {0, 1, i * 0.5f}, {2, 2, 0.1f}, true);
    }
    auto& mouse = SceneObject::Create("Mouse");
    mouse.GetTransform().SetPosition({0, 1, 0});
    auto& body = mouse.AddComponent<Rigidbody>();
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    mouse.AddComponent<CapsuleCollider>().SetRadius(0.3f);
    runner.Step(10);  // joined and settled

    const std::uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        if (body.Position().z > FloorLength - 1.0f) {
            mouse.GetTransform().SetPosition({0, 1, 0});
        }
        body.SetVelocity({0, body.Velocity().y, Speed});
        physics.FixedStep();
    }
    state.counters["allocations/step"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - allocationsBefore),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

constexpr int ContainerCount = 8;
constexpr int CoinsPerContainer = 20;
constexpr float ContainerLength = 4.4f;

// The labyrinth's trigger traffic without the mouse: a kinematic box of walls and a floor, eight
// container triggers along it on kinematic bodies, and 160 coin triggers on kinematic bodies
// inside them that bob every step. Every coin overlaps its container and the floor all the
// time. One iteration is one physics step.
void BM_PhysicsCoinsInContainers(benchmark::State& state) {
    HeadlessRunner runner(0.02);
    auto& physics = runner.GetEngine().AddSystem(std::make_unique<PhysicsSystem>());
    auto& labyrinthBox = SceneObject::Create("Box");
    AddWeightlessBody(labyrinthBox, true);
    const float length = ContainerCount * ContainerLength;
    AddBox("Floor", {0, -0.25f, length / 2}, {25, 0.5f, length + 2}, false)
        .GetTransform()
        .SetParent(&labyrinthBox.GetTransform());
    for (int side = -1; side <= 1; side += 2) {
        AddBox("Wall", {side * 1.15f, 1.15f, length / 2}, {0.3f, 2.3f, length}, false)
            .GetTransform()
            .SetParent(&labyrinthBox.GetTransform());
    }
    std::vector<Transform*> coins;
    for (int c = 0; c < ContainerCount; ++c) {
        const float z = (c + 0.5f) * ContainerLength;
        auto& container = AddBox("Container", {0, 1.15f, z}, {2, 2.3f, ContainerLength}, true);
        AddWeightlessBody(container, true);
        for (int i = 0; i < CoinsPerContainer; ++i) {
            auto& coin = SceneObject::Create("Coin");
            coin.GetTransform().SetPosition({(i % 3 - 1) * 0.5f, 0.4f, z - 2.0f + i * 0.2f});
            auto& sphere = coin.AddComponent<SphereCollider>();
            sphere.SetRadius(0.28f);
            sphere.SetIsTrigger(true);
            AddWeightlessBody(coin, true);
            coins.push_back(&coin.GetTransform());
        }
    }
    runner.Step(2);  // joined

    float time = 0;
    for (auto _ : state) {
        time += 0.02f;
        const float bob = 0.1f * std::sin(4.36f * time);
        for (Transform* coin : coins) {
            const Vector3 at = coin->Position();
            coin->SetPosition({at.x, 0.4f + bob, at.z});
        }
        physics.FixedStep();
    }
}
BENCHMARK(BM_PhysicsCoinsInContainers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mm::bench
