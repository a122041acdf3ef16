/*
 * Gathers the registration calls of the engine and of the game's folders behind one function,
 * which CreateEngine runs before it constructs an engine.
 */
#include "app/GameTypes.h"

#include "cameras/RegisterCameraTypes.h"
#include "city/RegisterCityTypes.h"
#include "criminals/RegisterCriminalsTypes.h"
#include "engine/anim/RegisterTypes.h"
#include "engine/camera/RegisterTypes.h"
#include "engine/fx/RegisterTypes.h"
#include "engine/input/RegisterTypes.h"
#include "engine/nav/RegisterTypes.h"
#include "engine/physics/RegisterTypes.h"
#include "engine/ui/RegisterTypes.h"
#include "events/RegisterEventsTypes.h"
#include "framework/RegisterTypes.h"
#include "fsm/RegisterFsmTypes.h"
#include "player/RegisterPlayerTypes.h"
#include "services/RegisterServicesTypes.h"
#include "station/RegisterStationTypes.h"
#include "tutorial/RegisterTutorialTypes.h"
#include "ui/RegisterUiTypes.h"

namespace patrol {

// A new folder whose classes content can name needs its header included above and its call added
// here; until then those classes stay unregistered. The engine's own types go first, then the
// framework's, then those of the game.
void RegisterGameTypes() {
  engine::physics::RegisterTypes();
  engine::camera::RegisterTypes();
  engine::anim::RegisterTypes();
  engine::fx::RegisterTypes();
  engine::nav::RegisterTypes();
  engine::ui::RegisterTypes();
  engine::input::RegisterTypes();
  Morvane::RegisterTypes();
  RegisterFsmTypes();
  RegisterServicesTypes();
  RegisterUiTypes();
  RegisterPlayerTypes();
  RegisterCameraTypes();
  RegisterCriminalsTypes();
  RegisterCityTypes();
  RegisterStationTypes();
  RegisterEventsTypes();
  RegisterTutorialTypes();
}

}  // namespace patrol
