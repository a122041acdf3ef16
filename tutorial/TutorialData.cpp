/*
 * Turns the list of finished nodes into JSON text and back. Reading is strict and reports a
 * problem as a returned phrase, which TutorialDataController passes on when it sets the text
 * aside.
 */
#include "tutorial/TutorialData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Snippets::Tutorial {

namespace {
constexpr std::string_view kKey = "CompletedNodes";
}

std::string TutorialData::ToJson() const {
  nlohmann::json doc = nlohmann::json::object();
  doc[std::string(kKey)] = CompletedNodes;
  // Replacing bad UTF-8 instead of throwing: a key is an asset's name, written by us.
  return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::variant<TutorialData, std::string> TutorialData::FromJson(std::string_view text) {
  // Checked before parsing: 65536 characters still pass, 65537 do not.
  if (text.size() > MAX_STORED_SIZE)
    return fmt::format("it is {} characters long, more than a record can be", text.size());
  // The final false makes bad syntax yield a discarded value instead of a throw.
  const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) return std::string("it is not JSON");
  if (!doc.is_object()) return std::string("it is not a JSON object");
  // One extra key refuses the whole text, as in {"CompletedNodes":[],"x":1}.
  for (const auto& [key, value] : doc.items())
    if (key != kKey) return fmt::format("\"{}\" is not a field", key);
  const auto list = doc.find(kKey);
  if (list == doc.end()) return fmt::format("\"{}\" is missing", kKey);
  if (!list->is_array()) return fmt::format("\"{}\" is not a list", kKey);
  TutorialData data;
  // An empty list is valid, and order and duplicates are kept.
  for (const nlohmann::json& node : *list) {
    if (!node.is_string()) return fmt::format("\"{}\" holds something that is not a node's name", kKey);
    data.CompletedNodes.push_back(node.get<std::string>());
  }
  return data;
}

}  // namespace Snippets::Tutorial
