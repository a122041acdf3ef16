#pragma once

// Names the city's classes for content: component "TriggerZoneComponent".
void RegisterCityTypes();
