#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The one layout every shipped content file is written in, so a diff shows what changed
// and never who saved the file: two-space indent; a value stays on one line when that
// line fits in kWidth columns; an object with children, its list of children (a line per
// child) and whatever holds one are always opened up, so the tree reads as a tree. Keys keep the order they
// were written in; numbers are written as the reader reads them back.
class JsonText {
 public:
  static constexpr std::size_t kWidth = 110;

  static std::string Write(const nlohmann::ordered_json& doc);
  // `text` in the layout above. Throws ContentError naming `label` when it is not JSON
  // the content reader would take (syntax, duplicate keys, nesting).
  static std::string Canonical(std::string_view text, const std::string& label);
};

}  // namespace engine
