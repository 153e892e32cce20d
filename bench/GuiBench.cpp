#include <benchmark/benchmark.h>

#include <memory>

#include "engine/input/InputSystem.h"
#include "engine/input/NullDisplay.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/render/Font.h"
#include "engine/render/Gui.h"
#include "engine/render/GuiSystem.h"
#include "engine/render/NullQuadBackend.h"
#include "engine/render/TextLayout.h"

namespace mm::bench {
namespace {

// Goal: laying out a line of overlay text costs well under 10 µs once its glyphs are in the
// atlas.
void BM_TextLayout(benchmark::State& state) {
    const std::shared_ptr<Font> font = Font::LoadDefault();
    if (font == nullptr) {
        state.SkipWithError("no interface font");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            TextLayout::LayOut(*font, "540x960  16.7 ms (60 fps)", 19, {0, 960}));
    }
}
BENCHMARK(BM_TextLayout);

// A debug overlay like the frame-time display (a label beside a column of four buttons), both
// GUI passes and the hand-over to the null backend. Goal: under 50 µs a frame, a small part of
// a 16.7 ms frame.
void BM_GuiOverlayFrame(benchmark::State& state) {
    HeadlessRunner runner;
    NullDisplay display(540, 960);
    runner.GetEngine().AddSystem(std::make_unique<InputSystem>(nullptr, display));
    auto& gui = runner.GetEngine().AddSystem(
        std::make_unique<GuiSystem>(std::make_unique<NullQuadBackend>()));
    const auto overlay = gui.AddOverlay([] {
        GuiStyle label = GuiStyle::Label();
        label.FontSize = 19;
        Gui::BeginHorizontal();
        Gui::BeginVertical(GuiLayoutOptions::ExpandingWidth());
        Gui::Label("540x960  16.7 ms (60 fps)", label);
        Gui::EndVertical();
        Gui::BeginVertical(GuiLayoutOptions::FixedWidth(200));
        for (const char* level : {"Fastest", "Fast", "Good", "Beautiful"}) {
            Gui::Button(level);
        }
        Gui::EndVertical();
        Gui::EndHorizontal();
    });
    runner.Step();
    for (auto _ : state) {
        gui.Render();
    }
}
BENCHMARK(BM_GuiOverlayFrame);

}  // namespace
}  // namespace mm::bench
