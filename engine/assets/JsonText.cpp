#include "engine/assets/JsonText.h"

#include "engine/assets/ContentJson.h"

namespace engine {

namespace {

using nlohmann::ordered_json;

std::string Scalar(const ordered_json& v) {
  // Strings are kept as UTF-8; the reader only accepts valid UTF-8 in the first place.
  return v.dump(-1, ' ', false, ordered_json::error_handler_t::strict);
}

// Objects with children are the scene tree: they never fold onto one line.
bool HoldsTree(const ordered_json& v) {
  if (v.is_object()) {
    const auto it = v.find("children");
    if (it != v.end() && it->is_array() && !it->empty()) return true;
  }
  if (!v.is_structured()) return false;
  for (const auto& x : v)
    if (HoldsTree(x)) return true;
  return false;
}

void Compact(const ordered_json& v, std::string& out) {
  if (v.is_object()) {
    out += '{';
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (!first) out += ", ";
      first = false;
      out += Scalar(ordered_json(it.key()));
      out += ": ";
      Compact(it.value(), out);
    }
    out += '}';
  } else if (v.is_array()) {
    out += '[';
    bool first = true;
    for (const auto& x : v) {
      if (!first) out += ", ";
      first = false;
      Compact(x, out);
    }
    out += ']';
  } else {
    out += Scalar(v);
  }
}

// `v` starts at column `column` (after its key, if any) and is followed by `tail` characters
// (a comma or nothing); `indent` is the indent of the line it starts on. A list of children
// gets a line per child, however short.
void Laid(const ordered_json& v, std::size_t indent, std::size_t column, std::size_t tail, bool children,
          std::string& out) {
  std::string line;
  Compact(v, line);
  if (!v.is_structured() || v.empty() ||
      (!children && !HoldsTree(v) && column + line.size() + tail <= JsonText::kWidth)) {
    out += line;
    return;
  }
  const std::string pad(indent + 2, ' ');
  const bool object = v.is_object();
  out += object ? "{\n" : "[\n";
  std::size_t left = v.size();
  for (auto it = v.begin(); it != v.end(); ++it) {
    --left;
    out += pad;
    std::size_t at = pad.size();
    const bool list = object && it.key() == "children" && it.value().is_array();
    if (object) {
      const std::string key = Scalar(ordered_json(it.key())) + ": ";
      out += key;
      at += key.size();
    }
    Laid(it.value(), indent + 2, at, left ? 1 : 0, list, out);
    out += left ? ",\n" : "\n";
  }
  out += std::string(indent, ' ');
  out += object ? '}' : ']';
}

}  // namespace

std::string JsonText::Write(const ordered_json& doc) {
  std::string out;
  Laid(doc, 0, 0, 0, false, out);
  out += '\n';
  return out;
}

std::string JsonText::Canonical(std::string_view text, const std::string& label) {
  return Write(ContentJson::ParseOrdered(text, label));
}

}  // namespace engine
