#pragma once

// The police station's content names.
void RegisterStationTypes();
