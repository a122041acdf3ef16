#pragma once

// The city's content names: trigger zones, regions, their spawn points and flight-point
// areas, purchase zones, and the money system.
void RegisterCityTypes();
