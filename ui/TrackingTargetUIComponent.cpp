#include "ui/TrackingTargetUIComponent.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/Mathf.h"

void TrackingTargetUIComponent::TrackingTarget(const glm::vec3& targetPosition) {
  const engine::Camera* camera = engine::Camera::Main(scene());
  if (!camera) return;
  const auto& screen = engine().Module<engine::Screen>();
  const float width = static_cast<float>(screen.width());
  const float height = static_cast<float>(screen.height());

  const glm::vec3 s = camera->WorldToScreenPoint(targetPosition);
  // On the camera's plane the projection says nothing about a direction.
  if (engine::Approximately(s.z, 0.0f)) return;

  const glm::vec3 centre(width * 0.5f, height * 0.5f, 0.0f);
  glm::vec3 v(s.x - centre.x, s.y - centre.y, 0.0f);
  if (s.z < 0.0f) {
    // Behind the camera the projection comes out mirrored through the centre.
    v = -v;
  } else if (s.x >= 0.0f && s.x <= width && s.y >= 0.0f && s.y <= height) {
    Show(false);
    transform().SetPosition({std::clamp(s.x, BORDER_MARGIN, width - BORDER_MARGIN),
                             std::clamp(s.y, BORDER_MARGIN, height - BORDER_MARGIN), 0.0f});
    return;
  }

  Show(true);
  // A target straight at the centre has no direction; the arrow keeps its heading then.
  if (engine::GameObject* arrow = _arrow.Get(); arrow && glm::dot(v, v) > 0.0f)
    arrow->transform().SetRotation(glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(v)));

  // Where the ray from the centre along v meets the border: the shorter of the two rays
  // that reach the left/right and the top/bottom edges.
  const glm::vec3 n = glm::dot(v, v) > 0.0f ? glm::normalize(v) : glm::vec3(0.0f);
  const float a = n.x == 0.0f ? 0.01f : n.x;
  const float b = n.y == 0.0f ? 0.01f : n.y;
  const glm::vec3 dir(a, b, n.z);
  const glm::vec3 p1 = dir * (centre.x / std::abs(a));
  const glm::vec3 p2 = dir * (centre.y / std::abs(b));
  const glm::vec3 p = glm::dot(p1, p1) < glm::dot(p2, p2) ? p1 : p2;
  transform().SetPosition({std::clamp(centre.x + p.x, BORDER_MARGIN, width - BORDER_MARGIN),
                           std::clamp(centre.y + p.y, BORDER_MARGIN, height - BORDER_MARGIN), 0.0f});
}

void TrackingTargetUIComponent::Show(bool visible) {
  if (engine::GameObject* tracking = _tracking.Get(); tracking && tracking->activeSelf() != visible)
    tracking->SetActive(visible);
}
