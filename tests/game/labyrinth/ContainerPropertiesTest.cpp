/*
 * Asks for each layout in a table at distances 0 to 5, joins the counts into one string and
 * compares it with the table, then asks for names that have no layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/labyrinth/ContainerProperties.h"
#include "tests/engine/platform/LogRecorder.h"

namespace mm::game {
namespace {

// Each layout's (obstacles, bonuses) at distances 0 to 5, written as "ob" pairs.
TEST(ContainerPropertiesTest, LayoutsByDistance) {
    struct Case {
        const char* name;
        const char* pairs;
    };
    const std::vector<Case> cases = {
        {"L_02_02_11", "11 02 02 11 02 02"}, {"L_02_11", "11 02 11 02 11 02"},
        {"L_11", "11 11 11 11 11 11"},       {"L_11_11_20", "20 11 11 20 11 11"},
        {"L_11_20", "20 11 20 11 20 11"},    {"L_20", "20 20 20 20 20 20"},
        {"L_03_03_12", "12 03 03 12 03 03"}, {"L_03_12", "12 03 12 03 12 03"},
        {"L_12", "12 12 12 12 12 12"},       {"L_21", "21 21 21 21 21 21"},
        {"L6", "30 20 20 30 20 20"},         {"L7", "30 20 30 20 30 20"},
        {"L8", "30 30 30 30 30 30"},
    };
    // The six distances show each pattern repeating: L_02_02_11 gives 11 at 0, 02 at 1 and 2, then
    // 11 again at 3, while L_02_11 alternates.
    for (const Case& c : cases) {
        std::string pairs;
        for (int distance = 0; distance <= 5; ++distance) {
            const ContainerProperties layout = ContainerProperties::ByName(c.name, distance);
            pairs += (distance > 0 ? " " : "") + std::to_string(layout.Obstacles()) +
                     std::to_string(layout.Bonuses());
        }
        EXPECT_EQ(pairs, c.pairs) << c.name;
    }
}

TEST(ContainerPropertiesTest, UnknownNameGivesAnEmptyLayoutAndLogsTheName) {
    // "l_11" differs from the known "L_11" in case alone, so the lookup must stay case-sensitive.
    for (const char* name : {"L_99", "", "l_11"}) {
        test::LogRecorder log;
        const ContainerProperties layout = ContainerProperties::ByName(name, 3);
        EXPECT_EQ(layout.Obstacles(), 0) << name;
        EXPECT_EQ(layout.Bonuses(), 0) << name;
        // The quotes belong to the match, so a message that holds the name inside a longer one
        // does not pass.
        EXPECT_TRUE(log.Contains(LogKind::Exception, "'" + std::string(name) + "'")) << name;
    }
}

}  // namespace
}  // namespace mm::game
