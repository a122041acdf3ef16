/*
 * Lets code without a reference ask how many bytes the thread's newest input has left.
 */
#include "engine/serialize/BoundedInput.h"

namespace engine::serialize {

namespace {
thread_local BoundedInput* current = nullptr;
}  // namespace

BoundedInput::BoundedInput(std::span<const std::uint8_t> bytes)
    : buffer_(bytes), stream_(&buffer_), previous_(current) {
  current = this;
}

BoundedInput::~BoundedInput() {
  // Correct only if inputs end in reverse order of creation.
  current = previous_;
}

std::optional<std::size_t> BoundedInput::CurrentRemaining() {
  if (current == nullptr) return std::nullopt;
  return current->Remaining();
}

}  // namespace engine::serialize
