#pragma once

// Names the camera-role classes for content: components "CameraSwitcherComponent" and
// "CameraVisibleObjectComponent", systems "CameraSwitcherSystem" and "CameraControllerSystem".
void RegisterCameraTypes();
