#pragma once

// The criminals' content names: their machine and states, hit points, factory, districts
// and systems.
void RegisterCriminalsTypes();
