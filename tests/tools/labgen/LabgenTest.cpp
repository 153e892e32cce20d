#include <gtest/gtest.h>

#include "tests/support/GeneratorOutput.h"

namespace mm {
namespace {

TEST(Labgen, ReproducesTheCommittedContent) {
    const test::GeneratorOutput made(MM_LABGEN);
    made.ExpectCommitted(MM_ASSETS, "labgen");
    // 14 labyrinth objects, 4 coins, 17 path objects and groups at the least.
    EXPECT_GE(made.Files().size(), 35u);
}

}  // namespace
}  // namespace mm
