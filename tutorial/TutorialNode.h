#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "tutorial/TutorialStep.h"

namespace Snippets::Tutorial {

// A designer's tutorial node: its steps in the order they are played, written inline in the
// asset as objects of the concrete step classes. The asset's own name is its key in the
// progress store.
class TutorialNode : public engine::Asset {
 public:
  // The steps are shared, not copied, by a run-time copy of the node: a step is one object
  // however the node is reached.
  const std::vector<std::shared_ptr<TutorialStep>>& Steps() const { return steps; }
  const std::string& Key() const { return GetName(); }

  void VisitFields(engine::FieldVisitor& visitor) override {
    engine::Asset::VisitFields(visitor);
    engine::Visit(visitor, "steps", steps);
  }

 private:
  std::vector<std::shared_ptr<TutorialStep>> steps;
};

}  // namespace Snippets::Tutorial
