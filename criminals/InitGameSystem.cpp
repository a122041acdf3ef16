#include "criminals/InitGameSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "services/BrellowHelper.h"

void InitGameSystem::OnInit() {
  game->Joystick = &engine().Module<engine::InputModule>().joystick();
  // The flag is set during every start after this one has run, so only a record that has
  // never been through a start sends this.
  if (!player->IsFirstOpenGame) BrellowHelper::Instance(engine()).CustomEvent("first_game_launch");
}
