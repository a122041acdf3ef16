// Feeds arbitrary command lines to the game's option parser: the input, split at NUL bytes,
// is argv after the program name. The parser must always answer (never crash, hang, throw or
// end the process) in one of three ways: options within the ranges --help names and nothing
// written; exit 0 after writing --help or --version to standard output; or exit 2 after one
// line on standard error, every byte of it printable, that a terminal shows as it is.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"
#include "engine/camera/Screen.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_command_line: %s\n%s\n", what, detail.c_str());
  std::abort();
}

// A command line has a few dozen words at most; more only slows the search down.
constexpr std::size_t kMaxWords = 64;
// One line a player reads: what is wrong, with any text of theirs cut short (at 200 bytes,
// which escaping may make four times as long), never the whole of a long argument.
constexpr std::size_t kMaxMessageBytes = 1024;

std::vector<std::string> Words(std::string_view input) {
  std::vector<std::string> words{"patrol"};
  while (words.size() <= kMaxWords) {
    const std::size_t end = input.find('\0');
    words.emplace_back(input.substr(0, end));
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  return words;
}

bool SideInRange(int side) {
  return side >= 1 && side <= engine::Screen::kMaxSide;
}

void CheckOptions(const patrol::Options& o) {
  if (o.frames < -1) Fail("frames below -1");
  if (!(o.frameTime >= 0.001f && o.frameTime <= 0.25f)) Fail("frame time outside what --help names");
  if (!SideInRange(o.screenWidth) || !SideInRange(o.screenHeight)) Fail("screen size out of range");
  if (!SideInRange(o.windowWidth) || !SideInRange(o.windowHeight)) Fail("window size out of range");
  if (o.autopilot && o.input) Fail("both the autopilot and a timeline steer the officer");
  for (const auto* path : {&o.dataDir, &o.assetsDir, &o.input, &o.record, &o.report, &o.screenshot})
    if (*path && (*path)->empty()) Fail("an empty path was accepted");
  for (const engine::TuningOverride& set : o.overrides)
    if (set.asset.empty() || set.field.empty() || set.field.find('.') != std::string::npos)
      Fail("a --set without an asset and a field name was accepted");
}

void CheckMessage(const std::string& err) {
  if (err.rfind("patrol: ", 0) != 0) Fail("the message does not start with 'patrol: '", err);
  if (err.size() > kMaxMessageBytes) Fail("the message is not one readable line", err);
  if (err.back() != '\n') Fail("the message does not end its line", err);
  for (std::size_t i = 0; i + 1 < err.size(); ++i) {
    const auto c = static_cast<unsigned char>(err[i]);
    if (c < 0x20 || c > 0x7e) Fail("the message holds a byte a terminal would act on", err);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words = Words({reinterpret_cast<const char*>(data), size});
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  patrol::Options options;
  std::ostringstream out;
  std::ostringstream err;
  const std::optional<int> code =
      patrol::ParseOptions(static_cast<int>(words.size()), argv.data(), options, out, err);
  if (!code) {
    if (!out.str().empty() || !err.str().empty()) Fail("options were accepted with something written");
    CheckOptions(options);
  } else if (*code == 0) {
    if (out.str().empty() || !err.str().empty()) Fail("exit 0 without help or version on standard output");
  } else if (*code == 2) {
    if (!out.str().empty()) Fail("exit 2 with something on standard output");
    CheckMessage(err.str());
  } else {
    Fail("an exit code other than 0 and 2", std::to_string(*code));
  }
  return 0;
}
