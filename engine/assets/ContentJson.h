#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Reading content text into JSON, stricter than the library's defaults: duplicate keys
// (the second silently wins otherwise) and absurd nesting are errors.
class ContentJson {
 public:
  static constexpr int kMaxDepth = 256;
  static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

  // `label` names the file in messages ("Prefabs/Officer.json").
  static nlohmann::json Parse(std::string_view text, const std::string& label);
  // The same checks, keeping the keys in the order they were written (for rewriting files).
  static nlohmann::ordered_json ParseOrdered(std::string_view text, const std::string& label);
  static std::string ReadFile(const std::filesystem::path& file, const std::string& label);
  // The top level of a content file must be an object with a string "type".
  static const std::string& TypeOf(const nlohmann::json& doc, const std::string& label);
  // The member `key` of an object, or null when absent (or when `j` is not an object).
  static const nlohmann::json* Member(const nlohmann::json& j, std::string_view key);
  // Whether every key of `object` is one of `allowed`.
  static bool HasOnlyKeys(const nlohmann::json& object, std::initializer_list<std::string_view> allowed);
  // Every key of `object` must be one of `allowed`; `where` prefixes the message.
  static void CheckKeys(const nlohmann::json& object, std::initializer_list<std::string_view> allowed,
                        const std::string& where);
};

}  // namespace engine
