#pragma once
#include "tutorial/TutorialStep.h"

namespace Snippets::Tutorial {

// A step for trying out a node's set-up by hand: it does nothing but finish while its
// button is held. The primary pointer button (left mouse button or a finger).
class TestStep1 : public TutorialStep {
 public:
  void OnBegin() override {}
  void OnUpdate() override;
  void OnComplete() override {}
};

}  // namespace Snippets::Tutorial
