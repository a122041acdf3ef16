/*
 * Ties each class here to the text name it is registered under. The two classes derived from
 * Morvane::GameSystem go through Morvane::RegisterSystem, the four plain components straight to
 * the type registry.
 */
#include "services/RegisterServicesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/states/SystemHooks.h"
#include "services/BrellowHelper.h"
#include "services/OpenURLButtonComponent.h"
#include "services/SettingsComponent.h"
#include "services/SettingsUI.h"
#include "services/SoundSystem.h"
#include "services/VibrateSystem.h"

void RegisterServicesTypes() {
  using engine::TypeRegistry;
  // The string is separate from the C++ name, so renaming a class leaves its registered name as it
  // was.
  Morvane::RegisterSystem<VibrateSystem>("VibrateSystem");
  Morvane::RegisterSystem<SoundSystem>("SoundSystem");
  TypeRegistry::RegisterComponent<BrellowHelper>("BrellowHelper");
  TypeRegistry::RegisterComponent<OpenURLButtonComponent>("OpenURLButtonComponent");
  TypeRegistry::RegisterComponent<Snippets::Settings::SettingsUI>("SettingsUI");
  TypeRegistry::RegisterComponent<Snippets::Settings::SettingsComponent>("SettingsComponent");
}
