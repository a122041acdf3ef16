#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "tutorial/TutorialDataController.h"
#include "tutorial/TutorialNode.h"
#include "tutorial/TutorialStep.h"

namespace Snippets::Tutorial {

// Plays the tutorial: the first node not yet finished, step after step, each ticked every
// frame until it completes itself; a finished node is stored, and the next one begins. Once
// every node is finished it never runs again.
class TutorialSystem : public engine::Component {
 public:
  // Raised after a step has begun, and after one has been left.
  engine::Event<TutorialStep*> OnStepBegin;
  engine::Event<TutorialStep*> OnStepComplete;

  // Once per scene, when the officer has been put in it (SpawnPlayerSystem).
  void Begin();
  // True when every node is stored as finished; then it says so and hides the arrow.
  bool IsTutorialCompleted();

  void Update() override;
  // A scene that goes mid-step leaves the node's step (which outlives it) unheard.
  void OnDestroy() override;

  void TestStep(TutorialNode* node, TutorialStep* step);
  void TestStep() {}
  void VerifyNodes() {}

  const std::vector<TutorialNode*>& Nodes() const { return nodes; }
  TutorialNode* Node() const { return node; }
  std::int32_t StepIndex() const { return stepIndex; }
  // The step being played, or none.
  TutorialStep* CurrentStep() const;
  bool ShouldUpdate() const { return shouldUpdate; }
  TutorialDataController* DataController() const { return dataController.get(); }

  void VisitFields(engine::FieldVisitor& visitor) override {
    engine::Component::VisitFields(visitor);
    engine::Visit(visitor, "nodes", nodes);
  }

 private:
  void SelectNode();
  void BeginStep();
  void CompleteStepAndContinue();
  void CompleteStep();
  void ExitStep();

  std::vector<TutorialNode*> nodes;
  TutorialNode* node = nullptr;
  std::int32_t stepIndex = 0;
  TutorialNode* debugNode = nullptr;
  TutorialStep* debugStep = nullptr;
  std::unique_ptr<TutorialDataController> dataController;
  bool shouldUpdate = false;
  TutorialStep* listened_ = nullptr;  // the step whose CompleteEvent is heard
};

}  // namespace Snippets::Tutorial
