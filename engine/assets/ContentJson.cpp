#include "engine/assets/ContentJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/JsonValues.h"
#include "engine/assets/NameSuggestions.h"

namespace engine {

namespace {

// Builds the document as it is read, refusing duplicate keys and absurd nesting on the way.
// Our own builder rather than the library's filtering parser: that one searches the whole
// enclosing array each time an object closes, so a prefab with many children loaded in
// quadratic time.
template <class Json>
class ContentReader final : public nlohmann::json_sax<Json> {
  using Base = nlohmann::json_sax<Json>;

 public:
  explicit ContentReader(const std::string& label) : label_(label) {}

  Json result;

  bool null() override { return Add(nullptr); }
  bool boolean(bool v) override { return Add(v); }
  bool number_integer(typename Base::number_integer_t v) override { return Add(v); }
  bool number_unsigned(typename Base::number_unsigned_t v) override { return Add(v); }
  bool number_float(typename Base::number_float_t v, const typename Base::string_t&) override {
    return Add(v);
  }
  bool string(typename Base::string_t& v) override { return Add(std::move(v)); }
  bool binary(typename Base::binary_t& v) override { return Add(Json::binary(std::move(v))); }

  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool key(typename Base::string_t& k) override {
    CheckDepth(stack_.size());
    auto& members = stack_.back()->template get_ref<typename Json::object_t&>();
    const auto [it, inserted] = members.emplace(k, Json());
    if (!inserted) throw ContentError(label_ + ": duplicate key " + JsonValues::Describe(nlohmann::json(k)));
    // Stays valid until the value is in: no other key of this object comes first.
    slot_ = &it->second;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    throw e;
  }

 private:
  void CheckDepth(std::size_t depth) const {
    if (depth > static_cast<std::size_t>(ContentJson::kMaxDepth))
      throw ContentError(label_ + ": nested deeper than " + std::to_string(ContentJson::kMaxDepth) +
                         " levels");
  }
  // Where the next value goes: the top level, the end of the open array, or the slot of
  // the key just read.
  Json* Place(Json&& value) {
    CheckDepth(stack_.size());
    if (stack_.empty()) {
      result = std::move(value);
      return &result;
    }
    Json& top = *stack_.back();
    if (top.is_array()) {
      auto& items = top.template get_ref<typename Json::array_t&>();
      items.push_back(std::move(value));
      return &items.back();
    }
    *slot_ = std::move(value);
    return slot_;
  }
  bool Add(Json&& value) {
    Place(std::move(value));
    return true;
  }
  // A container's address stays put while it is open: only the innermost one grows.
  bool Open(Json&& container) {
    stack_.push_back(Place(std::move(container)));
    return true;
  }
  bool Close() {
    stack_.pop_back();
    CheckDepth(stack_.size());
    return true;
  }

  const std::string& label_;
  std::vector<Json*> stack_;
  Json* slot_ = nullptr;
};

// The quick way through well-formed content, which is nearly all of it: a plain descent
// over the text that builds the document in place. It reads a subset of what the checked
// reader above accepts and gives up on anything else (a syntax error, a duplicate key, deep
// nesting, escapes of code points, bytes beyond ASCII, numbers a double or a 64-bit integer
// cannot hold exactly as the library would), and the checked reader then reads the text
// again: whatever it says, value or message, stands. So the two cannot disagree, and the
// quick one only has to be right about what it does accept.
template <class Json>
class QuickReader {
 public:
  // Well below ContentJson::kMaxDepth, so a document it takes is never one refused for depth.
  static constexpr int kDepth = 200;

  explicit QuickReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool Document(Json& out) {
    SkipSpace();
    if (!Value(out, 0)) return false;
    SkipSpace();
    return p_ == end_;
  }

 private:
  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  bool Literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
      return false;
    p_ += word.size();
    return true;
  }

  bool Value(Json& out, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{':
        return Object(out, depth + 1);
      case '[':
        return Array(out, depth + 1);
      case '"': {
        out = typename Json::string_t();
        return String(out.template get_ref<typename Json::string_t&>());
      }
      case 't':
        out = true;
        return Literal("true");
      case 'f':
        out = false;
        return Literal("false");
      case 'n':
        out = nullptr;
        return Literal("null");
      default:
        return Number(out);
    }
  }

