// What a save costs as the game makes it (the whole PlayerData through SaveExtension into the
// store on disk), with each commit synced to the disk (the game's store, survives a power cut)
// and with the sync left to checkpoints (survives only the game being killed). A 2 KB value
// gives the figure for a record that has grown. The store lives in the temporary folder: point
// TMPDIR at the disk the data folder is on, since a RAM-backed /tmp makes every sync free.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/Prefs.h"
#include "framework/records/PlayerData.h"
#include "framework/records/SaveExtension.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

class TempStore {
 public:
  explicit TempStore(Prefs::Durability durability) {
    std::string pattern = (fs::temp_directory_path() / "patrol-bench-save-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    prefs = Prefs::Open(dir_ / "patrol.db", durability);
  }
  ~TempStore() {
    prefs.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::unique_ptr<Prefs> prefs;

 private:
  fs::path dir_;
};

void SaveRecord(benchmark::State& state, Prefs::Durability durability) {
  TempStore store(durability);
  Morvane::PlayerData record;
  record.Money = 1840;
  record.LevelPlayer = 4;
  record.DayWorking = 6;
  record.CrimeRatePartsLevel = {{PartLevelType::City, 0.4f}, {PartLevelType::Park, 0.25f}};
  for (auto _ : state) {
    ++record.Money;
    Morvane::SaveExtension::Save(*store.prefs, record, "saveKey");
  }
}
BENCHMARK_CAPTURE(SaveRecord, full_survives_power_loss, Prefs::Durability::PowerLoss)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SaveRecord, normal_survives_kill, Prefs::Durability::Crash)->Unit(benchmark::kMicrosecond);

void Write2KB(benchmark::State& state, Prefs::Durability durability) {
  TempStore store(durability);
  std::string value(2048, 'A');
  for (auto _ : state) {
    ++value[0];
    store.prefs->SetString("saveKey", value);
  }
}
BENCHMARK_CAPTURE(Write2KB, full_survives_power_loss, Prefs::Durability::PowerLoss)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Write2KB, normal_survives_kill, Prefs::Durability::Crash)->Unit(benchmark::kMicrosecond);

}  // namespace
