/*
 * Does the record work that needs no type parameter: sealing payload bytes, decoding size-capped
 * text and turning failures into DecodeError.
 */
#include "engine/serialize/Archive.h"

#include <fmt/format.h>

namespace engine::serialize::detail {

std::vector<std::uint8_t> SealPayload(const std::string& payload) {
  return Seal({reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()});
}

void ThrowMalformed(const std::exception& error) {
  throw DecodeError(fmt::format("record payload is malformed: {}", error.what()));
}

void ThrowLeftOver(std::size_t bytes) {
  throw DecodeError(fmt::format("record payload has {} bytes left over after the value", bytes));
}

std::vector<std::uint8_t> DecodeRecordText(std::string_view text, std::size_t maxBytes) {
  // Rounding to whole groups makes this cap loose: maxBytes 4 allows 8 characters, which can hold
  // 6 bytes, so FromBytes gets maxBytes as well.
  if (text.size() > Base64Length(maxBytes)) {
    throw DecodeError(fmt::format("record text is {} characters, more than the {} allowed", text.size(),
                                  Base64Length(maxBytes)));
  }
  auto bytes = Decode(text);
  if (!bytes) throw DecodeError("record text is not valid Base64");
  return std::move(*bytes);
}

}  // namespace engine::serialize::detail
