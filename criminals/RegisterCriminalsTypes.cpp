/*
 * Ties the criminals' classes to the text names they are registered under, in one straight run
 * with no branches and no state of its own. Components and assets go directly to the engine's
 * TypeRegistry, while systems go through Morvane::RegisterSystem. Each string repeats its class's
 * name but is plain text, so renaming a class does not change it and the compiler does not notice
 * a mismatch.
 */
#include "criminals/RegisterCriminalsTypes.h"

#include "criminals/AIEnemySystem.h"
#include "criminals/ArrestedEnemyState.h"
#include "criminals/CrimeRateSystem.h"
#include "criminals/EnemyBaseFSM.h"
#include "criminals/EnemySpawnSystem.h"
#include "criminals/GeneralEnemyFactory.h"
#include "criminals/HPCharacter.h"
#include "criminals/IdleEnemyState.h"
#include "criminals/InitGameSystem.h"
#include "criminals/LevelSpawnSystem.h"
#include "criminals/NearestCriminalSystem.h"
#include "criminals/PartLevelComponent.h"
#include "criminals/PointsAISystem.h"
#include "criminals/RunAwayFromPolicemanEnemyState.h"
#include "criminals/RunToPrisonEnemyState.h"
#include "criminals/StunnedEnemyState.h"
#include "engine/core/TypeRegistry.h"
#include "framework/states/SystemHooks.h"

void RegisterCriminalsTypes() {
  using engine::TypeRegistry;
  // The headers included above give these templates the full class definitions, so a type added
  // here needs its include as well.
  TypeRegistry::RegisterComponent<EnemyBaseFSM>("EnemyBaseFSM");
  TypeRegistry::RegisterComponent<HPCharacter>("HPCharacter");
  TypeRegistry::RegisterComponent<PartLevelComponent>("PartLevelComponent");
  // The states are registered as assets, unlike EnemyBaseFSM, the machine they belong to.
  TypeRegistry::RegisterAsset<IdleEnemyState>("IdleEnemyState");
  TypeRegistry::RegisterAsset<RunAwayFromPolicemanEnemyState>("RunAwayFromPolicemanEnemyState");
  TypeRegistry::RegisterAsset<StunnedEnemyState>("StunnedEnemyState");
  TypeRegistry::RegisterAsset<ArrestedEnemyState>("ArrestedEnemyState");
  TypeRegistry::RegisterAsset<RunToPrisonEnemyState>("RunToPrisonEnemyState");
  TypeRegistry::RegisterAsset<GeneralEnemyFactory>("GeneralEnemyFactory");
  Morvane::RegisterSystem<LevelSpawnSystem>("LevelSpawnSystem");
  Morvane::RegisterSystem<InitGameSystem>("InitGameSystem");
  Morvane::RegisterSystem<EnemySpawnSystem>("EnemySpawnSystem");
  Morvane::RegisterSystem<PointsAISystem>("PointsAISystem");
  Morvane::RegisterSystem<AIEnemySystem>("AIEnemySystem");
  Morvane::RegisterSystem<CrimeRateSystem>("CrimeRateSystem");
  Morvane::RegisterSystem<NearestCriminalSystem>("NearestCriminalSystem");
}
