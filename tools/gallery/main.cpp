// patrol-gallery: the pictures of the README's gallery, taken through the desktop client at
// the fixed frame time, so the same build takes the same pictures.
//
//   build/tools/patrol-gallery docs/gallery            # every picture
//   build/tools/patrol-gallery docs/gallery chase      # only the ones named
//
// Without DISPLAY it renders on SDL's offscreen driver; under xvfb-run it uses the X window
// (take the fullscreen picture there, on a 1366x768 screen:
//   xvfb-run -s "-screen 0 1366x768x24" build/tools/patrol-gallery docs/gallery fullscreen-1366x768).
// Every picture starts from a fresh save in a scratch folder; the autopilot plays where a
// moment has to be reached by play.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <glm/geometric.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "app/Options.h"
#include "app/desktop/DesktopSession.h"
#include "app/desktop/Window.h"
#include "autopilot/Autopilot.h"
#include "criminals/EnemyBaseFSM.h"
#include "engine/input/InputModule.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/prefs/PreferencesModule.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/bootstrap/GameStateID.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/records/SaveExtension.h"
#include "framework/ui/UIManager.h"
#include "player/ArrestPlayerState.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"
#include "render/Screenshot.h"
#include "station/DoorPrisonComponent.h"
#include "station/PoliceStationComponent.h"
#include "tutorial/TutorialDataController.h"
#include "ui/GameUI.h"
#include "ui/MoveHintUIComponent.h"

namespace {

namespace fs = std::filesystem;
constexpr float kDt = 1.0f / 60.0f;

// One game in one window, stepped by the pictures' scripts.
class Take {
 public:
  Take(const fs::path& assets, const fs::path& scratch, int width, int height, bool autopilot,
       bool fullscreen, const Morvane::PlayerData* saved) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    options_.assetsDir = assets;
    options_.windowWidth = width;
    options_.windowHeight = height;
    options_.autopilot = autopilot;
    options_.noAnalytics = true;
    engine_ = patrol::CreateEngine(options_, assets, scratch);
    if (saved) {
      auto& prefs = engine_->Module<engine::PreferencesModule>().Store();
      Morvane::SaveExtension::Save(prefs, *saved, "saveKey");
      // A returning player: he has walked before (no first-launch hint) and worked his first
      // days (their lessons are done).
      prefs.SetInt(MoveHintUIComponent::kMovedKey, 1);
      prefs.SetString(Snippets::Tutorial::TutorialDataController::saveKey,
                      R"({"CompletedNodes":["TutorialFirstDay","TutorialUpgrade"]})");
    }
    window_ = std::make_unique<patrol::Window>(width, height, fullscreen);
    session_ = std::make_unique<patrol::DesktopSession>(options_, *engine_, *window_, scratch);
    engine_->LoadSceneNow(0);
  }
  ~Take() {
    session_.reset();
    window_.reset();
    engine_.reset();
  }

