#pragma once

// The city's content names: trigger zones, regions, their spawn points and flight-point
// areas, purchase zones, the money and experience systems, the working day with its
// end-of-day pad, and the upgrade system with the three upgrade kinds.
void RegisterCityTypes();
