#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/scene/SceneObject.h"

namespace mm::bench {
namespace {

constexpr int FloorWidth = 20;
constexpr int FloorLength = 25;  // 20 x 25 = 500 static boxes
constexpr int TriggerCount = 50;
constexpr float Speed = 5.0f;

SceneObject& AddBox(const std::string& name, const Vector3& position, const Vector3& size,
                    bool trigger) {
    auto& object = SceneObject::Create(name);
    object.GetTransform().SetPosition(position);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return object;
}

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

}  // namespace
}  // namespace mm::bench
