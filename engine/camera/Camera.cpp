/*
 * Registers cameras with the Cameras module and converts points between world, view, viewport and
 * screen space. Outward, a point goes through the view matrix, the lens scaling and the pixel
 * size; on the way back ViewportToView undoes the lens, then the transform's rotation and position
 * are applied. Lens fields and screen size are read on each call and nothing is cached, so changes
 * take effect at once.
 */
#include "engine/camera/Camera.h"

#include <utility>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Cameras.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
// Points on the camera's own plane have no screen position; keep the divide finite.
constexpr float kMinDepth = 1e-6f;
}  // namespace

void Camera::OnEnable() {
  engine().Module<Cameras>().Add(*this);
}

void Camera::OnDisable() {
  // Looks the module up and accepts null, since without a Cameras module there is no list to
  // leave.
  if (Cameras* cams = engine().FindModule<Cameras>()) cams->Remove(*this);
}

Camera* Camera::Main(Scene& scene) {
  Cameras* cams = scene.engine().FindModule<Cameras>();
  return cams ? cams->Main() : nullptr;
}

const Camera* Camera::Main(const Scene& scene) {
  const Cameras* cams = std::as_const(scene.engine()).FindModule<Cameras>();
  return cams ? cams->Main() : nullptr;
}

int Camera::pixelWidth() const {
  return engine().Module<Screen>().width();
}
int Camera::pixelHeight() const {
  return engine().Module<Screen>().height();
}
float Camera::aspect() const {
  return engine().Module<Screen>().aspect();
}

float Camera::TanHalfFov() const {
  // Half the visible height at depth 1: about 0.577 for 60 degrees.
  return std::tan(glm::radians(fieldOfView) * 0.5f);
}

glm::mat4 Camera::viewMatrix() const {
  // The conjugate of a unit quaternion is its inverse. The world is first moved so the camera sits
  // at the origin, then turned; swapping the two would rotate the offset wrongly.
  const glm::mat4 rot = glm::mat4_cast(glm::conjugate(transform().rotation()));
  return rot * glm::translate(glm::mat4(1.0f), -transform().position());
}

glm::mat4 Camera::projectionMatrix() const {
  const float a = aspect();
  if (orthographic) {
    return glm::orthoLH_NO(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                           nearClip, farClip);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), a, nearClip, farClip);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec3 v = glm::vec3(viewMatrix() * glm::vec4(world, 1.0f));
  const float a = aspect();
  glm::vec2 ndc;
  if (orthographic) {
    ndc = {v.x / (orthographicSize * a), v.y / orthographicSize};
  } else {
    float w = v.z;
    // Keeps the sign, so a point just behind the camera still comes out mirrored. The returned z
    // remains the unclamped depth.
    if (std::abs(w) < kMinDepth) w = w < 0.0f ? -kMinDepth : kMinDepth;
    const float t = TanHalfFov();
    ndc = {v.x / (w * t * a), v.y / (w * t)};
  }
  // Maps -1..1 to 0..1. The z is view depth, not clip depth, which is what ViewportToView needs to
  // reverse this.
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, v.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 vp = WorldToViewportPoint(world);
  return {vp.x * static_cast<float>(pixelWidth()), vp.y * static_cast<float>(pixelHeight()), vp.z};
}

// With orthographicSize 5 and aspect 2, a viewport x of 0.75 becomes 0.5 and then 5 units to the
// right. In perspective the offset also scales with depth, so at depth 0 each point falls on the
// camera itself.
glm::vec3 Camera::ViewportToView(const glm::vec3& viewport) const {
  const glm::vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
  const float a = aspect();
  if (orthographic) return {ndc.x * orthographicSize * a, ndc.y * orthographicSize, viewport.z};
  const float t = TanHalfFov();
  return {ndc.x * viewport.z * t * a, ndc.y * viewport.z * t, viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  return transform().position() + transform().rotation() * ViewportToView(viewport);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(
      {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z});
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec3 viewport(screen.x / static_cast<float>(pixelWidth()),
                           screen.y / static_cast<float>(pixelHeight()), nearClip);
  const glm::quat rot = transform().rotation();
  const glm::vec3 onNear = ViewportToView(viewport);
  Ray ray;
  ray.origin = transform().position() + rot * onNear;
  // Orthographic rays run parallel along the camera's forward axis; perspective rays fan out from
  // its position. In perspective nearClip must be above zero, or onNear is a zero vector with no
  // direction to normalize.
  ray.direction = orthographic ? rot * glm::vec3(0, 0, 1) : glm::normalize(rot * onNear);
  return ray;
}

}  // namespace engine
