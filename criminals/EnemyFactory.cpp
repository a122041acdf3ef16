/*
 * Builds a criminal in a fixed order: find the region's entry, clone its template, check the
 * clone's parts, then copy the entry's scale, speed, hit points and rewards onto it. The choice of
 * entry is left to the subclass through GetConfig. A missing entry throws before anything is made,
 * a missing part only afterwards.
 */
#include "criminals/EnemyFactory.h"

#include <stdexcept>
#include <string>

#include "criminals/EnemyBaseFSM.h"
#include "criminals/HPCharacter.h"
#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/nav/NavMeshAgent.h"

EnemyBaseFSM& EnemyFactory::Get(RegionType type, const glm::vec3& position) const {
  const EnemyConfig* config = GetConfig(type);
  if (!config || !config->Enemy)
    throw std::logic_error("enemy factory " + path() + " has no criminal template for region " +
                           std::string(engine::EnumName(type)));
  EnemyBaseFSM& enemy = CreateInstance<EnemyBaseFSM>(*config->Enemy, position);
  auto* agent = enemy.GetComponent<engine::NavMeshAgent>();
  auto* hp = enemy.GetComponent<HPCharacter>();
  if (!agent || !hp) {
    // The clone is already in the scene at this point. Without this step a failed call would leave
    // behind a criminal that no caller holds.
    enemy.engine().DestroyImmediate(enemy.gameObject());
    throw std::logic_error("criminal template " + config->Enemy->path() + " needs a NavMeshAgent and an " +
                           "HPCharacter on its root");
  }
  enemy.transform().SetLocalScale(glm::vec3(config->Scale));
  agent->speed = config->SpeedMove;
  // Recorded as its starting value when the hit points start, next frame.
  hp->SetHP(config->HP);
  enemy.PriceEnemy = config->RewardPrice;
  enemy.ExperiencePriceEnemy = config->RewardExperience;
  return enemy;
}
