#pragma once

// Names the tutorial's classes for content: the components "TutorialSystem",
// "DataBaseTutorial" and "LookAtTargetComponent", the asset "TutorialNode", and the steps a
// node holds: "AttackEnemyStep", "SendToJailStep", "BuyRegionStep", "FinishWorkingDayStep",
// "UpgradeStep", "TestStep1", "TestStep2", "TestStep3".
void RegisterTutorialTypes();
