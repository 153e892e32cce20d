/*
 * Checks the milestones that are made from the built-in default texts: their values, their
 * weighted template lists and the way they are cached. MilestoneByName looks a name up in the
 * cache, and otherwise builds the milestone, resolving each template name through the lookup that
 * the fixture's store installs. The fixture tests go through that path, with names removed from
 * the store to make it fail. The last tests parse small records directly, without defaults or
 * cache.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "game/application/LevelPreset.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/game/application/FakeTemplateStore.h"

namespace mm::game {
namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// Reduces a list to names and weights in their original order, so that comparing two results also
// compares the order.
Entries EntriesOf(const WeightedTemplateList& list) {
    Entries entries;
    for (const auto& weighted : list) {
        entries.emplace_back(weighted.Data->Name(), weighted.Weight);
    }
    return entries;
}

// Compares by value, with templates matched by name, so two separately made milestones can be
// equal.
bool SameContent(const Milestone& a, const Milestone& b) {
    return a.Name == b.Name && a.Speed == b.Speed && a.Distance == b.Distance &&
           a.Properties == b.Properties &&
           EntriesOf(a.Builder.LabyrinthObjects) == EntriesOf(b.Builder.LabyrinthObjects) &&
           EntriesOf(a.Factory.Obstacles) == EntriesOf(b.Factory.Obstacles) &&
           EntriesOf(a.Factory.Coins) == EntriesOf(b.Factory.Coins) &&
           EntriesOf(a.Factory.Bonuses) == EntriesOf(b.Factory.Bonuses);
}

// Keeps a template lookup installed for the whole test; without one, making a milestone throws
// instead of returning null.
class LevelPresetTest : public ::testing::Test {
protected:
    test::FakeTemplateStore _store;
};

TEST_F(LevelPresetTest, MilestonesAreCachedByTheRequestedName) {
    const auto first = LevelPreset::MilestoneByName("F3");
    ASSERT_NE(first, nullptr);
    // Equal pointers mean that the second request returned the cached object and did not build a
    // new one.
    EXPECT_EQ(LevelPreset::MilestoneByName("F3"), first);
    EXPECT_EQ(LevelPreset::MilestonesCache().at("F3"), first);
}

TEST_F(LevelPresetTest, UnknownNameGetsTheContentOfF9AsItsOwnObject) {
    const auto f9 = LevelPreset::MilestoneByName("F9");
    const auto unknown = LevelPreset::MilestoneByName("X");
    ASSERT_NE(f9, nullptr);
    ASSERT_NE(unknown, nullptr);
    EXPECT_NE(unknown, f9);
    EXPECT_TRUE(SameContent(*unknown, *f9));
    EXPECT_EQ(unknown->Name, "F9");
    // The cache key is the requested "X" although the milestone calls itself "F9", so a repeated
    // request for an unknown name finds its own entry.
    EXPECT_EQ(LevelPreset::MilestonesCache().at("X"), unknown);
}

TEST_F(LevelPresetTest, EveryMilestoneHasItsSpeedDistanceAndLayout) {
    struct Case {
        const char* name;
        float speed;
        int distance;
        const char* layout;
    };
    // The F speeds rise by 0.075 a step, from 2.5 to 2.5 + 9 * 0.075 = 3.175, while the M steps
    // are uneven. Distances grow by 30 from F1 and M1 on, up to 240, and the last of each series
    // jumps to 10000.
    const std::vector<Case> cases = {
        {"F0", 2.5f, 5, "L_02_02_11"}, {"F1", 2.575f, 30, "L_02_11"},
        {"F2", 2.65f, 60, "L_11"},     {"F3", 2.725f, 90, "L_11"},
        {"F4", 2.8f, 120, "L_11"},     {"F5", 2.875f, 150, "L_11"},
        {"F6", 2.95f, 180, "L_11"},    {"F7", 3.025f, 210, "L_11"},
        {"F8", 3.1f, 240, "L_11"},     {"F9", 3.175f, 10000, "L_20"},
        {"M0", 2.9f, 5, "L_02_02_11"}, {"M1", 3.1f, 30, "L_02_11"},
        {"M2", 3.2f, 60, "L_11"},      {"M3", 3.3f, 90, "L_11"},
        {"M4", 3.4f, 120, "L_11"},     {"M5", 3.5f, 150, "L_11"},
        {"M6", 3.6f, 180, "L_11"},     {"M7", 3.7f, 210, "L_11_11_20"},
        {"M8", 3.9f, 240, "L_11_20"},  {"M9", 4.1f, 10000, "L_20"},
    };
    // Ties the table to the defaults: a default added without a row here fails the test.
    ASSERT_EQ(LevelPreset::Defaults().size(), cases.size());
    for (const Case& c : cases) {
        const auto milestone = LevelPreset::MilestoneByName(c.name);
        ASSERT_NE(milestone, nullptr) << c.name;
        EXPECT_EQ(milestone->Name, c.name);
        // Compared without tolerance, so reading the decimal text must give the same float as the
        // literal.
        EXPECT_EQ(milestone->Speed, c.speed) << c.name;
        EXPECT_EQ(milestone->Distance, c.distance) << c.name;
        EXPECT_EQ(milestone->Properties, c.layout) << c.name;
    }
}

// Each list holds only templates of its own kind, of the milestone's own stage.
TEST_F(LevelPresetTest, EveryListNamesTemplatesOfItsKind) {
    const std::set<std::string> forestObstacles = {"Stick",     "Pinecone", "Stone",    "Branch",
                                                   "Toadstool", "Stump",    "MouseTrap"};
    const std::set<std::string> cardboardObstacles = {"pencil",  "rubber", "DuctTape", "Torch",
                                                      "Scissor", "Ruler",  "MouseTrap"};
    const std::set<std::string> coins = {"Cheese", "MultiplierCoin", "InvincibleCoin",
                                         "SlowMotionCoin"};
    for (const auto& [name, text] : LevelPreset::Defaults()) {
        const auto milestone = LevelPreset::MilestoneByName(name);
        ASSERT_NE(milestone, nullptr) << name;
        // The first letter decides the stage: F names use the forest lists, the M names the
        // cardboard ones.
        const bool forest = name.front() == 'F';
        for (const auto& [box, weight] : EntriesOf(milestone->Builder.LabyrinthObjects)) {
            // Searching backwards from position 0 can match only at the start, so this tests for
            // the prefix.
            EXPECT_EQ(box.rfind(forest ? "Forrest_" : "Box_", 0), 0u) << name << " " << box;
            EXPECT_GT(weight, 0) << name << " " << box;
        }
        for (const auto& [obstacle, weight] : EntriesOf(milestone->Factory.Obstacles)) {
            EXPECT_TRUE((forest ? forestObstacles : cardboardObstacles).contains(obstacle))
                << name << " " << obstacle;
        }
        // The weight is not checked here because a coin may have weight 0, as in F8 and M8; a box
        // may not.
        for (const auto& [coin, weight] : EntriesOf(milestone->Factory.Coins)) {
            EXPECT_TRUE(coins.contains(coin)) << name << " " << coin;
        }
        EXPECT_EQ(EntriesOf(milestone->Factory.Bonuses), (Entries{{"CoinCombo2_3", 1}})) << name;
    }
}

TEST_F(LevelPresetTest, ListsKeepTheirOrderAndZeroWeights) {
    const auto f0 = LevelPreset::MilestoneByName("F0");
    ASSERT_NE(f0, nullptr);
    // The order has meaning beyond this list: its first box is the one that the forest stage
    // starts on.
    EXPECT_EQ(
        EntriesOf(f0->Builder.LabyrinthObjects),
        (Entries{
            {"Forrest_00_1", 1}, {"Forrest_00_2", 1}, {"Forrest_0a_1", 2}, {"Forrest_0a_2", 2}}));
    EXPECT_EQ(EntriesOf(f0->Factory.Obstacles), (Entries{{"Stick", 1}, {"Pinecone", 1}}));
    EXPECT_EQ(EntriesOf(f0->Factory.Coins), (Entries{{"MultiplierCoin", 1}, {"Cheese", 3}}));
    for (const char* name : {"F8", "M8"}) {
        const auto milestone = LevelPreset::MilestoneByName(name);
        ASSERT_NE(milestone, nullptr);
        // The entry with weight 0 must stay in its place; dropping it would leave three entries
        // with the same total of 10.
        EXPECT_EQ(EntriesOf(milestone->Factory.Coins), (Entries{{"InvincibleCoin", 1},
                                                                {"MultiplierCoin", 0},
                                                                {"SlowMotionCoin", 2},
                                                                {"Cheese", 7}}))
            << name;
    }
    const auto m7 = LevelPreset::MilestoneByName("M7");
    ASSERT_NE(m7, nullptr);
    EXPECT_EQ(
        EntriesOf(m7->Factory.Obstacles),
        (Entries{{"MouseTrap", 2}, {"Ruler", 2}, {"Scissor", 5}, {"Torch", 2}, {"DuctTape", 5}}));
}

TEST_F(LevelPresetTest, AMilestoneThatCannotBeMadeIsNullUncachedAndTriedAgain) {
    // F0 lists "Stick" among its obstacles, so one unknown template is enough to make the whole
    // milestone fail.
    _store.unknown = {"Stick"};
    {
        test::LogRecorder log;
        EXPECT_EQ(LevelPreset::MilestoneByName("F0"), nullptr);
        EXPECT_TRUE(log.Contains(LogKind::Exception, "'Stick'"));
    }
    // A cached null would be returned again after the name becomes known, and the retry below
    // would fail.
    EXPECT_FALSE(LevelPreset::MilestonesCache().contains("F0"));
    _store.unknown.clear();
    EXPECT_NE(LevelPreset::MilestoneByName("F0"), nullptr);
}

TEST(LevelPresetWithoutTemplatesTest, MakingAMilestoneIsAProgrammersError) {
    // Stands outside the fixture so that no store is installed. Removing the lookup also empties
    // the cache; an F0 left there by another test could otherwise be returned without needing a
    // template.
    LevelPreset::UseTemplates(nullptr);
    EXPECT_THROW(LevelPreset::MilestoneByName("F0"), std::logic_error);
}

TEST(MilestoneTest, RecordsWithoutBuilderOrFactoryAreRefused) {
    // Finds a template for any name, so a refusal can come only from the record. The first text
    // leaves the builder out and the second has a null factory: absent and null count the same.
    const auto lookup = [](const std::string& name) { return test::NamedTemplate::Make(name); };
    for (const char* text : {R"({"n":"A","s":"1","d":1,"p":"L_11","f":{}})",
                             R"({"n":"A","s":"1","d":1,"p":"L_11","b":{},"f":null})"}) {
        const auto dto = nlohmann::json::parse(text).get<MilestoneDto>();
        EXPECT_THROW(Milestone::ToBlo(dto, lookup), std::invalid_argument) << text;
    }
}

TEST(MilestoneTest, SpeedReadsFromADecimalTextOrANumber) {
    EXPECT_EQ(nlohmann::json::parse(R"({"s":"2.575"})").get<MilestoneDto>().s, 2.575f);
    EXPECT_EQ(nlohmann::json::parse(R"({"s":3.5})").get<MilestoneDto>().s, 3.5f);
    EXPECT_EQ(nlohmann::json::parse(R"({})").get<MilestoneDto>().s, 0.0f);
    // A decimal comma is refused outright; a parser that stopped at the comma would quietly return
    // 2.
    EXPECT_THROW(nlohmann::json::parse(R"({"s":"2,5"})").get<MilestoneDto>(),
                 std::invalid_argument);
}

}  // namespace
}  // namespace mm::game
