#pragma once

// Names the game scene's screens for content: components "GameUI" and "FinishUI".
void RegisterUiTypes();
