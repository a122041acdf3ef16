/*
 * Describes a finished run as one JSON document and writes it to a file. It draws on two sources:
 * RunTally, which holds what was collected frame by frame, and the live engine, which shows only
 * how things stand at the moment of the call. RunReport asks one helper for each larger section
 * and puts the results under fixed top-level keys, with null where a section has no source. The
 * scene must still be loaded, because the helpers follow handles and components directly;
 * RunHeadless therefore writes the report before it quits the engine.
 */
#include "app/RunReport.h"

#include "app/StateHash.h"

#include <string>
#include <typeindex>

#include "autopilot/Autopilot.h"
#include "city/RegionLevelComponent.h"
#include "criminals/EnemyBaseFSM.h"
#include "criminals/NearestCriminalSystem.h"
#include "criminals/PartLevelComponent.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Enum.h"
#include "engine/core/OutputFile.h"
#include "engine/nav/NavHit.h"
#include "engine/nav/NavMesh.h"
#include "engine/prefs/PreferencesModule.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UIText.h"
#include "events/EventLevelType.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/utils/TypeName.h"
#include "fsm/State.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"
#include "player/StackCharacterComponent.h"
#include "tutorial/DataBaseTutorial.h"
#include "tutorial/LookAtTargetComponent.h"
#include "tutorial/TutorialSystem.h"
#include "ui/GameUI.h"
#include "ui/TrackingTargetUIComponent.h"

