#include "engine/assets/ContentJson.h"

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/JsonValues.h"
#include "engine/assets/NameSuggestions.h"

namespace engine {

namespace {

template <class Json>
Json ParseAs(std::string_view text, const std::string& label) {
  std::vector<std::set<std::string>> keys;  // one set per open object
  auto check = [&](int depth, typename Json::parse_event_t event, Json& parsed) {
    using E = typename Json::parse_event_t;
    if (depth > ContentJson::kMaxDepth)
      throw ContentError(label + ": nested deeper than " + std::to_string(ContentJson::kMaxDepth) +
                         " levels");
    switch (event) {
      case E::object_start:
        keys.emplace_back();
        break;
      case E::object_end:
        if (!keys.empty()) keys.pop_back();
        break;
      case E::key:
        if (!keys.empty() && parsed.is_string() &&
            !keys.back().insert(parsed.template get<std::string>()).second)
          throw ContentError(label + ": duplicate key " + JsonValues::Describe(parsed));
        break;
      default:
        break;
    }
    return true;
  };
  try {
    return Json::parse(text.begin(), text.end(), check, true, false);
  } catch (const nlohmann::json::exception& e) {
    // Syntax errors, and numbers too large for a double (out_of_range), both from the parser.
    std::string what = e.what();
    // Drop the library's "[json.exception.parse_error.101] " tag; keep line and column.
    if (const auto close = what.find("] ");
        what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
      what = what.substr(close + 2);
    throw ContentError(label + ": JSON syntax error: " + what);
  }
}

}  // namespace

nlohmann::json ContentJson::Parse(std::string_view text, const std::string& label) {
  return ParseAs<nlohmann::json>(text, label);
}

nlohmann::ordered_json ContentJson::ParseOrdered(std::string_view text, const std::string& label) {
  return ParseAs<nlohmann::ordered_json>(text, label);
}

std::string ContentJson::ReadFile(const std::filesystem::path& file, const std::string& label) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) throw ContentError(label + ": file not found");
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) throw ContentError(label + ": cannot read the file (" + ec.message() + ")");
  if (size > kMaxFileBytes) throw ContentError(label + ": file is larger than 64 MB");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(label + ": cannot open the file");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw ContentError(label + ": cannot read the file");
  return std::move(text).str();
}

const std::string& ContentJson::TypeOf(const nlohmann::json& doc, const std::string& label) {
  if (!doc.is_object())
    throw ContentError(label + ": expected an object at the top level, got " + JsonValues::Describe(doc));
  const auto it = doc.find("type");
  if (it == doc.end()) throw ContentError(label + ": missing \"type\"");
  if (!it->is_string())
    throw ContentError(label + ": \"type\": expected a string, got " + JsonValues::Describe(*it));
  return it->get_ref<const std::string&>();
}

const nlohmann::json* ContentJson::Member(const nlohmann::json& j, std::string_view key) {
  if (!j.is_object()) return nullptr;
  const auto& members = j.get_ref<const nlohmann::json::object_t&>();
  const auto it = members.find(key);
  return it == members.end() ? nullptr : &it->second;
}

void ContentJson::CheckKeys(const nlohmann::json& object, std::initializer_list<std::string_view> allowed,
                            const std::string& where) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool known = false;
    for (std::string_view a : allowed) known = known || it.key() == a;
    if (known) continue;
    std::vector<std::string> names(allowed.begin(), allowed.end());
    throw ContentError(where + ": unknown key \"" + it.key() + "\"" + NameSuggestions::Hint(it.key(), names) +
                       "; allowed: " + NameSuggestions::List(names));
  }
}

}  // namespace engine
