// What a data folder's store holds, as JSON on standard output, for the command-line tests:
// the save record decoded the game's own way (and whether its text is the one canonical
// Base64 form of its bytes) and every purchase zone's record as stored.
//   patrol_store_probe DATA_DIR/patrol.db
#include <cstdio>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameTypes.h"
#include "engine/core/Enum.h"
#include "engine/prefs/Prefs.h"
#include "engine/serialize/Archive.h"
#include "engine/serialize/Base64.h"
#include "framework/records/BaseUpgrade.h"
#include "framework/records/PlayerData.h"

namespace {

nlohmann::json Record(const Morvane::PlayerData& p) {
  nlohmann::json upgrades = nlohmann::json::array();
  for (const auto& u : p.Upgrades)
    if (u)
      upgrades.push_back({{"type", engine::EnumName(u->UpgradeType())},
                          {"level", u->CurrentLevelUpgrade()},
                          {"price", u->CurrentPriceUpgrade()}});
  return {{"IsFirstOpenGame", p.IsFirstOpenGame},
          {"Money", p.Money},
          {"CurrentExperince", p.CurrentExperince},
          {"LevelPlayer", p.LevelPlayer},
          {"DayWorking", p.DayWorking},
          {"Level", p.Level},
          {"Upgrades", upgrades}};
}

nlohmann::json Save(const engine::Prefs& prefs) {
  if (!prefs.HasKey("saveKey")) return nullptr;
  const std::string text = prefs.GetString("saveKey");
  const auto bytes = engine::serialize::Decode(text);
  nlohmann::json save = {{"canonicalBase64", bytes && engine::serialize::Encode(*bytes) == text}};
  try {
    save["record"] = Record(engine::serialize::FromBase64Record<Morvane::PlayerData>(text));
  } catch (const std::exception& e) {
    save["record"] = nullptr;
    save["error"] = e.what();
  }
  return save;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: patrol_store_probe DATA_DIR/patrol.db\n");
    return 2;
  }
  try {
    patrol::RegisterGameTypes();
    const auto prefs = engine::Prefs::Open(argv[1]);
    nlohmann::json buy = nlohmann::json::object();
    const std::string suffix = " BUY";
    for (const std::string& key : prefs->Keys())
      if (key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
        buy[key] = prefs->GetString(key);
    const nlohmann::json out = {{"saveKey", Save(*prefs)}, {"buy", buy}};
    std::printf("%s\n", out.dump(2).c_str());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "patrol_store_probe: %s\n", e.what());
    return 1;
  }
}
