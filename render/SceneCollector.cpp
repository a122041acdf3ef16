#include "render/SceneCollector.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Renderer.h"
#include "engine/camera/Renderers.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/ParticleSystems.h"

namespace render {
namespace {

// Our meshes are authored at their natural sizes; renderers expect unit shapes that fill
// -0.5..0.5 on each axis.
glm::mat4 UnitFit(Primitive p) {
  switch (p) {
    case Primitive::Capsule:
    case Primitive::Cylinder:
      return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 0.5f, 1.0f));
    case Primitive::Plane:
      return glm::scale(glm::mat4(1.0f), glm::vec3(0.1f));
    default:
      return glm::mat4(1.0f);
  }
}

Primitive ToPrimitive(engine::PrimitiveMesh m) {
  switch (m) {
    case engine::PrimitiveMesh::Box:
      return Primitive::Box;
    case engine::PrimitiveMesh::Sphere:
      return Primitive::Sphere;
    case engine::PrimitiveMesh::Capsule:
      return Primitive::Capsule;
    case engine::PrimitiveMesh::Cylinder:
      return Primitive::Cylinder;
    case engine::PrimitiveMesh::Plane:
      return Primitive::Plane;
    case engine::PrimitiveMesh::Quad:
      return Primitive::Quad;
    case engine::PrimitiveMesh::Cone:
      return Primitive::Cone;
  }
  return Primitive::Box;
}

// A part of a character: an animator moves it from one of its ancestors.
bool IsCharacterPart(const engine::Renderer& r) {
  int depth = 0;
  for (const engine::Transform* t = &r.transform(); t && depth < 12; t = t->parent(), ++depth)
    if (t->gameObject().GetComponent<engine::Animator>()) return true;
  return false;
}

}  // namespace

bool CollectWorld(const engine::Engine& engine, float aspect, WorldDrawList& out) {
  out.Clear();
  const engine::Camera* cam = engine::Camera::Main(engine.scene());
  if (!cam) return false;
  out.view = cam->viewMatrix();
  out.projection = cam->projectionMatrix();
  (void)aspect;  // the camera takes its aspect from the Screen module the window keeps current
  out.cameraPosition = cam->transform().position();
  out.sky = glm::vec3(cam->backgroundColor);

  // Particles as small glowing spheres: bursts read as puffs and sparks at phone size.
  if (const auto* fx = engine.FindModule<engine::ParticleSystems>()) {
    for (const engine::ParticleSystem* ps : fx->all()) {
      for (const engine::Particle& p : ps->Particles()) {
        if (p.size <= 0.0f || p.color.a <= 0.01f) continue;
        const glm::mat4 m = glm::scale(glm::translate(glm::mat4(1.0f), p.position), glm::vec3(p.size));
        const glm::vec4 glow(static_cast<float>(Look::Glow), 0.0f, 0.0f, 0.0f);
        if (p.color.a < 0.999f) {
          out.translucent.push_back({m, p.color, glow});
          out.translucentKind.push_back(Primitive::Sphere);
        } else {
          out.byPrimitive[static_cast<std::size_t>(Primitive::Sphere)].push_back({m, p.color, glow});
        }
      }
    }
  }

  const auto* renderers = engine.FindModule<engine::Renderers>();
  if (!renderers) return true;
  for (const engine::Renderer* r : renderers->all()) {
    if (!r->IsActiveAndEnabled()) continue;
    const Primitive p = ToPrimitive(r->mesh);
    // Characters (whatever an animator moves) get their rim and outline; only small things
    // that cast a shadow can be one.
    const bool character = r->castShadow && IsCharacterPart(*r);
    const Instance inst{r->modelMatrix() * UnitFit(p), r->color,
                        glm::vec4(character ? static_cast<float>(Look::Character) : 0.0f, 0.0f, 0.0f, 0.0f)};
    if (r->color.a < 0.999f) {
      out.translucent.push_back(inst);
      out.translucentKind.push_back(p);
    } else {
      out.byPrimitive[static_cast<std::size_t>(p)].push_back(inst);
      if (character) out.outlined[static_cast<std::size_t>(p)].push_back(inst);
    }
    if (!r->castShadow) continue;
    // Soft blob under small things (characters, props); big blocks read fine without.
    const engine::Bounds b = r->bounds();
    const glm::vec3 ext = b.max - b.min;
    if (std::max(ext.x, ext.z) > 6.0f || b.min.y < -0.05f || b.min.y > 6.0f) continue;
    const float d = std::max(ext.x, ext.z) * 1.3f;
    const glm::vec3 c = (b.min + b.max) * 0.5f;
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(c.x, 0.03f, c.z));
    m = glm::scale(m, glm::vec3(d, 1.0f, d));
    out.shadows.push_back({m, glm::vec4(0.10f, 0.12f, 0.18f, 0.32f), {}});
  }
  return true;
}

}  // namespace render
