#pragma once
#include <cstddef>

namespace test_support {

// Remembers the largest single request to global operator new while it is alive, so a test
// can show that corrupt input never asked for a gigantic buffer (not merely that the request
// failed). This test program replaces operator new to make that visible.
class AllocationProbe {
 public:
  AllocationProbe();
  ~AllocationProbe();
  AllocationProbe(const AllocationProbe&) = delete;
  AllocationProbe& operator=(const AllocationProbe&) = delete;

  std::size_t Largest() const;
};

}  // namespace test_support
