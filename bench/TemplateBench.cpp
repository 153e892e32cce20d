/*
 * Times how long it takes to copy a template of 61 objects into a scene. The tree is made as JSON
 * and read once, before timing, with a registry that maps setting names to Pillar's fields. The
 * loop then instantiates the finished template and destroys each copy, so parsing is not part of
 * the figure while the Destroy call is.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"

namespace mm::bench {
namespace {

class Pillar : public Component {
public:
    float Height = 0;
    Color Tint;
    Ref<Transform> Anchor;

protected:
    // Gives every copied pillar a hook that changes its state, so instantiation includes some
    // Awake work.
    void Awake() override { Height += 1.0f; }
};

constexpr int Rows = 6;
constexpr int PillarsPerRow = 9;

// 1 root + 6 rows of (1 row object + 9 pillars) = 61 objects, each pillar with two settings
// and a reference to its row.
nlohmann::json SixtyObjectTree() {
    nlohmann::json rows = nlohmann::json::array();
    for (int r = 0; r < Rows; ++r) {
        nlohmann::json pillars = nlohmann::json::array();
        const std::string row = "Row" + std::to_string(r);
        for (int p = 0; p < PillarsPerRow; ++p) {
            // Pillar names repeat in each row, but row names are unique, so an anchor such as
            // "Row5" names one object. Pillar 8 of row 5 is given the position (8, 0, 5).
            pillars.push_back(
                {{"name", "Pillar" + std::to_string(p)},
                 {"transform", {{"position", {p, 0, r}}, {"rotation", {0, 90, 0}}}},
                 {"components",
                  {{{"type", "Pillar"}, {"height", 2.5}, {"tint", "#FFCC00"}, {"anchor", row}}}}});
        }
        rows.push_back({{"name", row}, {"children", pillars}});
    }
    return {{"name", "Block"}, {"children", rows}};
}

void BM_InstantiateSixtyObjectTemplate(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    HeadlessRunner runner;
    ComponentRegistry registry;
    // The type name and the three setting names have to match the keys written by SixtyObjectTree.
    registry.Add<Pillar>("Pillar")
        .Setting<float>("height", [](Pillar& p, float v) { p.Height = v; })
        .Setting<Color>("tint", [](Pillar& p, Color c) { p.Tint = c; })
        .Setting<Ref<Transform>>("anchor", [](Pillar& p, Ref<Transform> t) { p.Anchor = t; });
    AssetStore assets;
    TemplateReader reader(registry, assets);
    JsonTemplate block("Block", reader.ReadTree(SixtyObjectTree(), "Block.json", "Block"));
    int built = 0;
    for (auto _ : state) {
        SceneObject& copy = Instantiate(block, Vector3(0, 0, 1), Quaternion::identity());
        benchmark::DoNotOptimize(&copy);
        Object::Destroy(&copy);
        // Runs a frame after every 64 copies, which is 64 * 61 = 3,904 objects, with the clock
        // stopped so that the frame isn't charged to instantiation.
        if (++built % 64 == 0) {
            state.PauseTiming();
            runner.Step();
            state.ResumeTiming();
        }
    }
    Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_InstantiateSixtyObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mm::bench
