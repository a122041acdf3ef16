#include "SaveWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "SaveKillRecord.h"
#include "app/EngineSetup.h"
#include "app/Options.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "framework/bootstrap/Bootstrap.h"

namespace savekill {
namespace {

// The game scene's bootstrap object as the shipped scene has it, and the state it launches.
constexpr const char* kScene = R"({ "type": "Prefab", "root": { "name": "Save Kill", "children": [
  { "name": "Bootstrap", "components": [
    { "type": "Bootstrap", "fields": { "config": "Configs/GameConfig" } },
    { "type": "GameStateInstaller", "fields": { "useArray": false, "firstGameState": "Game" } },
    { "type": "PlayerDataInstaller" },
    { "type": "InjectionsInstaller", "fields": { "additionalInjections": [] } } ] },
  { "name": "Game", "components": [{ "type": "GameStateComponent", "fields": { "id": "Game" } }] } ] } })";

// One line, in one write: a line the checker reads is a save that had returned.
void Announce(std::int32_t sequence) {
  const std::string line = std::to_string(sequence) + "\n";
  std::size_t done = 0;
  while (done < line.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) _exit(2);  // the checker has gone
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

int RunWriter(const std::filesystem::path& dataDir, const std::filesystem::path& assets) {
  patrol::Options options;
  options.headless = true;
  options.noAnalytics = true;
  const auto engine = patrol::CreateEngine(options, assets, dataDir);
  const auto scene = engine::Prefab::FromText(kScene, "Scenes/Save Kill.json");
  engine->Module<engine::Resources>().Instantiate(*scene);
  engine->Frame(1.0f / 60.0f);  // the bootstrap starts: the installer loads the stored record

  Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(*engine);
  Morvane::PlayerData* record = bootstrap ? bootstrap->PlayerData() : nullptr;
  if (!record) {
    std::fprintf(stderr, "save writer: the scene did not publish a record\n");
    return 1;
  }
  // A fresh record has Money 0: the store held nothing yet.
  if (const std::string torn = TornField(*record); record->Money != 0 && !torn.empty()) {
    std::fprintf(stderr, "save writer: the stored record %d has a %s of another save\n", record->Money,
                 torn.c_str());
    return 1;
  }
  for (std::int32_t sequence = record->Money + 1;; ++sequence) {
    FillRecord(*record, sequence);
    bootstrap->SaveGame();
    Announce(sequence);
    engine->Frame(1.0f / 60.0f);
  }
}

}  // namespace savekill
