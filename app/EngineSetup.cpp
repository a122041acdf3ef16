#include "app/EngineSetup.h"

#include "engine/anim/RegisterTypes.h"
#include "engine/assets/Resources.h"
#include "engine/camera/RegisterTypes.h"
#include "engine/camera/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputModule.h"
#include "engine/fx/RegisterTypes.h"
#include "engine/input/RegisterTypes.h"
#include "engine/nav/RegisterTypes.h"
#include "engine/input/TimelineInput.h"
#include "engine/log/Log.h"
#include "engine/physics/RegisterTypes.h"
#include "engine/prefs/PreferencesModule.h"
#include "engine/services/Services.h"
#include "engine/ui/RegisterTypes.h"
#if PATROL_HAS_GAME
#include "framework/RegisterTypes.h"
#include "fsm/RegisterFsmTypes.h"
#include "services/RegisterServicesTypes.h"
#endif

namespace patrol {

void RegisterAllTypes() {
  engine::physics::RegisterTypes();
  engine::camera::RegisterTypes();
  engine::anim::RegisterTypes();
  engine::fx::RegisterTypes();
  engine::nav::RegisterTypes();
  engine::ui::RegisterTypes();
  engine::input::RegisterTypes();
#if PATROL_HAS_GAME
  Morvane::RegisterTypes();
  RegisterFsmTypes();
  RegisterServicesTypes();
#endif
}

std::unique_ptr<engine::Engine> CreateEngine(const Options& o, const std::filesystem::path& assets,
                                             const std::filesystem::path& dataDir) {
  RegisterAllTypes();
  auto e = std::make_unique<engine::Engine>(o.seed);
  e->Module<engine::PreferencesModule>().Open(dataDir / "patrol.db");
  auto& services = e->Module<engine::Services>();
  if (!o.noAnalytics) services.UseAnalyticsFile(dataDir / "analytics.jsonl");
  e->Module<engine::Screen>().SetSize(o.screenWidth, o.screenHeight);
  auto& input = e->Module<engine::InputModule>();
  if (o.input) input.SetSource(std::make_unique<engine::TimelineInput>(engine::TimelineInput::Load(*o.input)));
  if (o.record) input.RecordTo(*o.record);
  auto& resources = e->Module<engine::Resources>();
  resources.SetRoot(assets);
  resources.InstallSceneList();
  engine::log::Debug("content from {}, data in {}", assets.string(), dataDir.string());
  return e;
}

}  // namespace patrol
