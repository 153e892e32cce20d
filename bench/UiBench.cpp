/*
 * Measures the interface in two ways: whole frames of a button menu, and the rebuilding of one
 * text mesh. The menu goes through the runner with a UiSystem and a null quad backend, and nothing
 * in it changes between timed frames. The text benchmark adds no UiSystem and asks the Text
 * component for its mesh directly, so its loop runs no frames. Both build a canvas first and step
 * the runner before timing.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/NullDisplay.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/render/NullQuadBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace mm {
namespace {

// One frame of a menu of `count` buttons with captions in a vertical layout group: layout,
// events, state transitions and drawing. Goal: well under 1 ms for a phone-sized menu.
void BM_UiFrameOfAMenu(benchmark::State& state) {
    // Outlives the runner, and with it the input system that receives it, because locals are
    // destroyed in reverse order.
    NullDisplay display(1080, 1920);
    HeadlessRunner runner;
    runner.GetEngine().AddSystem(std::make_unique<InputSystem>(nullptr, display));
    runner.GetEngine().AddSystem(std::make_unique<UiSystem>(std::make_unique<NullQuadBackend>()));
    auto& root = SceneObject::Create("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    auto& list = SceneObject::Create("List", &root.GetTransform());
    auto& listRect = list.AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the list over its whole parent,
    // so its size follows the canvas.
    listRect.SetAnchorMin({0, 0});
    listRect.SetAnchorMax({1, 1});
    listRect.SetSizeDelta({0, 0});
    list.AddComponent<VerticalLayoutGroup>().SetSpacing(4);
    // Each button is two objects, the item and its caption, so the arguments 20 and 100 give 40
    // and 200 objects below the list.
    for (int i = 0; i < state.range(0); ++i) {
        auto& item = SceneObject::Create("Item", &list.GetTransform());
        item.AddComponent<RectTransform>();
        item.AddComponent<Image>();
        item.AddComponent<Button>();
        auto& caption = SceneObject::Create("Caption", &item.GetTransform());
        auto& rect = caption.AddComponent<RectTransform>();
        // Stretches the caption over its button in the same way, so it takes whatever size the
        // layout group gives the item.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        auto& text = caption.AddComponent<Text>();
        // Captions run from "Level 1" upwards and all differ, so no two texts in the menu are the
        // same.
        text.SetText("Level " + std::to_string(i + 1));
        text.SetFontSize(40);
    }
    // Keeps the first layout and the first build of the captions out of the timed frames.
    runner.Step(2);
    for (auto _ : state) {
        runner.Step();
    }
}
BENCHMARK(BM_UiFrameOfAMenu)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

// Building a wrapped two-paragraph rich text with best fit (a message dialog's body changing).
void BM_UiBestFitTextBuild(benchmark::State& state) {
    NullDisplay display(1080, 1920);
    HeadlessRunner runner;
    runner.GetEngine().AddSystem(std::make_unique<InputSystem>(nullptr, display));
    auto& root = SceneObject::Create("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    auto& object = SceneObject::Create("Body", &root.GetTransform());
    // The fixed 800 x 400 box is what the text has to wrap and fit into.
    object.AddComponent<RectTransform>().SetSizeDelta({800, 400});
    auto& text = object.AddComponent<Text>();
    // Best fit has to settle on a font size between the two limits below, which makes a build
    // costlier than one at a fixed size.
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(20);
    text.SetResizeTextMaxSize(80);
    // The bold and color tags exercise rich text, and the line break separates the two paragraphs.
    text.SetText(
        "<b>Do you really want to leave?</b>\nYour <color=#FFCC00FF>cheese</color> stays "
        "saved, and the level starts again from its first run when you come back to it.");
    runner.Step();
    for (auto _ : state) {
        // Marks the mesh as out of date before it is requested, so that each iteration measures a
        // build and not the reuse of an earlier result.
        text.SetVerticesDirty();
        benchmark::DoNotOptimize(text.Mesh().Vertices.data());
    }
}
BENCHMARK(BM_UiBestFitTextBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mm
