/*
 * Links the names used in content to the tutorial's C++ classes. Components and the node asset go
 * to TypeRegistry; steps go to RecordTypes, each with a function that makes a new one.
 */
#include "tutorial/RegisterTutorialTypes.h"

#include "engine/core/TypeRegistry.h"
#include "tutorial/DataBaseTutorial.h"
#include "tutorial/LookAtTargetComponent.h"
#include "tutorial/TutorialNode.h"
#include "tutorial/TutorialSystem.h"
#include "tutorial/steps/AttackEnemyStep.h"
#include "tutorial/steps/BuyRegionStep.h"
#include "tutorial/steps/FinishWorkingDayStep.h"
#include "tutorial/steps/SendToJailStep.h"
#include "tutorial/steps/TestStep1.h"
#include "tutorial/steps/TestStep2.h"
#include "tutorial/steps/TestStep3.h"
#include "tutorial/steps/UpgradeStep.h"

namespace {

template <class T>
void RegisterStep(const char* name) {
  // The typeid gives the way back from an object to its name, which TutorialStep::Log asks for
  // through TagOf. T needs a default constructor and no pure virtuals left, or this does not
  // compile.
  engine::RecordTypes::Register(name, typeid(T), []() -> engine::Record* { return new T; });
}

}  // namespace

void RegisterTutorialTypes() {
  using engine::TypeRegistry;
  using namespace Snippets::Tutorial;
  TypeRegistry::RegisterComponent<TutorialSystem>("TutorialSystem");
  TypeRegistry::RegisterComponent<DataBaseTutorial>("DataBaseTutorial");
  TypeRegistry::RegisterComponent<LookAtTargetComponent>("LookAtTargetComponent");
  TypeRegistry::RegisterAsset<TutorialNode>("TutorialNode");
  // Content spells these strings, so a renamed class keeps its old one.
  RegisterStep<AttackEnemyStep>("AttackEnemyStep");
  RegisterStep<SendToJailStep>("SendToJailStep");
  RegisterStep<BuyRegionStep>("BuyRegionStep");
  RegisterStep<FinishWorkingDayStep>("FinishWorkingDayStep");
  RegisterStep<UpgradeStep>("UpgradeStep");
  RegisterStep<TestStep1>("TestStep1");
  RegisterStep<TestStep2>("TestStep2");
  RegisterStep<TestStep3>("TestStep3");
}
