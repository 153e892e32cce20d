/*
 * Checks the weighted draw against a plain model, a list in which each entry is repeated as often
 * as its weight says. One integer draw over the sum of the weights must pick the same item as
 * indexing that list, and longer runs check the proportions. Lists that cannot be drawn from must
 * give an empty string.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/labyrinth/Weighted.h"

namespace mm::game {
namespace {

using Entries = std::vector<Weighted<std::string>>;

TEST(WeightedTest, DrawnIndexMapsOntoTheExpandedList) {
    // Duplicates and a zero weight in the middle must not shift the mapping.
    const Entries entries = {{"A", 2}, {"Z", 0}, {"B", 1}, {"A", 1}, {"C", 3}};
    const std::vector<std::string> expanded = {"A", "A", "B", "A", "C", "C", "C"};
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        Random::InitState(seed);
        // The weights add up to 7, so the index runs from 0 to 6. Index 2 is the last of the first
        // two A's plus B, and index 3 is the second A entry.
        const int index = Random::Range(0, static_cast<int>(expanded.size()));
        Random::InitState(seed);
        EXPECT_EQ(Weighted<std::string>::GetRandom(entries), expanded[index]) << "seed " << seed;
    }
}

TEST(WeightedTest, EveryEntryIsReachedInProportion) {
    const Entries entries = {{"A", 3}, {"B", 1}};
    Random::InitState(7);
    int a = 0;
    for (int i = 0; i < 4000; ++i) {
        a += Weighted<std::string>::GetRandom(entries) == "A" ? 1 : 0;
    }
    // Three parts in four of 4000 draws is 3000, with a standard deviation of about 27, so 150 is
    // a wide margin.
    EXPECT_NEAR(a, 3000, 150);
}

TEST(WeightedTest, NothingDrawableGivesTheEmptyValue) {
    struct Case {
        const char* name;
        Entries entries;
    };
    // One negative weight spoils the whole list, even though A and C could be drawn by themselves.
    // INT_MAX plus 1 does not fit an int, so that list gives nothing either.
    const std::vector<Case> cases = {
        {"empty list", {}},
        {"only zero weights", {{"A", 0}, {"B", 0}}},
        {"a negative weight among positive ones", {{"A", 5}, {"B", -1}, {"C", 5}}},
        {"weights whose sum overflows", {{"A", INT_MAX}, {"B", 1}}},
    };
    Random::InitState(1);
    for (const Case& c : cases) {
        for (int i = 0; i < 50; ++i) {
            EXPECT_EQ(Weighted<std::string>::GetRandom(c.entries), "") << c.name;
        }
    }
}

TEST(WeightedTest, ZeroWeightIsNeverDrawn) {
    const Entries entries = {{"A", 1}, {"B", 0}};
    Random::InitState(3);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(Weighted<std::string>::GetRandom(entries), "A");
    }
}

}  // namespace
}  // namespace mm::game
