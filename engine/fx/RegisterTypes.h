#pragma once

namespace engine::fx {

// Names the effect components for content: "ParticleSystem".
void RegisterTypes();

}  // namespace engine::fx
