#pragma once

// Names the HUD's classes for content: the screens "GameUI" and "FinishUI", the components
// "ProgressBarUIComponent", "TimerUIBehaviour", "TrackingTargetUIComponent" and
// "CrimeRateUIComponent", the upgrade panel's entries "UpgradeUIComponent" and
// "StackUIUpgrade", and the systems "UIElementSystem" and "ResultSystem".
void RegisterUiTypes();
