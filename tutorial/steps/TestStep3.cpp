/*
 * Polls the input module on each tick and completes while space is down; without a runner or input
 * module it keeps waiting.
 */
#include "tutorial/steps/TestStep3.h"

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "tutorial/TutorialSystem.h"

namespace Snippets::Tutorial {

void TestStep3::OnUpdate() {
  const TutorialSystem* runner = System();
  const auto* input = runner ? runner->engine().FindModule<engine::InputModule>() : nullptr;
  if (input && input->buttons().space) Complete();
}

}  // namespace Snippets::Tutorial
