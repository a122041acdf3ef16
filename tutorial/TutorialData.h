#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Reflect.h"

namespace Snippets::Tutorial {

// The tutorial's progress as it is stored: the keys of the finished nodes, in the order they
// were finished.
struct TutorialData {
  std::vector<std::string> CompletedNodes;

  ENGINE_RECORD_FIELDS(CompletedNodes)

  // A stored record names a handful of nodes; anything much longer was never written by us.
  static constexpr std::size_t MAX_STORED_SIZE = 64 * 1024;

  // The stored form, compact: {"CompletedNodes":["A","B"]}
  std::string ToJson() const;
  // The record in a stored text, or why the text is not one: a JSON object with the one key
  // "CompletedNodes" holding a list of strings.
  static std::variant<TutorialData, std::string> FromJson(std::string_view text);

  friend bool operator==(const TutorialData&, const TutorialData&) = default;
};

}  // namespace Snippets::Tutorial
