#include "app/Run.h"

#include <cstdio>
#include <exception>
#include <string>

#include "app/AssetLocator.h"
#include "app/EngineSetup.h"
#include "app/HeadlessLoop.h"
#include "app/Validation.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/log/Quote.h"
#include "engine/nav/NavMesh.h"
#include "engine/prefs/DataDirectory.h"
#if PATROL_HAS_DESKTOP
#include "app/desktop/DesktopLoop.h"
#endif

namespace patrol {
namespace {
#if PATROL_HAS_DESKTOP
// Without a display SDL would open a window nobody can see and run it until killed.
void ExplainNoDisplay(const Options& options) {
  std::fprintf(stderr,
               "patrol: no display found (DISPLAY and WAYLAND_DISPLAY are unset or unreachable), "
               "so there is nowhere to show the window.\n"
               "  the window on a virtual display:  xvfb-run -a patrol\n"
               "  the game without a window:        patrol --headless\n");
  if (options.screenshot)
    std::fprintf(stderr,
                 "  a screenshot without a display:   SDL_VIDEODRIVER=offscreen patrol --screenshot FILE\n");
}
#endif
}  // namespace

int Run(const Options& options, const std::filesystem::path& executable) {
  if (options.verbose) engine::log::SetDebugEnabled(true);
  if (options.hasWindow) {
#if PATROL_HAS_DESKTOP
    return ProbeDesktop() == DesktopSupport::Ready ? 0 : 1;
#else
    return 1;
#endif
  }
#if PATROL_HAS_DESKTOP
  if (!options.headless && !options.validate && !options.bakeNavMesh &&
      ProbeDesktop() == DesktopSupport::NoDisplay) {
    ExplainNoDisplay(options);
    return 1;
  }
#endif
  const auto assets = FindAssets(options.assetsDir, executable);
  if (!assets) {
    std::fprintf(stderr,
                 "patrol: cannot find the game content (a folder with scenes.json); "
                 "use --assets DIR or set PATROL_ASSETS\n");
    return 1;
  }
  if (options.validate) {
    const auto errors = FindContentProblems(options, *assets);
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    std::printf("%zu problem(s) in %s\n", errors.size(), assets->string().c_str());
    return errors.empty() ? 0 : 1;
  }
  if (options.bakeNavMesh) {
    const std::filesystem::path file = BakedNavMeshFile(*assets);
    try {
      auto scratch = CreateEngine(options, *assets, std::nullopt);
      auto& nav = scratch->Module<engine::NavMesh>();
      nav.bakedFile.clear();  // a fresh bake, whatever the folder holds
      scratch->LoadSceneNow(0);
      scratch->Frame(1.0f / 60.0f);  // the level, and with it the mesh, is made in the first frame
      nav.WriteBake(file);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "patrol: --bake-navmesh: %s\n", e.what());
      return 1;
    }
    std::printf("wrote %s\n", file.string().c_str());
    return 0;
  }
  const std::filesystem::path dataDir = engine::DataDirectory(options.dataDir);
  auto engine = CreateEngine(options, *assets, dataDir);
  // Tuning lands on the loaded assets before any scene reads them; a bad one stops the run
  // like a bad option does.
  for (const auto& o : options.overrides) {
    try {
      o.Apply(engine->Module<engine::Resources>());
    } catch (const std::exception& e) {
      // OnLoaded refuses values its asset cannot work with in its own exception type.
      const std::string given = engine::log::Quote(o.asset + "." + o.field + "=" + o.value, 200);
      std::fprintf(stderr, "patrol: --set %s: %s\n", given.c_str(), e.what());
      return 2;
    }
  }
#if PATROL_HAS_DESKTOP
  if (!options.headless) return RunDesktop(options, *engine, dataDir);
#else
  if (!options.headless) engine::log::Info("this build has no window; running headless");
#endif
  engine::log::Debug("headless: no sound device is opened; the game plays silently");
  return RunHeadless(options, *engine);
}

}  // namespace patrol
