#pragma once
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The quick way through well-formed content, which is nearly all of it: a plain descent
// over the text that builds the document in place. It reads a subset of what ContentJson's
// checked reader accepts and gives up on anything else (a syntax error, a duplicate key, deep
// nesting, escapes of code points, bytes beyond ASCII, numbers a double or a 64-bit integer
// cannot hold exactly as the library would), and the checked reader then reads the text
// again: whatever it says, value or message, stands. So the two cannot disagree, and the
// quick one only has to be right about what it does accept.
template <class Json>
class QuickJson {
 public:
  // Well below ContentJson::kMaxDepth, so a document it takes is never one refused for depth.
  static constexpr int kDepth = 200;

  explicit QuickJson(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool Document(Json& out) {
    SkipSpace();
    if (!Value(out, 0)) return false;
    SkipSpace();
    return p_ == end_;
  }

  // The cursor, for readers that take a known layout apart as they go.
  bool AtEnd() {
    SkipSpace();
    return p_ == end_;
  }
  // Skips white space; true, past it, when the next character is `c`.
  bool Take(char c) {
    SkipSpace();
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }
  bool Next(char c) {
    SkipSpace();
    return p_ != end_ && *p_ == c;
  }
  // Whether the next character is a digit.
  bool Digit() {
    SkipSpace();
    return p_ != end_ && *p_ >= '0' && *p_ <= '9';
  }
  // A string value.
  bool Text(typename Json::string_t& out) {
    out.clear();
    return Next('"') && String(out);
  }
  // A key and its colon.
  bool Key(typename Json::string_t& key) {
    key.clear();
    return Next('"') && String(key) && Take(':');
  }
  // Just past an opening bracket: the items up to `close`, apart by commas, each read by
  // `item`; true past `close`.
  template <class Item>
  bool Items(char close, const Item& item) {
    if (Take(close)) return true;
    for (;;) {
      if (!item()) return false;
      if (Take(close)) return true;
      if (!Take(',')) return false;
    }
  }
  // `depth` counts the containers already open around the value.
  bool Value(Json& out, int depth) {
    SkipSpace();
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

  bool Object(Json& out, int depth) {
    if (depth > kDepth) return false;
    ++p_;
    out = Json::object();
    auto& members = out.template get_ref<typename Json::object_t&>();
    typename Json::string_t key;
    return Items('}', [&] {
      if (!Key(key)) return false;
      const auto [it, inserted] = members.emplace(std::move(key), Json());
      // Nothing else enters this object until its value is read, so `it` stays put.
      return inserted && Value(it->second, depth);
    });
  }

  bool Array(Json& out, int depth) {
    if (depth > kDepth) return false;
    ++p_;
    out = Json::array();
    auto& items = out.template get_ref<typename Json::array_t&>();
    return Items(']', [&] { return Value(items.emplace_back(), depth); });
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
      // The short escapes and what each stands for; \u and anything unknown are refused.
      constexpr std::string_view kEscapes = "\"\\/bfnrt";
      constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
      const std::size_t at = kEscapes.find(*p_++);
      if (at == std::string_view::npos) return false;
      out.push_back(kMeanings[at]);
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

}  // namespace engine
