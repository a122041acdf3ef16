/*
 * Registers FSMSystem under its own class name through Morvane::RegisterSystem.
 */
#include "fsm/RegisterFsmTypes.h"

#include "framework/states/SystemHooks.h"
#include "fsm/FSMSystem.h"

void RegisterFsmTypes() {
  Morvane::RegisterSystem<FSMSystem>("FSMSystem");
}
