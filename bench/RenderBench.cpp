/*
 * Times whole frames of a still scene of boxes through the render system, with a null backend in
 * place of a real one. Display, runner and systems come first, then the camera and the boxes, and
 * one untimed frame runs before the loop. The draw call and visibility counts are published beside
 * the time, so a change in speed can be told from a change in the work done.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/input/InputSystem.h"
#include "engine/input/NullDisplay.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace {

// A labyrinth-sized scene: `count` boxes of three materials ahead of and behind the camera, so
// that culling and batching do their full work each frame.
void BM_RenderFrameCullAndBatch(benchmark::State& state) {
    // Declared before the runner, so it is destroyed after the runner and the input system that
    // was given it.
    mm::NullDisplay display(540, 960);
    mm::HeadlessRunner runner;
    runner.GetEngine().AddSystem(std::make_unique<mm::InputSystem>(nullptr, display));
    auto& render = runner.GetEngine().AddSystem(
        std::make_unique<mm::RenderSystem>(std::make_unique<mm::NullRenderBackend>()));
    mm::SceneObject& camera = mm::SceneObject::Create("Camera");
    camera.GetTransform().SetPosition({0, 2, -5});
    camera.AddComponent<mm::Camera>();
    const auto box = std::make_shared<const mm::Mesh>(mm::MeshPrimitives::Box());
    const std::shared_ptr<mm::Material> materials[] = {std::make_shared<mm::Material>(),
                                                       std::make_shared<mm::Material>(),
                                                       std::make_shared<mm::Material>()};
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        mm::SceneObject& object = mm::SceneObject::Create("Box");
        // Four boxes to a row, rows one unit apart from z = -20. Box 0 sits at (-1.5, 0, -20) and
        // box 99 at (1.5, 0, 4), so the first 15 rows, 60 boxes, have a lower z than the camera at
        // -5.
        object.GetTransform().SetPosition(
            {static_cast<float>(i % 4) - 1.5f, 0.0f, static_cast<float>(i / 4) - 20.0f});
        object.AddComponent<mm::MeshFilter>().SetSharedMesh(box);
        // Neighbouring boxes never share a material, so creation order alone offers no run of
        // equal materials to batch.
        object.AddComponent<mm::MeshRenderer>().SetSharedMaterial(materials[i % 3]);
    }
    runner.Step();
    for (auto _ : state) {
        runner.Step();
    }
    state.counters["draw_calls"] = render.Statistics().DrawCalls;
    state.counters["visible"] = render.Statistics().VisibleRenderers;
}
BENCHMARK(BM_RenderFrameCullAndBatch)->Arg(100)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
