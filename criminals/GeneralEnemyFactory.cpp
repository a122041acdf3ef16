/*
 * Picks an entry by the region its template names, and remembers what each template said so that
 * later picks need not read it again.
 */
#include "criminals/GeneralEnemyFactory.h"

#include "engine/core/Engine.h"

EnemyBaseFSM::Belonging GeneralEnemyFactory::BelongingOf(const EnemyConfig& config) const {
  if (!config.Enemy) return {};
  auto it = belongings_.find(config.Enemy);
  if (it == belongings_.end())
    it = belongings_.emplace(config.Enemy, EnemyBaseFSM::OfTemplate(*config.Enemy)).first;
  return it->second;
}

const EnemyConfig* GeneralEnemyFactory::GetConfig(RegionType type) const {
  std::vector<const EnemyConfig*> fitting;
  // Taken by reference, because the pointers handed out lead into _enemys itself and hold only
  // while that list is unchanged.
  for (const EnemyConfig& config : _enemys)
    if (config.Enemy && BelongingOf(config).region == type) fitting.push_back(&config);
  if (fitting.empty()) return nullptr;
  engine::Engine* owner = engine();
  // Without an engine there is no random source, so the first fitting entry is used.
  if (!owner) return fitting.front();
  return fitting[static_cast<std::size_t>(owner->random().Range(0, static_cast<int>(fitting.size())))];
}
