#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// "did you mean" hints for misspelt names in content (component types, fields, keys).
class NameSuggestions {
 public:
  // " (did you mean \"SphereCollider\"?)" for the closest candidates, or "" when none is close.
  static std::string Hint(std::string_view name, const std::vector<std::string>& candidates);
  // "a, b, c" — for short closed sets such as enum names.
  static std::string List(const std::vector<std::string>& names);

 private:
  static std::size_t Distance(std::string_view a, std::string_view b);
};

}  // namespace engine
