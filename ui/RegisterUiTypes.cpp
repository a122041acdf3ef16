/*
 * Binds the HUD's classes to the string names they are looked up by, components through the
 * engine's TypeRegistry and systems through the framework's own RegisterSystem. Each string
 * repeats its class name, so renaming a class here leaves the lookup name alone unless the string
 * is changed too.
 */
#include "ui/RegisterUiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/states/SystemHooks.h"
#include "ui/CrimeRateUIComponent.h"
#include "ui/FinishUI.h"
#include "ui/GameUI.h"
#include "ui/MoveHintUIComponent.h"
#include "ui/ProgressBarUIComponent.h"
#include "ui/ResultSystem.h"
#include "ui/TimerUIBehaviour.h"
#include "ui/TrackingTargetUIComponent.h"
#include "ui/UIElementSystem.h"
#include "ui/upgrades/StackUIUpgrade.h"
#include "ui/upgrades/UpgradeUIComponent.h"

void RegisterUiTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<GameUI>("GameUI");
  TypeRegistry::RegisterComponent<FinishUI>("FinishUI");
  TypeRegistry::RegisterComponent<ProgressBarUIComponent>("ProgressBarUIComponent");
  TypeRegistry::RegisterComponent<TimerUIBehaviour>("TimerUIBehaviour");
  TypeRegistry::RegisterComponent<TrackingTargetUIComponent>("TrackingTargetUIComponent");
  TypeRegistry::RegisterComponent<CrimeRateUIComponent>("CrimeRateUIComponent");
  TypeRegistry::RegisterComponent<MoveHintUIComponent>("MoveHintUIComponent");
  Morvane::RegisterSystem<UIElementSystem>("UIElementSystem");
  Morvane::RegisterSystem<ResultSystem>("ResultSystem");
  // The registered name leaves out the UPGRADE namespace, so these two share one flat set of names
  // with the components above.
  TypeRegistry::RegisterComponent<UPGRADE::UpgradeUIComponent>("UpgradeUIComponent");
  TypeRegistry::RegisterComponent<UPGRADE::StackUIUpgrade>("StackUIUpgrade");
}
