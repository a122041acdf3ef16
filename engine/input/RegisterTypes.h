#pragma once

namespace engine::input {

// Names the input components content may use ("JoystickSettings").
void RegisterTypes();

}  // namespace engine::input
