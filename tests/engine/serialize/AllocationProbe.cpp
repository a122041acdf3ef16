/*
 * Replaces global new and delete with malloc and free, and records the largest size requested
 * while a probe is armed.
 */
#include "AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int> armed{0};
std::atomic<std::size_t> largest{0};
}  // namespace

void* operator new(std::size_t size) {
  if (armed.load(std::memory_order_relaxed) > 0) {
    std::size_t seen = largest.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the loop ends once this size is stored or one at least as
    // large is there.
    while (size > seen && !largest.compare_exchange_weak(seen, size)) {
    }
  }
  // malloc(0) may return null, which would look like a failure here.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace test_support {

AllocationProbe::AllocationProbe() {
  largest = 0;
  ++armed;
}

AllocationProbe::~AllocationProbe() {
  --armed;
}

std::size_t AllocationProbe::Largest() const {
  return largest;
}

}  // namespace test_support
