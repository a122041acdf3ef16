#pragma once
#include <cstdint>

namespace bench {

// Heap allocations made through operator new since the program started. Only counts in a
// binary that links AllocationCounter.cpp, which replaces the global operator new.
std::uint64_t AllocationCount();

}  // namespace bench
