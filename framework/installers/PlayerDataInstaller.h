#pragma once
#include <memory>
#include <string_view>

#include "framework/installers/Installer.h"
#include "framework/records/PlayerData.h"

namespace Morvane {

// Loads the player's record, offers it for injection and saves that same object whenever the
// bootstrap raises its save event, so every change the systems make is saved.
class PlayerDataInstaller : public Installer {
 public:
  static constexpr std::string_view saveKey = "saveKey";

  int Order() const override { return 2; }
  void Process() override;
  // A removed installer must not be called by the bootstrap any more.
  void OnDestroy() override;

  // The loaded record (null before Process).
  PlayerData* Data() const { return data.get(); }

  std::unique_ptr<PlayerData> Load();
  void Save();

 private:
  std::unique_ptr<PlayerData> data;
};

}  // namespace Morvane
