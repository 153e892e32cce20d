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

namespace mm::bench {
namespace {

constexpr int AnimatorCount = 100;

// A clip of `length` seconds moving and turning "Armature" with eight keys per channel.
nlohmann::json ArmatureClip(float length, float amplitude) {
    nlohmann::json curves = nlohmann::json::array();
    for (const char* property :
         {"localPosition.x", "localPosition.y", "localPosition.z", "localEulerAngles.x",
          "localEulerAngles.y", "localEulerAngles.z"}) {
        nlohmann::json keys = nlohmann::json::array();
        for (int k = 0; k < 8; ++k) {
            keys.push_back(
                {length * static_cast<float>(k) / 7.0f, amplitude * static_cast<float>(k % 3)});
        }
        curves.push_back(
            {{"path", "Armature"}, {"type", "Transform"}, {"property", property}, {"keys", keys}});
    }
    return {
        {"length", length}, {"curves", curves}, {"rootMotion", {{"z", {{0, 0}, {length, -1}}}}}};
}

// The shape of the mouse's controller: a run blend tree on "Speed" and a jump on "Jump".
std::shared_ptr<const AnimatorController> MouseLikeController() {
    nlohmann::json json = {
        {"parameters",
         {{{"name", "Speed"}, {"type", "float"}}, {{"name", "Jump"}, {"type", "bool"}}}},
        {"clips",
         {{"Walk", ArmatureClip(1.0f, 0.1f)},
          {"Run", ArmatureClip(0.6f, 0.2f)},
          {"JumpStart", ArmatureClip(0.4f, 0.3f)}}},
        {"layers",
         {{{"name", "Base Layer"},
           {"states",
            {{{"name", "Move"},
              {"loop", true},
              {"blendTree",
               {{"parameter", "Speed"},
                {"motions",
                 {{{"clip", "Walk"}, {"threshold", 0}}, {{"clip", "Run"}, {"threshold", 3.5}}}}}},
              {"transitions",
               {{{"to", "JumpStart"},
                 {"duration", 0.1},
                 {"conditions", {{{"parameter", "Jump"}, {"mode", "if"}}}}}}}},
             {{"name", "JumpStart"},
              {"clip", "JumpStart"},
              {"transitions", {{{"to", "Move"}, {"exitTime", 1}, {"duration", 0.1}}}}}}}}}}};
    return AnimatorControllerReader::Read(json, "Bench.json", "Bench");
}

// 100 animators with a blending run, each with a jump every second, stepped by one 60 Hz frame.
void BM_Update100Animators(benchmark::State& state) {
    HeadlessRunner runner;
    runner.GetEngine().AddSystem(std::make_unique<AnimationSystem>());
    const auto controller = MouseLikeController();
    std::vector<Animator*> animators;
    for (int i = 0; i < AnimatorCount; ++i) {
        auto& mouse = SceneObject::Create("Mouse" + std::to_string(i));
        SceneObject::Create("Armature", &mouse.GetTransform());
        auto& animator = mouse.AddComponent<Animator>();
        animator.SetController(controller);
        animator.SetApplyRootMotion(true);
        animator.SetFloat("Speed", 2.5f);
        animators.push_back(&animator);
    }
    int frame = 0;
    for (auto _ : state) {
        const bool jump = frame++ % 60 < 6;
        for (Animator* animator : animators) {
            animator->SetBool("Jump", jump);
            animator->Update(1.0f / 60.0f);
        }
    }
    state.SetItemsProcessed(state.iterations() * AnimatorCount);
}
BENCHMARK(BM_Update100Animators)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mm::bench
