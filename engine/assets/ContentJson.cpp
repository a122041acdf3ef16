#include "engine/assets/ContentJson.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/JsonValues.h"
#include "engine/assets/NameSuggestions.h"
#include "engine/assets/QuickJson.h"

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

template <class Json>
Json ParseAs(std::string_view text, const std::string& label) {
  {
    Json quick;
    if (QuickJson<Json>(text).Document(quick)) return quick;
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

namespace {

// The careful way, which tells every kind of trouble apart: used when the quick way below
// meets any, so the messages stay these.
std::string ReadFileChecked(const std::filesystem::path& file, const std::string& label) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) throw ContentError(label + ": file not found");
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) throw ContentError(label + ": cannot read the file (" + ec.message() + ")");
  if (size > ContentJson::kMaxFileBytes) throw ContentError(label + ": file is larger than 64 MB");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(label + ": cannot open the file");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw ContentError(label + ": cannot read the file");
  return std::move(text).str();
}

}  // namespace

std::string ContentJson::ReadFile(const std::filesystem::path& file, const std::string& label) {
  // An open, a stat and one read of the known size: a first launch reads some seventy files,
  // and a file stream costs a buffer and several more calls on each.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ReadFileChecked(file, label);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return ReadFileChecked(file, label);
  if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes)
    throw ContentError(label + ": file is larger than 64 MB");
  std::string text(static_cast<std::size_t>(st.st_size), '\0');
  const auto readSome = [&](char* into, std::size_t room) {
    for (;;) {
      const ssize_t n = ::read(fd, into, room);
      if (n >= 0) return static_cast<std::size_t>(n);
      if (errno != EINTR) throw ContentError(label + ": cannot read the file");
    }
  };
  std::size_t got = 0;
  while (got < text.size()) {
    const std::size_t n = readSome(text.data() + got, text.size() - got);
    if (n == 0) break;
    got += n;
  }
  text.resize(got);
  // A file that grew since its size was taken is read to its end.
  char more[4096];
  while (const std::size_t n = readSome(more, sizeof more)) text.append(more, n);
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
