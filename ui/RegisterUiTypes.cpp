#include "ui/RegisterUiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/FinishUI.h"
#include "ui/GameUI.h"

void RegisterUiTypes() {
  using engine::TypeRegistry;
  // The two screens of the game scene; their widgets come with the HUD and result systems.
  TypeRegistry::RegisterComponent<::GameUI>("GameUI");
  TypeRegistry::RegisterComponent<::FinishUI>("FinishUI");
}
