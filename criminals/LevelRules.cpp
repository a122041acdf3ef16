/*
 * Checks level data and gathers each broken rule as a message instead of stopping at the first, so
 * an empty result means that no rule was found broken. CheckLevelRules needs only the filled
 * GameData lists, while CheckLevelReachability also needs a built navigation mesh.
 * ValidateLevelContent loads the level into a temporary engine, fills the lists as the game's
 * start does, and runs the two in that order.
 */
#include "criminals/LevelRules.h"

#include <map>
#include <set>
#include <stdexcept>

#include "city/AreaRegionLevelComponent.h"
#include "city/BuyComponent.h"
#include "city/PurchaseZoneRules.h"
#include "city/RegionLevelComponent.h"
#include "criminals/GeneralEnemyFactory.h"
#include "criminals/LevelSpawnSystem.h"
#include "criminals/PartLevelComponent.h"
#include "criminals/PointsAISystem.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavReachability.h"
#include "events/EventSpotRules.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"

namespace {

constexpr const char* kConfigPath = "Configs/GameConfig";

std::string PathOf(const engine::GameObject& go) {
  // Built from the object upwards, each parent put in front: an object C under B under A gives
  // "A/B/C", quotes included.
  std::string path = go.GetName();
  for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
    path = t->gameObject().GetName() + "/" + path;
  return "\"" + path + "\"";
}

template <class E>
std::string Name(E value) {
  return std::string(engine::EnumName(value));
}

// The district each region sits in, by the districts' own lists.
std::map<const RegionLevelComponent*, const PartLevelComponent*> DistrictsOfRegions(
    const Morvane::GameData& game) {
  // A region listed by two districts keeps the first one, since emplace does not overwrite.
  std::map<const RegionLevelComponent*, const PartLevelComponent*> of;
  for (const auto& d : game.PartsLevel)
    if (const PartLevelComponent* district = d.Get())
      for (const auto& r : district->Regions)
        if (const RegionLevelComponent* region = r.Get()) of.emplace(region, district);
  return of;
}

}  // namespace

std::vector<std::string> CheckLevelRules(const Morvane::GameData& game, const Morvane::GameConfig* config) {
  std::vector<std::string> problems;
  std::map<RegionType, const RegionLevelComponent*> byType;
  for (const auto& handle : game.RegionsLevel) {
    const RegionLevelComponent* region = handle.Get();
    if (!region) continue;
    if (region->Region() == RegionType::None)
      problems.push_back("region " + PathOf(region->gameObject()) + " has no region type (_region is None)");
    // The first region of a type keeps the place and later ones are only reported: three regions
    // of one type give two messages, each naming the first. A region of type None is entered too,
    // so the district rule below still checks it.
    auto [it, fresh] = byType.emplace(region->Region(), region);
    if (!fresh)
      problems.push_back("regions " + PathOf(it->second->gameObject()) + " and " +
                         PathOf(region->gameObject()) + " are both " + Name(region->Region()) +
                         "; every region needs a type of its own");
  }
  // From here on the regions are walked through byType, so messages come in the order of the
  // region types and not in that of the level's list.
  const auto districtOf = DistrictsOfRegions(game);
  for (const auto& [type, region] : byType)
    if (!districtOf.count(region))
      problems.push_back("region " + PathOf(region->gameObject()) + " (" + Name(type) +
                         ") lies in no district (no PartLevelComponent above it)");

  // Null when there is no config, no factory or a factory of another kind. The template rules are
  // then skipped and nothing counts as served, so each region in byType with spawn points is
  // reported further down.
  const auto* factory = config ? dynamic_cast<const GeneralEnemyFactory*>(config->EnemyFactory()) : nullptr;
  std::set<RegionType> served;
  if (factory) {
    for (const EnemyConfig& entry : factory->Enemys()) {
      if (!entry.Enemy) {
        problems.push_back("enemy factory " + factory->path() + " has an entry without a template (Enemy)");
        continue;
      }
      const EnemyBaseFSM::Belonging b = factory->BelongingOf(entry);
      const std::string what = "criminal template " + entry.Enemy->path();
      // Tested before the region: without a machine the region is merely the default None, and a
      // message about it would mislead.
      if (!b.hasMachine) {
        problems.push_back(what + " has no EnemyBaseFSM on its root");
        continue;
      }
      auto region = byType.find(b.region);
      if (region == byType.end()) {
        problems.push_back(what + " belongs to region " + Name(b.region) + ", which the level does not have");
        continue;
      }
      // Marked before the district is compared, so a template with the wrong district still counts
      // as one for its region and causes a single message, not two.
      served.insert(b.region);
      auto district = districtOf.find(region->second);
      // A region without a district was reported above and is passed over here.
      if (district != districtOf.end() && district->second->PartLevelType() != b.district)
        problems.push_back(what + " belongs to district " + Name(b.district) + ", but region " +
                           PathOf(region->second->gameObject()) + " (" + Name(b.region) +
                           ") lies in district " + PathOf(district->second->gameObject()) + " (" +
                           Name(district->second->PartLevelType()) + ")");
    }
  }
  // Only regions with spawn points need a template; one without them may go unserved.
  for (const auto& [type, region] : byType)
    if (!region->PointsSpawn.empty() && !served.count(type))
      problems.push_back("region " + PathOf(region->gameObject()) + " (" + Name(type) + ") has " +
                         std::to_string(region->PointsSpawn.size()) +
                         " spawn points but the enemy factory has no criminal template for it");
  for (std::string& p : CheckPurchaseZoneRules(game)) problems.push_back(std::move(p));
  for (std::string& p : CheckEventSpotRules(game, config)) problems.push_back(std::move(p));
  return problems;
}

