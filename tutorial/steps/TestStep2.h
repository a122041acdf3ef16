#pragma once
#include "tutorial/TutorialStep.h"

namespace Snippets::Tutorial {

// A step for trying out a node's set-up by hand: it does nothing but finish while its
// button is held. The secondary pointer button.
class TestStep2 : public TutorialStep {
 public:
  void OnBegin() override {}
  void OnUpdate() override;
  void OnComplete() override {}
};

}  // namespace Snippets::Tutorial
