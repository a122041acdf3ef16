/*
 * Plays the tutorial's nodes in list order, one step at a time, passing over nodes already
 * recorded as finished. Begin loads the progress and starts the first step, and Update drives it.
 * The step's CompleteEvent leads to CompleteStepAndContinue, which advances and begins the next
 * one. Begin has to come first, since it creates the dataController the other calls rely on.
 */
#include "tutorial/TutorialSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferencesModule.h"
#include "tutorial/DataBaseTutorial.h"
#include "tutorial/LookAtTargetComponent.h"

namespace Snippets::Tutorial {

void TutorialSystem::Begin() {
  dataController =
      std::make_unique<TutorialDataController>(engine().Module<engine::PreferencesModule>().Store());
  if (IsTutorialCompleted()) return;
  SelectNode();
  BeginStep();
}

// More than a query: once no node is left it also hides the arrow. Null entries do not count, so
// an empty list is complete.
bool TutorialSystem::IsTutorialCompleted() {
  const auto left = std::count_if(nodes.begin(), nodes.end(), [this](const TutorialNode* n) {
    return n && !dataController->HasKey(n->Key());
  });
  if (left != 0) return false;
  engine::log::Info("Tutorial passed");
  if (DataBaseTutorial* database = DataBaseTutorial::Instance(engine()))
    if (LookAtTargetComponent* arrow = database->Arrow()) arrow->gameObject().SetActive(false);
  return true;
}

void TutorialSystem::SelectNode() {
  for (TutorialNode* candidate : nodes) {
    if (candidate && !dataController->HasKey(candidate->Key())) {
      node = candidate;
      return;
    }
  }
}

TutorialStep* TutorialSystem::CurrentStep() const {
  if (!node || stepIndex < 0 || static_cast<std::size_t>(stepIndex) >= node->Steps().size()) return nullptr;
  return node->Steps()[static_cast<std::size_t>(stepIndex)].get();
}

void TutorialSystem::BeginStep() {
  if (IsTutorialCompleted()) return;
  TutorialStep* step = CurrentStep();
  if (!step) return;
  step->CompleteEvent.Subscribe(this, &TutorialSystem::CompleteStepAndContinue);
  listened_ = step;
  step->Begin(*this);
  shouldUpdate = true;
  OnStepBegin.Raise(step);
}

void TutorialSystem::Update() {
  if (!shouldUpdate || !node) return;
  if (TutorialStep* step = CurrentStep()) step->OnUpdate();
}

void TutorialSystem::CompleteStepAndContinue() {
  CompleteStep();
  BeginStep();
}

void TutorialSystem::CompleteStep() {
  // Taken before stepIndex moves, so listeners get the step that ended.
  TutorialStep* left = CurrentStep();
  ExitStep();
  OnStepComplete.Raise(left);
  // In a node of two steps the index goes from 0 to 1 and returns; at 2 the node is stored and the
  // index restarts at 0. Progress is saved per node, so quitting midway replays it from its first
  // step.
  ++stepIndex;
  if (node && static_cast<std::size_t>(stepIndex) < node->Steps().size()) return;
  if (node) dataController->CompleteNode(node->Key());
  stepIndex = 0;
  // Follows CompleteNode, so the stored key rules this node out.
  SelectNode();
}

void TutorialSystem::ExitStep() {
  // The same step object can be begun again, so a leftover subscription would run the handler
  // twice.
  if (listened_) listened_->CompleteEvent.Unsubscribe(this, &TutorialSystem::CompleteStepAndContinue);
  listened_ = nullptr;
  shouldUpdate = false;
}

void TutorialSystem::OnDestroy() {
  ExitStep();
}

void TutorialSystem::TestStep(TutorialNode* testNode, TutorialStep* testStep) {
  debugNode = testNode;
  debugStep = testStep;
}

}  // namespace Snippets::Tutorial
