/*
 * Checks a loader that remembers the result of a lookup for each pair of target and method. The
 * lookups count their own calls, so a repeated one shows in the count even though the returned
 * value is the same.
 */
#include <gtest/gtest.h>

#include <any>

#include "game/helpers/LazyLoader.h"

namespace mm::game {
namespace {

struct Lookups {
    int Calls = 0;
    int* Null() {
        ++Calls;
        return nullptr;
    }
    int Number() {
        ++Calls;
        return 7;
    }
    int Other() {
        ++Calls;
        return 8;
    }
};

int s_freeCalls = 0;
int FreeNumber() {
    ++s_freeCalls;
    return 3;
}

TEST(LazyLoaderTest, EachLookupRunsOncePerTargetAndMethod) {
    LazyLoader loader;
    Lookups a;
    Lookups b;
    EXPECT_EQ(loader.Load(&a, &Lookups::Number), 7);
    EXPECT_EQ(loader.Load(&a, &Lookups::Number), 7);
    EXPECT_EQ(a.Calls, 1);
    EXPECT_EQ(loader.Load(&a, &Lookups::Other), 8);
    EXPECT_EQ(loader.Load(&b, &Lookups::Number), 7);
    // Number and Other ran once each on this object; the repeated Number was answered from memory.
    EXPECT_EQ(a.Calls, 2);
    EXPECT_EQ(b.Calls, 1);

    EXPECT_EQ(loader.Load(&FreeNumber), 3);
    EXPECT_EQ(loader.Load(&FreeNumber), 3);
    EXPECT_EQ(s_freeCalls, 1);
}

TEST(LazyLoaderTest, ANullResultIsRememberedToo) {
    LazyLoader loader;
    Lookups a;
    EXPECT_EQ(loader.Load(&a, &Lookups::Null), nullptr);
    EXPECT_EQ(loader.Load(&a, &Lookups::Null), nullptr);
    // A loader that took null for "not loaded yet" would reach 2 here.
    EXPECT_EQ(a.Calls, 1);
}

}  // namespace
}  // namespace mm::game
