#pragma once
#include <glm/vec3.hpp>

namespace autopilottest {

// Where the hand-made sights of the brain's tests put the station and the two pads.
constexpr glm::vec3 kStation{0.0f, 0.0f, -5.0f};
constexpr glm::vec3 kEndOfDay{-12.0f, 0.0f, -3.0f};
constexpr glm::vec3 kUpgradePad{12.0f, 0.0f, -3.0f};

}  // namespace autopilottest
