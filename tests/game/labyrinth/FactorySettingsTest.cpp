/*
 * Fills the factory's weighted lists with named templates and checks which list a draw comes from,
 * what empty lists give and how an unknown type is refused.
 */
#include <gtest/gtest.h>

#include "game/helpers/ApplicationError.h"
#include "game/labyrinth/BuilderSettings.h"
#include "game/labyrinth/FactorySettings.h"
#include "tests/support/NamedTemplate.h"

namespace mm::game {
namespace {

TEST(FactorySettingsTest, EachTypeDrawsFromItsOwnList) {
    const auto obstacle = test::NamedTemplate::Make("Stick");
    const auto coin = test::NamedTemplate::Make("Cheese");
    const auto bonus = test::NamedTemplate::Make("CoinCombo2_3");
    // The lists stand in the order obstacles, coins, bonuses. One entry in each makes the draws
    // certain, so the test needs no seed.
    const FactorySettings settings{{{obstacle, 1}}, {{coin, 1}}, {{bonus, 1}}};
    EXPECT_EQ(settings.GetRandomPathObject(PathObjectType::ObstacleSimple), obstacle);
    EXPECT_EQ(settings.GetRandomPathObject(PathObjectType::ObstacleExtended), obstacle);
    EXPECT_EQ(settings.GetRandomPathObject(PathObjectType::Bonus), bonus);
    EXPECT_EQ(settings.GetRandomCoinObject(), coin);
}

TEST(FactorySettingsTest, EmptyListsDrawNothingAndAnUnknownTypeIsAnError) {
    const FactorySettings settings;
    EXPECT_EQ(settings.GetRandomPathObject(PathObjectType::Bonus), nullptr);
    EXPECT_EQ(settings.GetRandomCoinObject(), nullptr);
    EXPECT_EQ(BuilderSettings{}.GetRandomObject(), nullptr);
    try {
        // The cast makes a value outside the named types used above, and that must throw even
        // though all the lists are empty.
        settings.GetRandomPathObject(static_cast<PathObjectType>(3));
        // Without this line the test would pass if nothing were thrown.
        ADD_FAILURE() << "no error for an unknown type";
    } catch (const ApplicationError& e) {
        EXPECT_STREQ(e.what(), "Wrong PathObject Type");
    }
}

}  // namespace
}  // namespace mm::game
