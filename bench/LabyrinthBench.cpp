#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "game/application/LevelPreset.h"
#include "game/labyrinth/ContainerProperties.h"
#include "game/labyrinth/LabyrinthBuilder.h"
#include "tests/support/LabyrinthTemplates.h"

namespace mm::bench {
namespace {

using test::LabyrinthTemplates;

// Stand-ins for the templates of the heaviest milestone, each with the component of its kind, so
// that the real variation tables, draws and placements run: boxes of three containers, the
// cardboard obstacles, the four coins and a group of five coins.
class MilestoneTemplates {
public:
    std::shared_ptr<const ObjectTemplate> ByName(const std::string& name) {
        auto& made = _made[name];
        if (!made) {
            made = _templates.Make(TreeOf(name));
        }
        return made;
    }

private:
    nlohmann::json TreeOf(const std::string& name) {
        static const std::map<std::string, std::string> s_kinds = {
            {"Torch", "ObstacleTorch"},           {"Ruler", "ObstacleRuler"},
            {"Scissor", "ObstacleScissors"},      {"DuctTape", "ObstacleDuctTape"},
            {"Cheese", "CoinBehavior"},           {"InvincibleCoin", "CoinInvincible"},
            {"MultiplierCoin", "CoinMultiplier"}, {"SlowMotionCoin", "CoinSlowMotion"}};
        if (name.starts_with("Box_")) {
            return _templates.Box(name, 13, {{4.4f, 4.2f}, {0, 4.2f}, {-4.4f, 4.2f}});
        }
        if (name == "MouseTrap") {
            return LabyrinthTemplates::MouseTrap(name);
        }
        if (name == "CoinCombo2_3") {
            return LabyrinthTemplates::CoinGroup(name, "CoinCombo2", 5);
        }
        const std::string& kind = s_kinds.at(name);
        if (kind.starts_with("Coin")) {
            return LabyrinthTemplates::Coin(name, kind);
        }
        return _templates.PathObject(name, kind, 0.4f);
    }

    LabyrinthTemplates _templates;
    std::map<std::string, std::shared_ptr<const ObjectTemplate>> _made;
};

// One new box with its path objects on "M9" (layout "L_20": two extended obstacles, each with a
// coin, in every container), with the oldest box removed once the runway is full.
void BM_GenerateLabyrinthHeaviestMilestone(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    HeadlessRunner runner;
    MilestoneTemplates templates;
    game::LevelPreset::UseTemplates(
        [&templates](const std::string& name) { return templates.ByName(name); });
    const auto milestone = game::LevelPreset::MilestoneByName("M9");
    game::LabyrinthBuilder builder;
    builder.ChangeBuilderSettings(milestone->Builder);
    builder.ChangeFactorySettings(milestone->Factory);
    builder.RestartBuilder(20);
    const auto layout = game::ContainerProperties::ByName(milestone->Properties, 0);
    int built = 0;
    for (auto _ : state) {
        builder.GenerateLabyrinth(layout.Obstacles(), layout.Bonuses());
        if (++built % 16 == 0) {
            state.PauseTiming();
            runner.Step();
            state.ResumeTiming();
        }
    }
    game::LevelPreset::UseTemplates(nullptr);
    Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_GenerateLabyrinthHeaviestMilestone)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mm::bench
