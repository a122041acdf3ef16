/*
 * Keeps the player's record alive in data while the bootstrap's injection list points at it, and
 * writes it back on the save event.
 */
#include "framework/installers/PlayerDataInstaller.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PreferencesModule.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/SaveExtension.h"

namespace Morvane {

void PlayerDataInstaller::Process() {
  Bootstrap& bootstrap = RequireBootstrap();
  data = Load();
  // The list gets a plain pointer, so data must be filled first and keep ownership afterwards.
  bootstrap.itemsToInject.push_back(data.get());
  bootstrap.SaveEvent.Subscribe(this, &PlayerDataInstaller::Save);
}

std::unique_ptr<PlayerData> PlayerDataInstaller::Load() {
  return SaveExtension::Load<PlayerData>(engine().Module<engine::PreferencesModule>().Store(), saveKey,
                                         std::make_unique<PlayerData>());
}

void PlayerDataInstaller::Save() {
  if (data) SaveExtension::Save(engine().Module<engine::PreferencesModule>().Store(), *data, saveKey);
}

// Asks for the instance directly because RequireBootstrap would throw if the bootstrap is already
// gone.
void PlayerDataInstaller::OnDestroy() {
  if (Bootstrap* bootstrap = Bootstrap::Instance(engine()))
    bootstrap->SaveEvent.Unsubscribe(this, &PlayerDataInstaller::Save);
}

}  // namespace Morvane
