#pragma once

// The city's content names: regions, their spawn points and flight-point areas, trigger zones.
void RegisterCityTypes();
