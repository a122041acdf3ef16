#pragma once
#include "framework/states/GameSystem.h"

namespace Morvane {

// A system that drives one screen; the injection hands it the scene's screen of class T.
template <class T>
class GameSystemWithScreen : public GameSystem {
 public:
  ENGINE_FIELDS(GameSystem, screen)

 protected:
  T* screen = nullptr;
};

}  // namespace Morvane
