/*
 * Measures the cost of updating a crowd of animators by one frame. All of them share one
 * controller, built from generated curves, and each drives its own small object tree. The engine
 * gets an animation system, but the timed loop never steps the runner: it calls each animator's
 * update directly, so the rest of a frame is not measured.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerReader.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/MouseController.h"

namespace mm::bench {
namespace {

constexpr int AnimatorCount = 100;

// Eight keys a second on each channel of "Armature": its position and its turn.
nlohmann::json ArmatureCurves() {
    nlohmann::json curves = nlohmann::json::array();
    for (const char* property :
         {"localPosition.x", "localPosition.y", "localPosition.z", "localEulerAngles.x",
          "localEulerAngles.y", "localEulerAngles.z"}) {
        nlohmann::json keys = nlohmann::json::array();
        // The keys are spread evenly from 0 to 1 second, both ends included, and their values
        // cycle through 0, 0.1 and 0.2, so the curves are not constant.
        for (int k = 0; k < 8; ++k) {
            keys.push_back({static_cast<float>(k) / 7.0f, 0.1f * static_cast<float>(k % 3)});
        }
        curves.push_back(
            {{"path", "Armature"}, {"type", "Transform"}, {"property", property}, {"keys", keys}});
    }
    return curves;
}

// 100 animators with a blending run, each with a jump every second, stepped by one 60 Hz frame.
void BM_Update100Animators(benchmark::State& state) {
    HeadlessRunner runner;
    runner.GetEngine().AddSystem(std::make_unique<AnimationSystem>());
    const auto controller = test::MouseController(ArmatureCurves());
    std::vector<Animator*> animators;
    for (int i = 0; i < AnimatorCount; ++i) {
        auto& mouse = SceneObject::Create("Mouse" + std::to_string(i));
        // The child's name has to match the path in the curves, which is how they find their
        // target.
        SceneObject::Create("Armature", &mouse.GetTransform());
        auto& animator = mouse.AddComponent<Animator>();
        animator.SetController(controller);
        animator.SetApplyRootMotion(true);
        animator.SetFloat("Speed", 2.5f);
        animators.push_back(&animator);
    }
    int frame = 0;
    for (auto _ : state) {
        // True for frames 0 to 5 of every 60, a tenth of a second, then false until frame 60.
        const bool jump = frame++ % 60 < 6;
        for (Animator* animator : animators) {
            animator->SetBool("Jump", jump);
            animator->Update(1.0f / 60.0f);
        }
    }
    // Counts single animator updates, so the reported rate is per animator and not per frame.
    state.SetItemsProcessed(state.iterations() * AnimatorCount);
}
BENCHMARK(BM_Update100Animators)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mm::bench
