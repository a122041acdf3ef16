/*
 * Shared start and finish of tutorial steps: Begin stores the runner and starts the step, Complete
 * closes it and signals the runner.
 */
#include "tutorial/TutorialStep.h"

#include <string>

#include "engine/log/Log.h"
#include "framework/utils/TypeName.h"
#include "tutorial/TutorialSystem.h"

namespace Snippets::Tutorial {

void TutorialStep::Begin(TutorialSystem& runner) {
  // Set before OnBegin, so System() already answers there.
  system = &runner;
  Log(true);
  OnBegin();
}

void TutorialStep::Complete() {
  Log(false);
  OnComplete();
  // Raised last, because the runner's handler moves on to the next step.
  CompleteEvent.Raise();
}

void TutorialStep::Log(bool begins) const {
  // The class's own name, as content names it, without the namespace.
  const std::string* tag = engine::RecordTypes::TagOf(typeid(*this));
  std::string name = tag ? *tag : Morvane::TypeName(typeid(*this));
  if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  engine::log::Info("Tutorial step " + name + " " + (begins ? "begins" : "completed"));
}

TutorialSystem* TutorialStep::System() const {
  return system.Get();
}

}  // namespace Snippets::Tutorial
