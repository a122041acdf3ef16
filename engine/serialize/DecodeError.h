#pragma once
#include <stdexcept>
#include <string>

namespace engine::serialize {

// Bytes that cannot be trusted to be a record we wrote: corrupt, truncated, too large, or from
// another program. The caller keeps the bytes aside and starts fresh; the message says why.
class DecodeError : public std::runtime_error {
 public:
  explicit DecodeError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine::serialize
