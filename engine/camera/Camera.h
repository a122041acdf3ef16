#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/camera/Frustum.h"
#include "engine/camera/Ray.h"
#include "engine/core/Component.h"

namespace engine {

class Scene;

// A render camera on its object's transform.
//
// Conventions, for the renderer and everybody projecting points:
// - The world is left-handed: +x east/right, +y up, +z north/forward, the same frame
//   Transform::LookAt uses (glm::quatLookAtLH). A camera looks along its transform's +z.
// - View space is left-handed too: +x right, +y up, +z forward (depth grows away from the
//   camera). The view matrix ignores the transform's scale.
// - The projection is glm::perspectiveLH_NO / glm::orthoLH_NO: clip depth -1 (near) to 1
//   (far), OpenGL's default depth range, so viewProjection() goes to a GL shader as it is.
//   A triangle that reads counter-clockwise on screen keeps GL's default front face; its
//   outward normal in this frame is cross(c - a, b - a).
// - Screen points are pixels with (0, 0) at the bottom-left corner, the screen size from
//   the Screen module; viewport points are the same divided by width and height.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the visible height, world units
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  float depth = 0.0f;  // drawing order among cameras: lower draws first
  bool isMain = false;
  glm::vec4 backgroundColor{0.53f, 0.74f, 0.92f, 1.0f};
  ENGINE_FIELDS(Component, fieldOfView, orthographic, orthographicSize, nearClip, farClip, depth, isMain,
                backgroundColor)

  void OnEnable() override;
  void OnDisable() override;

  // The first enabled camera on an active object marked isMain (in the order they were
  // switched on), or null.
  static Camera* Main(Scene& scene);
  static const Camera* Main(const Scene& scene);

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;
  glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }
  Frustum frustum() const { return Frustum(viewProjectionMatrix()); }

  // (x px, y px from the bottom, z = depth in world units in front of the camera). Points
  // behind the camera come out mirrored through the screen centre with a negative z.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  // The inverse: z is the depth in front of the camera at which the point lies.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  // From the near plane through the pixel (x, y).
  Ray ScreenPointToRay(const glm::vec2& screen) const;

 private:
  // Viewport (0..1) and depth to a point in view space.
  glm::vec3 ViewportToView(const glm::vec3& viewport) const;
  float TanHalfFov() const;
};

}  // namespace engine