std::vector<std::string> CheckLevelReachability(const Morvane::GameData& game,
                                                const Morvane::GameConfig& config,
                                                const engine::NavMesh& mesh) {
  std::vector<std::string> problems;
  const engine::NavReachability reach = mesh.ReachableFrom(PointsAISystem::TEST_AGENT_OFFSET);
  // With no starting point on the mesh the regions cannot be judged, so one message replaces a
  // misleading one for each region.
  if (!reach.originOnMesh()) {
    problems.push_back("the flight points' test agent at (0, 0, 5) does not stand on the navigation mesh");
    return problems;
  }
  for (const auto& handle : game.RegionsLevel) {
    const RegionLevelComponent* region = handle.Get();
    if (!region || region->PointsSpawn.empty()) continue;
    bool any = false;
    for (const auto& a : region->AreasPoint) {
      const AreaRegionLevelComponent* area = a.Get();
      if (!area) continue;
      // The area's local scale serves as its size. With a count of 4 and an area of 10 by 10 the
      // step is 2.5, giving x offsets 0 to 7.5 and z offsets 0 to 10, so 4 * 5 = 20 points.
      for (const glm::vec3& p : PointsAISystem::GridPoints(area->Volume().min, area->transform().localScale(),
                                                           config.CountPointsInRegion()))
        if (reach.Contains(p)) {
          any = true;
          break;
        }
      // The break above leaves only the grid loop; this one leaves the areas, as one reachable
      // point is enough for the region.
      if (any) break;
    }
    if (!any)
      problems.push_back("region " + PathOf(region->gameObject()) + " (" + Name(region->Region()) + ") has " +
                         std::to_string(region->PointsSpawn.size()) + " spawn points but " +
                         (region->AreasPoint.empty()
                              ? std::string("no flight-point area")
                              : std::to_string(region->AreasPoint.size()) +
                                    " flight-point area(s) without a reachable point"));
  }
  return problems;
}

std::vector<std::string> ValidateLevelContent(const std::filesystem::path& root) {
  const std::string where = std::string(LevelSpawnSystem::LEVEL_PATH) + ": ";
  try {
    // Local to this call, so the cloned level goes away with it and only strings are returned.
    engine::Engine scratch;
    auto& resources = scratch.Module<engine::Resources>();
    resources.SetRoot(root);
    if (!resources.Exists(LevelSpawnSystem::LEVEL_PATH)) return {where + "no such file"};
    auto* config = dynamic_cast<Morvane::GameConfig*>(&resources.LoadAsset(kConfigPath));
    if (!config) return {std::string(kConfigPath) + ": not a GameConfig"};
    engine::GameObject& level = resources.Instantiate(resources.LoadPrefab(LevelSpawnSystem::LEVEL_PATH));
    // Declared after the engine and therefore destroyed before it, so its handles do not outlive
    // the engine they refer to.
    Morvane::GameData game;
    // Searched for in the whole scene because regions leave the level's hierarchy when they wake;
    // districts and purchase zones are still found below the level.
    for (RegionLevelComponent* region : scratch.scene().FindObjectsOfType<RegionLevelComponent>())
      game.RegionsLevel.emplace_back(region);
    for (PartLevelComponent* district : level.GetComponentsInChildren<PartLevelComponent>())
      game.PartsLevel.emplace_back(district);
    for (BuyComponent* zone : level.GetComponentsInChildren<BuyComponent>())
      game.BuyComponents.emplace_back(zone);
    std::vector<std::string> problems = CheckLevelRules(game, config);
    // Every region open: the blockers of the purchase zones are taken away.
    for (engine::NavMeshObstacle* o : scratch.scene().FindObjectsOfType<engine::NavMeshObstacle>())
      o->SetEnabled(false);
    // Built only after the obstacles are switched off, as the reachability rule is about a city
    // with every region open.
    auto& mesh = scratch.Module<engine::NavMesh>();
    if (!mesh.Build())
      problems.push_back("the level has no walkable ground");
    else
      for (std::string& p : CheckLevelReachability(game, *config, mesh)) problems.push_back(std::move(p));
    for (std::string& p : problems) p = where + p;
    return problems;
  } catch (const engine::ContentError& e) {
    // Passed on as it is, while other exceptions get the level's path in front. In both cases the
    // problems collected so far are lost, and this single message is the result.
    return {e.what()};
  } catch (const std::exception& e) {
    return {where + e.what()};
  }
}
