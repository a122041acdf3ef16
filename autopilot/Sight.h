#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "framework/records/UpgradeType.h"
#include "framework/signals/ZoneType.h"

namespace engine {
class Engine;
class NavMesh;
class UIButton;
}  // namespace engine
class EnemyBaseFSM;
class FinishUI;
class GameUI;
class PlayerDataComponent;
class PoliceStationComponent;
class TriggerZoneComponent;
namespace UPGRADE {
class UIBaseUpgrade;
}

namespace autopilot {

// What the officer is doing, as his state machine shows it.
enum class OfficerActivity : std::uint8_t { Absent, Starting, Idle, Moving, Attacking, Arresting };

struct SeenCriminal {
  EnemyBaseFSM* criminal = nullptr;  // valid for the frame it was seen in
  glm::vec3 position{0.0f};
  bool stunned = false;
};

// A pad on the ground, where it lies and whether it is there to stand on today.
struct SeenPad {
  bool shown = false;
  glm::vec3 position{0.0f};
};

// A button as a finger finds it: whether it can be pressed now, and the middle of where it
// is on the screen (pixels, origin bottom-left, y up).
struct SeenButton {
  bool pressable = false;
  glm::vec2 at{0.0f};
};

// A row of the upgrade panel: what it sells, at what price, the level it has come to, and its
// buy button (pressable only while the panel is open).
struct SeenUpgrade {
  UpgradeType type = UpgradeType::Stack;
  float price = 0.0f;
  std::int32_t level = 0;
  SeenButton buy;
};

// The tutorial's guiding arrow, when it is out and points somewhere, and what it points at.
struct SeenGuide {
  bool shown = false;
  glm::vec3 position{0.0f};          // of what it points at
  EnemyBaseFSM* criminal = nullptr;  // the criminal it points at, if it is one
  ZoneType zone = ZoneType::None;    // the pad it points at, if it is one
  // The upgrade lesson: whether its upgrade is affordable, and the button it highlights once
  // the panel shows it.
  bool lessonAffordable = false;
  SeenButton lessonButton;
};

// One frame of the game as a player sees it: where the officer is and what he does, how
// full his stack is, which criminals are still at large, where the station and the pads
// are, what the upgrades cost, whether the day is over and which buttons can be pressed.
struct Sight {
  double time = 0.0;
  PlayerDataComponent* officer = nullptr;  // none before he is spawned
  glm::vec3 officerPosition{0.0f};
  OfficerActivity activity = OfficerActivity::Absent;
  std::int32_t carried = 0;
  std::int32_t capacity = 0;
  EnemyBaseFSM* engaged = nullptr;    // the criminal his last attack went for
  std::vector<SeenCriminal> atLarge;  // in the criminals' list, neither arrested nor jailed
  glm::vec3 station{0.0f, 0.0f, -5.0f};
  const engine::NavMesh* nav = nullptr;  // none until a mesh is baked
  std::int32_t money = 0;
  SeenPad endOfDay;    // shown once the day's plan is met
  SeenPad upgradePad;  // shown until the day's plan is met
  bool upgradePanelOpen = false;
  std::vector<SeenUpgrade> upgrades;  // the panel's rows, in its order
  bool dayOver = false;               // the result screen's state: nothing to do in the city any more
  SeenButton collect;                 // the result screen's one button
  SeenGuide guide;                    // on a first launch, where the tutorial leads

  bool StackHasRoom() const { return carried < capacity; }
  // The row with the lowest price the money covers (the first of equals), or none.
  const SeenUpgrade* CheapestAffordable() const;
  const SeenUpgrade* Upgrade(UpgradeType type) const;
};

// Looks at the scene once a frame. The walk over the criminals is the only work that grows
// with the scene; the station and the pads are looked up once and remembered while they
// exist, and the screen is searched for buttons only while the result screen or the upgrade
// panel is up.
class Eyes {
 public:
  // Where the prison pad of the default city lies, for a scene without any station parts.
  static constexpr glm::vec3 DEFAULT_STATION{0.0f, 0.0f, -5.0f};
  // A scene without a station or a pad is searched again only this often.
  static constexpr double STATION_SEARCH_SECONDS = 1.0;

  explicit Eyes(engine::Engine& engine) : engine_(engine) {}
  // `buttons`: look where the upgrade panel's buttons are, which takes a walk of the UI and a
  // hit test for each; only worth it while a purchase is to be made.
  const Sight& Look(bool buttons = true);

 private:
  void LookAtOfficer(PlayerDataComponent& officer);
  void FindZones();
  glm::vec3 Station();
  void LookAtResult();
  void LookAtUpgrades(bool buttons);
  // Where each of `buttons` is on the screen and whether a tap there reaches it, in one walk.
  void FindButtons(const std::vector<const engine::UIButton*>& buttons, std::vector<SeenButton>& out);
  // Where the tutorial's arrow points, and the upgrade lesson's button.
  void LookAtGuide();

  engine::Engine& engine_;
  Sight sight_;
  engine::Handle<TriggerZoneComponent> prisonZone_;
  engine::Handle<TriggerZoneComponent> endOfDayZone_;
  engine::Handle<TriggerZoneComponent> upgradeZone_;
  std::vector<engine::Handle<UPGRADE::UIBaseUpgrade>> upgradeRows_;
  std::vector<const engine::UIButton*> wanted_;
  std::vector<SeenButton> found_;
  std::vector<bool> shown_;
  engine::Handle<GameUI> hud_;
  engine::Handle<PoliceStationComponent> policeStation_;
  engine::Handle<FinishUI> result_;
  double nextZoneSearch_ = 0.0;
};

}  // namespace autopilot
