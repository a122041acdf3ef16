/*
 * Builds a configured engine from the parsed options, a content root and an optional data folder,
 * and stops short of loading a scene, so the caller can still apply tuning or clear the baked mesh
 * path first.
 */
#include "app/EngineSetup.h"

#include "app/GameTypes.h"
#include "autopilot/Autopilot.h"
#include "engine/assets/Resources.h"
#include "engine/camera/Screen.h"
#include "engine/input/InputModule.h"
#include "engine/input/TimelineInput.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/prefs/PreferencesModule.h"
#include "engine/services/Services.h"

namespace patrol {

std::filesystem::path BakedNavMeshFile(const std::filesystem::path& assets) {
  return assets / "Nav" / "Game.navbake";
}

std::unique_ptr<engine::Engine> CreateEngine(const Options& o, const std::filesystem::path& assets,
                                             const std::optional<std::filesystem::path>& dataDir) {
  // Runs before the engine exists, so the classes content may name are known by the time a scene
  // can load.
  RegisterGameTypes();
  auto e = std::make_unique<engine::Engine>(o.seed);
  e->Module<engine::PreferencesModule>().Open(dataDir ? *dataDir / "patrol.db" : ":memory:");
  auto& services = e->Module<engine::Services>();
  // --no-analytics wins even when there is a data folder to write to.
  if (dataDir && !o.noAnalytics) services.UseAnalyticsFile(*dataDir / "analytics.jsonl");
  e->Module<engine::Screen>().SetSize(o.screenWidth, o.screenHeight);
  auto& input = e->Module<engine::InputModule>();
  if (o.input)
    input.SetSource(std::make_unique<engine::TimelineInput>(engine::TimelineInput::Load(*o.input)));
  // This would replace the timeline source set above, but ParseOptions refuses --autopilot
  // together with --input.
  if (o.autopilot) input.SetSource(std::make_unique<autopilot::Autopilot>(*e));
  if (o.record) input.RecordTo(*o.record);
  auto& resources = e->Module<engine::Resources>();
  resources.SetRoot(assets);
  resources.InstallSceneList();
  // A first launch takes the city's mesh ready-made instead of rasterizing it.
  e->Module<engine::NavMesh>().bakedFile = BakedNavMeshFile(assets);
  engine::log::Debug("content from {}, data in {}", assets.string(), dataDir ? dataDir->string() : "memory");
  return e;
}

}  // namespace patrol
