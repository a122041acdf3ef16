#include "tutorial/RegisterTutorialTypes.h"

#include "engine/core/TypeRegistry.h"
#include "tutorial/DataBaseTutorial.h"
#include "tutorial/LookAtTargetComponent.h"
#include "tutorial/TutorialNode.h"
#include "tutorial/TutorialSystem.h"

void RegisterTutorialTypes() {
  using engine::TypeRegistry;
  using namespace Snippets::Tutorial;
  TypeRegistry::RegisterComponent<TutorialSystem>("TutorialSystem");
  TypeRegistry::RegisterComponent<DataBaseTutorial>("DataBaseTutorial");
  TypeRegistry::RegisterComponent<LookAtTargetComponent>("LookAtTargetComponent");
  TypeRegistry::RegisterAsset<TutorialNode>("TutorialNode");
}
