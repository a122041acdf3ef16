#pragma once

// Names the HUD's classes for content: the screens "GameUI" and "FinishUI", the components
// "ProgressBarUIComponent", "TimerUIBehaviour", "TrackingTargetUIComponent" and
// "CrimeRateUIComponent", and the systems "UIElementSystem" and "ResultSystem".
void RegisterUiTypes();
