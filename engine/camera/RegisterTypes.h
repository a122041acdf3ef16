#pragma once

namespace engine::camera {

// Names the camera components for content: "Camera", "Renderer", "VirtualCamera",
// "CameraBrain".
void RegisterTypes();

}  // namespace engine::camera