  bool Object(Json& out, int depth) {
    if (depth > kDepth) return false;
    ++p_;
    out = Json::object();
    auto& members = out.template get_ref<typename Json::object_t&>();
    SkipSpace();
    if (p_ != end_ && *p_ == '}') {
      ++p_;
      return true;
    }
    typename Json::string_t key;
    for (;;) {
      if (p_ == end_ || *p_ != '"') return false;
      key.clear();
      if (!String(key)) return false;
      SkipSpace();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      SkipSpace();
      const auto [it, inserted] = members.emplace(std::move(key), Json());
      if (!inserted) return false;
      // Nothing else enters this object until its value is read, so `it` stays put.
      if (!Value(it->second, depth)) return false;
      SkipSpace();
      if (p_ == end_) return false;
      if (*p_ == '}') {
        ++p_;
        return true;
      }
      if (*p_ != ',') return false;
      ++p_;
      SkipSpace();
    }
  }

  bool Array(Json& out, int depth) {
    if (depth > kDepth) return false;
    ++p_;
    out = Json::array();
    auto& items = out.template get_ref<typename Json::array_t&>();
    SkipSpace();
    if (p_ != end_ && *p_ == ']') {
      ++p_;
      return true;
    }
    for (;;) {
      items.emplace_back();
      if (!Value(items.back(), depth)) return false;
      SkipSpace();
      if (p_ == end_) return false;
      if (*p_ == ']') {
        ++p_;
        return true;
      }
      if (*p_ != ',') return false;
      ++p_;
      SkipSpace();
    }
  }

  // At the opening quote. Plain runs are appended whole; only the short escapes are read.
  bool String(typename Json::string_t& out) {
    ++p_;
    for (;;) {
      const char* run = p_;
      while (p_ != end_) {
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++p_;
      }
      out.append(run, p_);
      if (p_ == end_) return false;
      const char c = *p_++;
      if (c == '"') return true;
      if (c != '\\' || p_ == end_) return false;
      switch (*p_++) {
        case '"':
          out.push_back('"');
          break;
        case '\\':
          out.push_back('\\');
          break;
        case '/':
          out.push_back('/');
          break;
        case 'b':
          out.push_back('\b');
          break;
        case 'f':
          out.push_back('\f');
          break;
        case 'n':
          out.push_back('\n');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 't':
          out.push_back('\t');
          break;
        default:
          return false;  // \u and anything unknown
      }
    }
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  // JSON's number grammar; integers as the library keeps them (unsigned unless negative),
  // everything else as the nearest double.
  bool Number(Json& out) {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_ || !Digit(*p_)) return false;
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ != end_ && Digit(*p_)) ++p_;
    }
    const char* integerEnd = p_;
    bool fraction = false;
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ != end_ && Digit(*p_)) ++p_;
      fraction = true;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ != end_ && Digit(*p_)) ++p_;
      fraction = true;
    }
    if (!fraction) {
      std::uint64_t magnitude = 0;
      for (const char* d = negative ? start + 1 : start; d != integerEnd; ++d) {
        const auto digit = static_cast<std::uint64_t>(*d - '0');
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
      }
      if (!negative) {
        out = static_cast<typename Json::number_unsigned_t>(magnitude);
        return true;
      }
      constexpr std::uint64_t kLowest = std::uint64_t{1} << 63;
      if (magnitude > kLowest) return false;
      out = magnitude == kLowest ? std::numeric_limits<std::int64_t>::min()
                                 : -static_cast<std::int64_t>(magnitude);
      return true;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(start, p_, value);
    // Out of range (too large, or too small to stay apart from zero) is the checked reader's
    // to judge.
    if (error != std::errc() || end != p_ || !std::isfinite(value)) return false;
    out = value;
    return true;
  }

  const char* p_;
  const char* end_;
};

template <class Json>
Json ParseAs(std::string_view text, const std::string& label) {
  {
    Json quick;
    if (QuickReader<Json>(text).Document(quick)) return quick;
  }
  try {
    ContentReader<Json> reader(label);
    Json::sax_parse(text.begin(), text.end(), &reader, Json::input_format_t::json, /*strict=*/true,
                    /*ignore_comments=*/false);
    return std::move(reader.result);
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
  // The size is known: one read into the string, not a copy through a string stream.
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (in) {
    // A file that grew since its size was taken is read to its end.
    std::ostringstream rest;
    rest << in.rdbuf();
    text += std::move(rest).str();
  }
  if (in.bad()) throw ContentError(label + ": cannot read the file");
  return text;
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

bool ContentJson::HasOnlyKeys(const nlohmann::json& object, std::initializer_list<std::string_view> allowed) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool known = false;
    for (std::string_view a : allowed) known = known || it.key() == a;
    if (!known) return false;
  }
  return true;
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
