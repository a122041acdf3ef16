#include "engine/serialize/SpanStreamBuf.h"

namespace engine::serialize {

SpanStreamBuf::SpanStreamBuf(std::span<const std::uint8_t> bytes) {
  // std::streambuf wants char*, but nothing here ever writes through the get area: there is
  // no put area and no putback into it.
  char* begin = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
  setg(begin, begin, begin + bytes.size());
}

}  // namespace engine::serialize
