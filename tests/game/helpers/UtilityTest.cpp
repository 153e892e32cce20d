/*
 * Checks small helpers for lists, ranges and headings as plain function calls, without an engine.
 * Tables of cases hold inputs and expected results where one rule has several branches. The
 * expected lists fix the exact order and not only the contents.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/helpers/Utility.h"

namespace mm::game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Strings = std::vector<std::string>;

// Numbers from 1, so a prefix "A" and a count of 2 give A1 and A2.
Strings Named(const std::string& prefix, int count) {
    Strings names;
    for (int i = 1; i <= count; ++i) {
        names.push_back(prefix + std::to_string(i));
    }
    return names;
}

TEST(UtilityTest, EquallyCombineSpreadsTheShorterListAndRotates) {
    struct Case {
        Strings First, Second, Expected;
    };
    // With six and two, one B follows every three As: A1 A2 A3 B1 A4 A5 A6 B2. Rotating that left
    // by one gives the expected list. When one list is empty, the other comes back unchanged.
    const Case cases[] = {
        {Named("A", 6), Named("B", 2), {"A2", "A3", "B1", "A4", "A5", "A6", "B2", "A1"}},
        // Equal counts keep the first as the long list.
        {Named("A", 2), Named("B", 2), {"B1", "A2", "B2", "A1"}},
        // The second is longer: the first is spread into it.
        {Named("A", 1), Named("B", 3), {"B1", "B2", "B3", "A1"}},
        {{}, Named("B", 2), {"B1", "B2"}},
        {Named("A", 2), {}, {"A1", "A2"}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(Utility::EquallyCombine(c.First, c.Second), ElementsAreArray(c.Expected));
    }
}

TEST(UtilityTest, RotateLeftTakesTheRemainderWithTheSignOfDelta) {
    const std::vector<int> items{1, 2, 3, 4};
    EXPECT_THAT(Utility::RotateLeft(items, 1), ElementsAre(2, 3, 4, 1));
    // 6 % 4 is 2, so this rotates by two places.
    EXPECT_THAT(Utility::RotateLeft(items, 6), ElementsAre(3, 4, 1, 2));
    EXPECT_THAT(Utility::RotateLeft(items, 4), ElementsAre(1, 2, 3, 4));
    // In C++ -1 % 4 is -1 and so is -5 % 4; a remainder below zero leaves the list as it is.
    EXPECT_THAT(Utility::RotateLeft(items, -1), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Utility::RotateLeft(items, -5), ElementsAre(1, 2, 3, 4));
    // An empty list needs its own path, because a remainder by a size of zero is undefined.
    EXPECT_TRUE(Utility::RotateLeft(std::vector<int>{}, 3).empty());
}

TEST(UtilityTest, InRangeExcludesBothBounds) {
    EXPECT_FALSE(Utility::InRange(5, 5, 10));
    EXPECT_FALSE(Utility::InRange(10, 5, 10));
    EXPECT_TRUE(Utility::InRange(5.5, 5.0, 10.0));
    EXPECT_FALSE(Utility::InRange(4.9f, 5.0f, 10.0f));
}

TEST(UtilityTest, ForEachWalksInOrderAndAnEmptyActionStillWalks) {
    std::vector<int> seen;
    Utility::ForEach(std::vector<int>{3, 1, 2}, [&](int v) { seen.push_back(v); });
    EXPECT_THAT(seen, ElementsAre(3, 1, 2));

    int walked = 0;
    struct Counting {
        // A pointer lets the const begin() count its calls.
        int* Walked;
        std::vector<int>::const_iterator begin() const {
            ++*Walked;
            return Items.begin();
        }
        std::vector<int>::const_iterator end() const { return Items.end(); }
        std::vector<int> Items{1, 2};
    } sequence{&walked};
    // Calling an empty std::function would throw, so the sequence has to be walked without calling
    // it.
    Utility::ForEach(sequence, std::function<void(int)>());
    EXPECT_EQ(walked, 1);
}

TEST(UtilityTest, AngleDiffOnXZWrapsIntoPlusMinus180) {
    struct Case {
        float HeadingA, HeadingB, Expected;
    };
    // The result is B minus A, wrapped: from 170 to -170 is -340, which becomes 20. From -170 to
    // 170 is 340, which becomes -20.
    const Case cases[] = {
        {0, 90, 90},   {90, 0, -90},  {170, -170, 20}, {-170, 170, -20},
        {0, 179, 179}, {350, 10, 20}, {45, 45, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Utility::AngleDiffOnXZ(Quaternion::Euler(0, c.HeadingA, 0),
                                           Quaternion::Euler(0, c.HeadingB, 0)),
                    c.Expected, 1e-3)
            << c.HeadingA << " -> " << c.HeadingB;
    }
    // Pitch does not change the heading.
    EXPECT_NEAR(Utility::AngleDiffOnXZ(Quaternion::Euler(30, 10, 0), Quaternion::Euler(-20, 40, 0)),
                30, 1e-3);
}

}  // namespace
}  // namespace mm::game
