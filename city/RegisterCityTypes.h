#pragma once

// The city's content names: trigger zones, regions, their spawn points and flight-point
// areas, purchase zones, the money system, the upgrade system and the three upgrade kinds.
void RegisterCityTypes();
