#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <streambuf>

namespace engine::serialize {

// A read-only stream buffer straight over bytes we already hold: no copy into a string, and
// it can say how much input is left, which is what bounds allocations while loading.
class SpanStreamBuf final : public std::streambuf {
 public:
  explicit SpanStreamBuf(std::span<const std::uint8_t> bytes);

  std::size_t Remaining() const { return static_cast<std::size_t>(egptr() - gptr()); }
};

}  // namespace engine::serialize
