#pragma once
#include <string>

namespace Morvane::Tools {

// One line of a record's live view: a field (or element) and its value as text; `depth`
// says how far it is nested (list elements, map entries, fields of nested records).
struct FieldRow {
  std::string name;
  std::string value;
  int depth = 0;
  bool operator==(const FieldRow&) const = default;
};

}  // namespace Morvane::Tools