namespace patrol {
namespace {

nlohmann::json Position(const glm::vec3& p) {
  return {p.x, p.y, p.z};
}

// A criminal as the report names it: the object's name, its instance id (names repeat),
// its region and where it is.
nlohmann::json Criminal(const EnemyBaseFSM* criminal) {
  // Callers rely on null becoming JSON null: Officer passes the result of a cast, Pointer the
  // result of a component lookup and Autopilot a target that may not be set.
  if (!criminal) return nullptr;
  return {{"name", criminal->gameObject().GetName()},
          {"id", criminal->gameObject().GetInstanceID()},
          {"region", engine::EnumName(criminal->RegionThisEnemy())},
          {"position", Position(criminal->transform().position())}};
}

nlohmann::json Officer(engine::Engine& engine, const PlayerDataComponent& hub) {
  const glm::vec3 p = hub.transform().position();
  nlohmann::json officer = {{"position", Position(p)}};
  const ::PlayerFSM* fsm = hub.PlayerFSM();
  const State* state = fsm ? fsm->CurrentState() : nullptr;
  // typeid is applied to the object, not the pointer, so the name is that of the concrete state.
  // Without a state machine or a current state the value is an empty string, not null.
  officer["state"] = state ? Morvane::TypeName(typeid(*state)) : std::string();
  // onNavMesh is left out when no mesh is built, so a missing key differs from false, which means
  // that sampling around the officer failed.
  if (auto* nav = engine.FindModule<engine::NavMesh>(); nav && nav->IsBuilt()) {
    engine::NavHit hit;
    officer["onNavMesh"] = nav->SamplePosition(p, 0.3f, hit);
  }
  nlohmann::json stack = nullptr;
  if (const StackCharacterComponent* s = hub.Stack()) {
    const engine::UIText* label = s->InfoStack();
    nlohmann::json items = nlohmann::json::array();
    // An item that is not an EnemyBaseFSM still adds an entry, as null, so items stays as long as
    // count says.
    for (const auto& item : s->Items())
      items.push_back(Criminal(dynamic_cast<const EnemyBaseFSM*>(item.Get())));
    stack = {{"count", s->Items().size()},
             {"capacity", s->MaxItemInStack()},
             {"label", label ? nlohmann::json(label->text()) : nlohmann::json(nullptr)},
             {"items", items}};
  }
  officer["stack"] = stack;
  return officer;
}

// Every district of the level with each of its regions, in the level's order, counting the
// criminals that are neither arrested nor jailed. A criminal whose district or region the
// level lacks still counts in the total.
nlohmann::json AtLarge(const Morvane::GameData& data) {
  // The first loop lays out the districts and regions at 0, so those without criminals appear too;
  // the second loop only raises numbers that are already there.
  nlohmann::json districts = nlohmann::json::object();
  for (const auto& handle : data.PartsLevel) {
    const PartLevelComponent* part = handle.Get();
    if (!part) continue;
    nlohmann::json regions = nlohmann::json::object();
    for (const auto& region : part->Regions)
      if (const RegionLevelComponent* r = region.Get()) regions[engine::EnumName(r->Region())] = 0;
    districts[engine::EnumName(part->PartLevelType())] = {{"atLarge", 0}, {"regions", regions}};
  }
  int total = 0;
  // Say a district has regions R1 and R2, and three criminals are free: one in R1, one in a region
  // the district lacks, one in an unknown district. The total is then 3, the district's count 2,
  // R1 has 1 and R2 has 0, so region counts need not add up to the district's.
  for (const auto& handle : data.EnemysFree) {
    const EnemyBaseFSM* criminal = handle.Get();
    if (!criminal || criminal->IsArrested() || criminal->InPrison()) continue;
    ++total;
    auto district = districts.find(engine::EnumName(criminal->PartLevelType()));
    if (district == districts.end()) continue;
    (*district)["atLarge"] = (*district)["atLarge"].get<int>() + 1;
    nlohmann::json& regions = (*district)["regions"];
    const std::string region = engine::EnumName(criminal->RegionThisEnemy());
    // The contains test is needed because operator[] would insert an unknown region as null, and
    // reading an int from null throws.
    if (regions.contains(region)) regions[region] = regions[region].get<int>() + 1;
  }
  return {{"atLarge", total}, {"districts", districts}};
}

// The day's rates on the districts beside the saved ones.
nlohmann::json CrimeRates(const Morvane::GameData& data, const Morvane::PlayerData* player) {
  nlohmann::json rates = nlohmann::json::object();
  for (const auto& handle : data.PartsLevel) {
    const PartLevelComponent* part = handle.Get();
    if (!part) continue;
    // Stays null when there is no player data or no saved entry for this district, which keeps
    // "nothing saved" apart from a saved rate of 0.
    nlohmann::json saved = nullptr;
    if (player) {
      if (auto it = player->CrimeRatePartsLevel.find(part->PartLevelType());
          it != player->CrimeRatePartsLevel.end())
        saved = it->second;
    }
    rates[engine::EnumName(part->PartLevelType())] = {
        {"start", part->StartCrimeRate}, {"current", part->CurrentCrimeRate}, {"saved", saved}};
  }
  return rates;
}

// Lists the regions open at the time of the call; the lists under "days" come from the tally
// instead.
nlohmann::json RegionsOpen(const Morvane::GameData& data) {
  nlohmann::json open = nlohmann::json::array();
  for (const auto& handle : data.RegionsLevel)
    if (const RegionLevelComponent* r = handle.Get(); r && r->IsOpen())
      open.push_back(engine::EnumName(r->Region()));
  return open;
}

// Where the HUD pointer leads now, whether it shows, and every criminal it led to in turn.
nlohmann::json Pointer(engine::Engine& engine, const Morvane::Bootstrap& boot, const RunTally& tally) {
  // Bootstrap keys its systems by type. A missing entry, or one that does not cast to
  // NearestCriminalSystem, turns the whole section into null.
  const auto found = boot.systems.find(std::type_index(typeid(NearestCriminalSystem)));
  if (found == boot.systems.end()) return nullptr;
  const auto* tracker = dynamic_cast<const NearestCriminalSystem*>(found->second.Get());
  if (!tracker) return nullptr;
  const engine::GameObject* target = tracker->Target();
  nlohmann::json pointer = {{"target", target ? Criminal(target->GetComponent<EnemyBaseFSM>()) : nullptr}};
  // shown is written in any case and stays null when there is no HUD, no tracking UI or no tracked
  // object, whereas screenPosition is added only when the tracking UI exists.
  nlohmann::json shown = nullptr;
  if (const GameUI* hud = engine.scene().FindObjectOfType<GameUI>(true); hud && hud->TrackingUI()) {
    const TrackingTargetUIComponent& ui = *hud->TrackingUI();
    if (const engine::GameObject* visible = ui.Tracking()) shown = visible->activeSelf();
    const glm::vec3 at = ui.transform().position();
    pointer["screenPosition"] = {at.x, at.y};
  }
  pointer["shown"] = shown;
  nlohmann::json targets = nlohmann::json::array();
  for (const RunTally::PointerTarget& t : tally.pointerTargets())
    targets.push_back({{"name", t.name}, {"id", t.id}, {"time", t.time}});
  pointer["targets"] = targets;
  return pointer;
}

// The hash of a day goes through HashText like the one at the top level, so the two can be
// compared as text.
nlohmann::json Days(const RunTally& tally) {
  nlohmann::json days = nlohmann::json::array();
  for (const RunTally::Day& d : tally.days())
    days.push_back({{"day", d.day},
                    {"plan", d.plan},
                    {"jailed", d.jailed},
                    {"moneyBefore", d.moneyBefore},
                    {"moneyAfter", d.moneyAfter},
                    {"experience", d.experience},
                    {"level", d.level},
                    {"upgradesAtStart", d.upgradesAtStart},
                    {"upgradesBought", d.upgradesBought},
                    {"regionsOpen", d.regionsOpen},
                    {"seconds", d.seconds},
                    {"frames", d.frames},
                    {"crimeRates", d.crimeRates},
                    {"stateHash", HashText(d.stateHash)}});
  return days;
}

// The tutorial: the nodes finished in this run (node, day, time), the record its store holds
// now as stored, and whether a step is running and the arrow shows at the end of the run.
nlohmann::json Tutorial(engine::Engine& engine, const RunTally& tally) {
  nlohmann::json finished = nlohmann::json::array();
  for (const RunTally::TutorialNode& n : tally.tutorialNodes())
    finished.push_back({{"node", n.node}, {"day", n.day}, {"time", n.time}});
  // Null covers three cases: no preferences module, no open store, or no record under the key.
  // Otherwise it is the raw string, not parsed into JSON.
  nlohmann::json stored = nullptr;
  if (auto* prefs = engine.FindModule<engine::PreferencesModule>(); prefs && prefs->HasStore()) {
    const engine::Prefs& store = prefs->Store();
    if (const auto key = Snippets::Tutorial::TutorialDataController::saveKey; store.HasKey(key))
      stored = store.GetString(key);
  }
  nlohmann::json step = nullptr;
  bool running = false;
  if (const auto* runner = engine.scene().FindObjectOfType<Snippets::Tutorial::TutorialSystem>(true)) {
    running = runner->ShouldUpdate();
    // A step that the runner still holds while ShouldUpdate() is false is not reported, so step is
    // non-null only together with running = true.
    if (const Snippets::Tutorial::TutorialStep* current = runner->CurrentStep(); current && running)
      step = Morvane::TypeName(typeid(*current));
  }
  // Null means that there is no tutorial database or no arrow in it; false means that the arrow
  // exists but is not active.
  nlohmann::json arrow = nullptr;
  if (const auto* database = Snippets::Tutorial::DataBaseTutorial::Instance(engine))
    if (const Snippets::Tutorial::LookAtTargetComponent* a = database->Arrow())
      arrow = a->gameObject().activeInHierarchy();
  return {{"finished", finished},
          {"stored", stored},
          {"running", running},
          {"step", step},
          {"arrowShown", arrow}};
}

nlohmann::json Autopilot(engine::Engine& engine) {
  const autopilot::Autopilot* pilot = autopilot::Autopilot::Of(engine);
  // Without an autopilot in this engine the whole section is null, rather than a set of zero
  // counts that would look like an idle bot.
  if (!pilot) return nullptr;
  const autopilot::Brain& brain = pilot->brain();
  return {{"goal", std::string(autopilot::NameOf(brain.goal()))},
          {"phase", std::string(autopilot::NameOf(brain.phase()))},
          {"target", Criminal(brain.target())},
          {"visit", std::string(autopilot::NameOf(brain.visit()))},
          {"arrests", brain.arrests()},
          {"purchases", brain.purchases()},
          {"taps", pilot->Taps()},
          {"pathsPlanned", pilot->follower().Plans()}};
}

// Per kind, by name: how many started and how many ended over the run.
nlohmann::json StreetEvents(const RunTally& tally) {
  nlohmann::json out = nlohmann::json::object();
  const RunTally::EventCounts started = tally.eventsStarted();
  const RunTally::EventCounts ended = tally.eventsEnded();
  // The kinds are listed by hand and their enum values index the tally's counts directly. A new
  // kind has to be added here to be reported, and its value must be a valid index of EventCounts.
  for (EventLevelType kind : {EventLevelType::Smokes, EventLevelType::DrawsGraffiti, EventLevelType::Fight,
                              EventLevelType::StealsBag}) {
    const auto i = static_cast<std::size_t>(kind);
    out[std::string(engine::EnumName(kind))] = {{"started", started[i]}, {"ended", ended[i]}};
  }
  return out;
}

}  // namespace

nlohmann::json RunReport(const Options& options, engine::Engine& engine, int frames,
                         const std::filesystem::path& dataDir, const RunTally& tally) {
  // nlohmann::json sorts object keys, so the order of the assignments below does not show in the
  // file.
  nlohmann::json r;
  r["frames"] = frames;
  r["gameTime"] = engine.time().time;
  r["seed"] = options.seed;
  // The file name repeats the one CreateEngine passes to UseAnalyticsFile, so the two must change
  // together. The path is built from the folder without checking that the file exists.
  r["analytics"] =
      options.noAnalytics ? nlohmann::json(nullptr) : nlohmann::json((dataDir / "analytics.jsonl").string());
  r["arrests"] = tally.arrests();
  r["streetEvents"] = StreetEvents(tally);
  nlohmann::json blows = nlohmann::json::array();
  for (const RunTally::Blow& b : tally.blows())
    blows.push_back({{"time", b.time},
                     {"damage", b.damage},
                     {"criminal", b.criminal},
                     {"id", b.id},
                     {"hpAfter", b.hpAfter}});
  r["blows"] = {{"count", tally.blowCount()}, {"list", blows}};
  r["days"] = Days(tally);
  r["tutorial"] = Tutorial(engine, tally);

  // These five are filled only when the scene has a Bootstrap with GameData, but they are assigned
  // to r either way, so the keys remain as null. officer can also be null alone, when GameData has
  // no player object.
  nlohmann::json officer = nullptr;
  nlohmann::json criminals = nullptr;
  nlohmann::json crimeRates = nullptr;
  nlohmann::json regionsOpen = nullptr;
  nlohmann::json pointer = nullptr;
  if (auto* boot = Morvane::Bootstrap::Instance(engine); boot && boot->GameData()) {
    const Morvane::GameData& data = *boot->GameData();
    if (const PlayerDataComponent* hub = data.PlayerData.Get()) officer = Officer(engine, *hub);
    criminals = AtLarge(data);
    crimeRates = CrimeRates(data, boot->PlayerData());
    regionsOpen = RegionsOpen(data);
    pointer = Pointer(engine, *boot, tally);
  }
  r["officer"] = officer;
  r["criminals"] = criminals;
  r["crimeRates"] = crimeRates;
  r["regionsOpen"] = regionsOpen;
  r["pointer"] = pointer;
  r["autopilot"] = Autopilot(engine);

  nlohmann::json camera = nullptr;
  // Names the active virtual camera, falls back to the main camera's own object when there is no
  // brain or no active one, and stays null without a main camera.
  if (engine::Camera* main = engine::Camera::Main(engine.scene())) {
    const auto* brain = main->GetComponent<engine::CameraBrain>();
    const engine::VirtualCamera* active = brain ? brain->ActiveVirtualCamera() : nullptr;
    camera = active ? nlohmann::json(active->gameObject().GetName())
                    : nlohmann::json(main->gameObject().GetName());
  }
  r["activeCamera"] = camera;
  r["stateHash"] = HashText(StateHash(engine));
  return r;
}

void WriteRunReport(const Options& options, engine::Engine& engine, int frames,
                    const std::filesystem::path& dataDir, const RunTally& tally,
                    const std::filesystem::path& file) {
  // The whole text is built before WriteAll is called, so an exception while collecting or in
  // dump(), which throws on invalid UTF-8, leaves the target file untouched.
  engine::OutputFile::WriteAll(file, "the report",
                               RunReport(options, engine, frames, dataDir, tally).dump(2) + "\n");
}

}  // namespace patrol
