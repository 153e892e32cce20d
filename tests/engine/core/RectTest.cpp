/*
 * Checks the edge rules of Rect, which is built from a position and a size: minimum edges belong
 * to it, maximum edges do not, and rectangles that merely touch do not overlap.
 */
#include <gtest/gtest.h>

#include "engine/core/Rect.h"

namespace mm {
namespace {

TEST(RectTest, ContainsIncludesMinimumEdgesOnly) {
    // Spans x from 1 to 4 and y from 2 to 6.
    const Rect rect{1, 2, 3, 4};
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{1, 2}, true},  {{2.5f, 4}, true}, {{3.999f, 5.999f}, true}, {{4, 3}, false},
        {{2, 6}, false}, {{4, 6}, false},   {{0.999f, 3}, false},     {{2, 1.999f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point;
    }
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect rect{0, 0, 2, 2};
    struct Case {
        Rect other;
        bool overlaps;
    };
    const Case cases[] = {
        {{1, 1, 2, 2}, true},  {{0.5f, 0.5f, 1, 1}, true}, {{-1, -1, 4, 4}, true},
        {{2, 0, 1, 2}, false}, {{0, -2, 2, 2}, false},     {{3, 3, 1, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rect.Overlaps(c.other), c.overlaps) << c.other;
        // Swapping the two rectangles must not change the answer.
        EXPECT_EQ(c.other.Overlaps(rect), c.overlaps) << c.other;
    }
}

TEST(RectTest, MinMaxRectAndAccessors) {
    // Takes corners, not a size: 4 - 1 and 6 - 2 give 3 by 4, with the centre at (2.5, 4).
    const Rect rect = Rect::MinMaxRect(1, 2, 4, 6);
    EXPECT_EQ(rect, Rect(1, 2, 3, 4));
    EXPECT_EQ(rect.center(), Vector2(2.5f, 4));
    EXPECT_EQ(rect.xMax(), 4.0f);
    EXPECT_EQ(rect.yMax(), 6.0f);
    EXPECT_EQ(Rect(rect.position(), rect.size()), rect);
}

}  // namespace
}  // namespace mm
