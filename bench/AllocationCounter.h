#pragma once

#include <cstdint>

namespace mm::bench {

// Heap allocations made by this process so far (operator new of every form).
std::uint64_t AllocationCount();

}  // namespace mm::bench
