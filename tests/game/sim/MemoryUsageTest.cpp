#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "game/sim/MemoryUsage.h"

namespace mm::game {
namespace {

// Megabytes, not kilobytes or pages: touching 32 MB shows as about 32 more, resident and on the
// heap, and the heap gives it back when it is freed.
TEST(MemoryUsageTest, CountsTouchedMemoryInMegabytes) {
    constexpr std::size_t Size = 32u * 1024 * 1024;
    const double before = MemoryUsage::ResidentMegabytes();
    const double heapBefore = MemoryUsage::HeapMegabytes();
    auto block = std::make_unique<char[]>(Size);
    EXPECT_NEAR(MemoryUsage::HeapMegabytes() - heapBefore, 32.0, 1.0);
    std::memset(block.get(), 1, Size);
    const double after = MemoryUsage::ResidentMegabytes();
    EXPECT_GT(after - before, 24.0);
    EXPECT_LT(after - before, 64.0);
    EXPECT_GE(MemoryUsage::PeakResidentMegabytes(), after - 1.0);
    EXPECT_EQ(block[Size - 1], 1);
    block.reset();
    EXPECT_NEAR(MemoryUsage::HeapMegabytes(), heapBefore, 1.0);
}

}  // namespace
}  // namespace mm::game
