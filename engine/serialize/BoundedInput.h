#pragma once
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <span>

#include "engine/serialize/SpanStreamBuf.h"

namespace engine::serialize {

// The input a load is reading from, announced to this thread while it is alive, so the
// size-prefix guard (CerealGuards.h) can refuse a size that the rest of the input cannot hold.
// cereal gives a serialize function no way to reach the archive's stream, hence the announcing.
// Nested loads (a type that decodes an inner record) stack properly.
class BoundedInput {
 public:
  explicit BoundedInput(std::span<const std::uint8_t> bytes);
  ~BoundedInput();
  BoundedInput(const BoundedInput&) = delete;
  BoundedInput& operator=(const BoundedInput&) = delete;

  std::istream& Stream() { return stream_; }
  std::size_t Remaining() const { return buffer_.Remaining(); }

  // Bytes left in the innermost live BoundedInput of this thread; nullopt when none is live
  // (a plain cereal load somewhere else, which we leave unbounded).
  static std::optional<std::size_t> CurrentRemaining();

 private:
  SpanStreamBuf buffer_;
  std::istream stream_;
  BoundedInput* previous_;
};

}  // namespace engine::serialize
