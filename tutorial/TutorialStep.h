#pragma once
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

namespace Snippets::Tutorial {

class TutorialSystem;

// One step of a tutorial node. Steps are written into their node's asset as objects of the
// concrete step classes; the same step object is begun each time its node is played. A step
// completes itself when its goal is reached.
class TutorialStep : public engine::Record {
 public:
  // Raised by Complete(); the runner listens to it.
  engine::Event<> CompleteEvent;

  // Per-frame work while the step is current.
  virtual void OnUpdate() = 0;
  virtual void OnBegin() = 0;
  virtual void OnComplete() = 0;
  // Remembers the runner, logs, then OnBegin().
  virtual void Begin(TutorialSystem& runner);
  // Logs, OnComplete(), then raises CompleteEvent.
  virtual void Complete();

  // "Tutorial step <class> begins" or "... completed", in the game's log.
  void Log(bool begins) const;

  TutorialSystem* System() const;

 protected:
  // The runner, once begun; it goes with its scene.
  engine::Handle<TutorialSystem> system;
};

}  // namespace Snippets::Tutorial