  engine::Engine& engine() { return *engine_; }
  void Frames(int n, const patrol::WindowInput& in = {}) {
    for (int i = 0; i < n; ++i) {
      patrol::WindowInput polled = window_->Poll();
      polled.back = polled.back || in.back;
      polled.submit = polled.submit || in.submit;
      polled.navigate += in.navigate;
      if (in.pointerDown || in.pointerHeld) {
        polled.pointerDown = in.pointerDown;
        polled.pointerHeld = in.pointerHeld;
        polled.pointer = in.pointer;
      }
      session_->Step(polled, kDt);
    }
  }
  void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }
  // Plays until `done` holds (at most `limit` seconds); whether it did.
  bool Until(const std::function<bool()>& done, float limit) {
    for (int i = 0; i < static_cast<int>(limit / kDt); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  void Save(const fs::path& file) {
    render::WritePng(session_->Capture(), file);
    std::printf("%s (%dx%d, %.1f s of play)\n", file.string().c_str(), session_->Size().x, session_->Size().y,
                engine_->time().time);
  }

  Morvane::GameData* Game() {
    auto* boot = Morvane::Bootstrap::Instance(*engine_);
    return boot ? boot->GameData() : nullptr;
  }
  PlayerDataComponent* Officer() {
    auto* game = Game();
    return game ? game->PlayerData.Get() : nullptr;
  }

 private:
  patrol::Options options_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<patrol::Window> window_;
  std::unique_ptr<patrol::DesktopSession> session_;
};

struct Shot {
  Shot(const char* n, int w, int h, bool pilot, std::function<bool(Take&)> play, bool full = false,
       std::function<Morvane::PlayerData()> record = {})
      : name(n),
        width(w),
        height(h),
        autopilot(pilot),
        script(std::move(play)),
        fullscreen(full),
        saved(std::move(record)) {}
  const char* name;
  int width, height;
  bool autopilot;
  std::function<bool(Take&)> script;  // false: the moment was never reached
  bool fullscreen;
  std::function<Morvane::PlayerData()> saved;  // the record the game starts from, if not a fresh one
};

bool OfficerIn(Take& t, auto predicate) {
  PlayerDataComponent* officer = t.Officer();
  auto* fsm = officer ? officer->GetComponent<PlayerFSM>() : nullptr;
  return fsm && predicate(*fsm);
}

// A criminal running from the officer within `metres` of him.
bool Chasing(Take& t, float metres) {
  auto* game = t.Game();
  PlayerDataComponent* officer = t.Officer();
  if (!game || !officer) return false;
  for (const auto& h : game->EnemysFree)
    if (const EnemyBaseFSM* e = h.Get())
      if (e->IsInStateOf(e->RunAwayFromPoliceman()) &&
          glm::distance(e->transform().position(), officer->transform().position()) < metres)
        return true;
  return false;
}

bool InState(Take& t, Morvane::GameStateID id) {
  auto* boot = Morvane::Bootstrap::Instance(t.engine());
  return boot && boot->GetCurrentGamestateID() == id;
}

bool UpgradePanelOpen(Take& t) {
  const auto* manager = t.engine().scene().FindObjectOfType<Morvane::UIManager>();
  const GameUI* hud = manager ? manager->GetUIScreen<GameUI>() : nullptr;
  const engine::GameObject* panel = hud ? hud->UpgradePanel() : nullptr;
  return panel && panel->activeInHierarchy();
}

void Warp(Take& t, glm::vec3 at) {
  if (PlayerDataComponent* officer = t.Officer())
    if (auto* agent = officer->GetComponent<engine::NavMeshAgent>()) agent->Warp(at);
}

bool DoorsOpen(Take& t) {
  auto* game = t.Game();
  const PoliceStationComponent* station = game ? game->PoliceStation.Get() : nullptr;
  if (!station || station->DoorsPrison().empty()) return false;
  const DoorPrisonComponent* door = station->DoorsPrison().front().Get();
  return door && glm::distance(door->transform().position(), door->PosCloseDoor()) > 0.5f;
}

std::vector<Shot> Shots() {
  return {
      {"first-view", 540, 960, false,
       [](Take& t) {
         // Past the first day's look at the region it opens, back behind the officer.
         t.Seconds(3.2f);
         return true;
       }},
      {"settings", 540, 960, false,
       [](Take& t) {
         t.Seconds(3.2f);
         patrol::WindowInput esc;
         esc.back = true;
         t.Frames(1, esc);
         // As a pad player sees it: the focus stepped down to Resume.
         patrol::WindowInput down;
         down.navigate = 1;
         for (int step = 0; step < 3; ++step) t.Frames(1, down);
         t.Seconds(0.3f);
         return true;
       }},
      {"joystick", 540, 960, false,
       [](Take& t) {
         t.Seconds(3.2f);
         // A finger down in the lower screen and dragged up and to the right.
         patrol::WindowInput press;
         press.pointerDown = press.pointerHeld = true;
         press.pointer = {300.0f, 780.0f};
         t.Frames(1, press);
         patrol::WindowInput drag;
         drag.pointerHeld = true;
         drag.pointer = {345.0f, 720.0f};
         t.Frames(50, drag);
         return true;
       }},
      {"chase", 540, 960, true,
       [](Take& t) {
         if (!t.Until([&] { return Chasing(t, 9.0f); }, 90.0f)) return false;
         t.Seconds(0.4f);
         return true;
       }},
      {"arrest", 540, 960, true,
       [](Take& t) {
         if (!t.Until(
                 [&] { return OfficerIn(t, [](const PlayerFSM& p) { return p.IsInStateOf(p.Arrest()); }); },
                 120.0f))
           return false;
         t.Seconds(0.5f);
         return true;
       }},
      {"prison-delivery", 540, 960, true,
       [](Take& t) {
         if (!t.Until([&] { return DoorsOpen(t); }, 240.0f)) return false;
         t.Seconds(1.6f);
         return true;
       }},
      {"upgrade-panel", 540, 960, false,
       [](Take& t) {
         t.Seconds(3.2f);
         // Straight onto the upgrade pad, with the money of a few days' work.
         Warp(t, {12.0f, 0.0f, -3.0f});
         if (!t.Until([&] { return UpgradePanelOpen(t); }, 10.0f)) return false;
         t.Seconds(1.5f);
         return true;
       },
       false,
       [] {
         Morvane::PlayerData saved;
         saved.IsFirstOpenGame = true;
         saved.Money = 240;
         saved.LevelPlayer = 2;
         return saved;
       }},
      {"result", 540, 960, true,
       [](Take& t) {
         if (!t.Until([&] { return InState(t, Morvane::GameStateID::Result); }, 600.0f)) return false;
         // The bot would collect at once: hands off, so the screen can be seen.
         t.engine().Module<engine::InputModule>().SetSource(nullptr);
         t.Seconds(2.5f);
         return true;
       }},
      {"fullscreen-1366x768", 1366, 768, true,
       [](Take& t) {
         if (!t.Until([&] { return Chasing(t, 9.0f); }, 90.0f)) return false;
         t.Seconds(0.4f);
         return true;
       },
       true},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: patrol-gallery OUTDIR [NAME...]\n");
    return 2;
  }
  const fs::path out = argv[1];
  std::vector<std::string> only(argv + 2, argv + argc);
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const fs::path assets = fs::path(PATROL_SOURCE_DIR) / "assets";
  const fs::path scratch = fs::temp_directory_path() / ("patrol-gallery-" + std::to_string(::getpid()));
  fs::create_directories(out);
  int missed = 0;
  for (const Shot& shot : Shots()) {
    if (!only.empty() && std::find(only.begin(), only.end(), shot.name) == only.end()) continue;
    const std::optional<Morvane::PlayerData> saved =
        shot.saved ? std::optional<Morvane::PlayerData>(shot.saved()) : std::nullopt;
    Take take(assets, scratch, shot.width, shot.height, shot.autopilot, shot.fullscreen,
              saved ? &*saved : nullptr);
    if (!shot.script(take)) {
      std::fprintf(stderr, "%s: the moment never came\n", shot.name);
      ++missed;
      continue;
    }
    take.Save(out / (std::string(shot.name) + ".png"));
  }
  fs::remove_all(scratch);
  return missed ? 1 : 0;
}
