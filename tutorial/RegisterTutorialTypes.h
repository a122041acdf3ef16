#pragma once

// Names the tutorial's classes for content: the components "TutorialSystem",
// "DataBaseTutorial" and "LookAtTargetComponent", and the asset "TutorialNode".
void RegisterTutorialTypes();
