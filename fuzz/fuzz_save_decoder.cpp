// Feeds arbitrary bytes to the loader of the game's own save record, PlayerData, with every
// upgrade kind the game registers:
// - as the text stored under "saveKey", loaded through SaveExtension exactly as a launch
//   loads it: the launch gets either the stored record, left where it is, or a fresh one with
//   the stored text kept aside, whole, under one corrupt key and one warning;
// - as a framed record, and as a payload inside a correct frame (so cereal's side is fuzzed
//   too, past the checksum), each followed by the record's own check.
// Whatever loads must save to bytes that load and save to the same bytes again. Anything else
// (a crash, a sanitizer report, an exception other than a DecodeError) is a loader bug.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "engine/serialize/Archive.h"
#include "framework/records/PlayerData.h"
#include "framework/records/SaveExtension.h"

namespace {

using engine::serialize::DecodeError;
using Morvane::PlayerData;
using Morvane::SaveExtension;

constexpr std::string_view kKey = "saveKey";

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_save_decoder: %s\n", what);
  std::abort();
}

void CheckStable(const PlayerData& record) {
  const std::vector<std::uint8_t> once = engine::serialize::ToBytes(record);
  const auto again = engine::serialize::FromBytes<PlayerData>(once);
  if (!again.Problem().empty()) Fail("a record that passed its check fails it after a save");
  if (engine::serialize::ToBytes(again) != once) Fail("saving a loaded record twice gives different bytes");
}

// The loader's answer to bytes that came with no store around them.
template <class Decode>
void Try(Decode decode) {
  try {
    const PlayerData record = decode();
    if (record.Problem().empty()) CheckStable(record);
  } catch (const DecodeError&) {
    // the expected answer to garbage
  }
}

void LoadFromStore(engine::Prefs& prefs, std::string_view text) {
  const SaveExtension::Clock::time_point when = SaveExtension::Clock::from_time_t(1740823500);
  prefs.DeleteAll();
  prefs.SetString(kKey, text);
  engine::log::Capture capture;
  const std::unique_ptr<PlayerData> loaded = SaveExtension::Load<PlayerData>(prefs, kKey, nullptr, when);
  const std::vector<std::string> keys = prefs.Keys();
  const std::size_t warnings = capture.Lines(engine::log::Level::Warn).size();
  if (loaded) {
    if (keys != std::vector<std::string>{std::string(kKey)} || prefs.GetString(kKey) != text)
      Fail("a record that loaded did not stay as it was stored");
    if (warnings != 0) Fail("a record that loaded was warned about");
    if (!loaded->Problem().empty()) Fail("a record that fails its check was handed to the game");
    CheckStable(*loaded);
  } else {
    if (keys != std::vector<std::string>{SaveExtension::CorruptKey(kKey, when)})
      Fail("a refused record was not moved to exactly one corrupt key");
    if (prefs.GetString(keys[0]) != text) Fail("a refused record was not kept whole");
    if (warnings != 1) Fail("a refused record did not give exactly one warning");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One in-memory store for the whole run: opening one per input would cost more than the decode.
  static const std::unique_ptr<engine::Prefs> prefs = engine::Prefs::Open(":memory:");
  const std::span<const std::uint8_t> bytes(data, size);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  LoadFromStore(*prefs, text);
  Try([&] { return engine::serialize::FromBytes<PlayerData>(bytes); });
  const std::vector<std::uint8_t> framed = engine::serialize::Seal(bytes);
  Try([&] { return engine::serialize::FromBytes<PlayerData>(framed); });
  return 0;
}
