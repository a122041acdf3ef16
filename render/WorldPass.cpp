/*
 * Draws one frame of the world from a WorldDrawList in a fixed order: opaque instances, character
 * outlines, shadow discs, then translucent instances. The first two write the depth that the
 * blended ones are tested against but do not change. All three programs read the same instance
 * inputs, so one set of meshes serves them, and a style number in each instance selects rim or
 * glow inside the lit shader.
 */
#include "render/WorldPass.h"

#include <epoxy/gl.h>

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace render {
namespace {

// Vertex inputs shared by both programs: the mesh, then the per-instance model matrix and colour.
#define PATROL_INSTANCE_INPUTS              \
  "#version 330 core\n"                     \
  "layout(location = 0) in vec3 aPos;\n"    \
  "layout(location = 1) in vec3 aNormal;\n" \
  "layout(location = 2) in vec4 aModel0;\n" \
  "layout(location = 3) in vec4 aModel1;\n" \
  "layout(location = 4) in vec4 aModel2;\n" \
  "layout(location = 5) in vec4 aModel3;\n" \
  "layout(location = 6) in vec4 aColor;\n"  \
  "layout(location = 7) in vec4 aStyle;\n"  \
  "uniform mat4 uViewProj;\n"

// Normals take the inverse transpose because instances may be scaled unevenly: with scale (1, 0.5,
// 1) the normal (1, 1, 0) must become (1, 2, 0) before normalizing, where the plain matrix would
// tilt it the wrong way.
const char* kLitVertex = PATROL_INSTANCE_INPUTS R"(
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out float vStyle;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = normalize(mat3(transpose(inverse(model))) * aNormal);
  vColor = aColor;
  vStyle = aStyle.x;
  gl_Position = uViewProj * world;
}
)";

// vStyle is split at 0.5 and 1.5: 0 is plainly lit, 1 adds the rim, 2 replaces the lighting with
// glow. A face pointing straight up gets about 0.52 + 0.87 * 0.56 = 1.01 of its red. Fog starts 60
// units from the camera, is 0.5 at 130 and stays at 0.55 from 137 on, so distant things never fade
// out fully.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in float vStyle;
uniform vec3 uSunDir;
uniform vec3 uCamera;
uniform vec3 uSky;
out vec4 oColor;
void main() {
  // Closed meshes show only outward faces; their normals are right as they come.
  vec3 n = normalize(vNormal);
  float sun = max(dot(n, -uSunDir), 0.0);
  float hemi = 0.5 + 0.5 * n.y;
  // Sunlit tops come out at about their own colour, faces turned from the sun clearly darker.
  vec3 ambient = mix(vec3(0.34, 0.33, 0.34), vec3(0.52, 0.55, 0.60), hemi);
  vec3 lit = vColor.rgb * (ambient + vec3(1.0, 0.96, 0.88) * sun * 0.56);
  vec3 toEye = normalize(uCamera - vWorld);
  // Characters: a cool rim where their surface turns away from the eye.
  float character = step(0.5, vStyle) * (1.0 - step(1.5, vStyle));
  float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 2.2) * character;
  lit += vec3(0.55, 0.65, 0.85) * rim * 0.6;
  // Glows are their own colour, a touch brighter in the middle.
  float glow = step(1.5, vStyle);
  lit = mix(lit, vColor.rgb * (0.9 + 0.25 * clamp(dot(n, toEye), 0.0, 1.0)), glow);
  float dist = length(vWorld - uCamera);
  float fog = clamp((dist - 60.0) / 140.0, 0.0, 0.55);
  oColor = vec4(mix(lit, uSky, fog), vColor.a);
}
)";

// The characters' outline: their surfaces pushed out along the normals by a few pixels on
// screen, keeping only the parts that face away, which peek out round the silhouette.
const char* kOutlineVertex = PATROL_INSTANCE_INPUTS R"(
uniform vec2 uViewport;
uniform float uPixels;
out vec3 vNormal;
out vec3 vWorld;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPos, 1.0);
  vec3 n = normalize(mat3(transpose(inverse(model))) * aNormal);
  vec4 clip = uViewProj * world;
  vec4 clipN = uViewProj * vec4(n, 0.0);
  vec2 dir = length(clipN.xy) > 1e-5 ? normalize(clipN.xy) : vec2(0.0);
  clip.xy += dir * uPixels * 2.0 / uViewport * clip.w;
  vNormal = n;
  vWorld = world.xyz;
  gl_Position = clip;
}
)";

// vWorld is the position before the push outward, so the facing test judges the real surface. The
// discard does the work of front-face culling, which Draw leaves off; without it the dark shell
// would cover the character.
const char* kOutlineFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec3 uCamera;
out vec4 oColor;
void main() {
  if (dot(normalize(vNormal), uCamera - vWorld) > 0.0) discard;
  oColor = vec4(0.07, 0.08, 0.13, 1.0);
}
)";

// Shadow discs: darkest in the middle, fading to nothing at the rim.
const char* kShadowVertex = PATROL_INSTANCE_INPUTS R"(
out vec2 vLocal;
out vec4 vColor;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vLocal = aPos.xz * 2.0;
  vColor = aColor;
  gl_Position = uViewProj * model * vec4(aPos, 1.0);
}
)";

// r is twice the distance from the mesh's centre: alpha is full up to r = 0.35, half at 0.675 and
// zero from 1, which is 0.5 units out.
const char* kShadowFragment = R"(#version 330 core
in vec2 vLocal;
in vec4 vColor;
out vec4 oColor;
void main() {
  float r = length(vLocal);
  float a = vColor.a * (1.0 - smoothstep(0.35, 1.0, r));
  oColor = vec4(vColor.rgb, a);
}
)";

}  // namespace

// Empties the instance lists but leaves the camera and sky values alone. translucent and
// translucentKind run in parallel, so they must be cleared together.
void WorldDrawList::Clear() {
  for (auto& v : byPrimitive) v.clear();
  for (auto& v : outlined) v.clear();
  shadows.clear();
  translucent.clear();
  translucentKind.clear();
}

// Compiles all three programs up front, so a GL context must be current and a broken shader throws
// here instead of in Draw.
WorldPass::WorldPass()
    : lit_(std::make_unique<ShaderProgram>(kLitVertex, kLitFragment, "lit")),
      shadow_(std::make_unique<ShaderProgram>(kShadowVertex, kShadowFragment, "shadow")),
      outline_(std::make_unique<ShaderProgram>(kOutlineVertex, kOutlineFragment, "outline")) {}

void WorldPass::Draw(const WorldDrawList& list, int width, int height) {
  const glm::mat4 viewProj = list.projection * list.view;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);  // primitives are drawn from both sides; no winding worries
  glDisable(GL_BLEND);

  // Uniform values stay with their program, so the ones set here also serve the translucent draw
  // at the end, which only binds lit_ again.
  lit_->Use();
  lit_->Set("uViewProj", viewProj);
  // This is the way the light travels, and the shader negates it. It must be unit long or the sun
  // term would scale with its length.
  lit_->Set("uSunDir", glm::normalize(glm::vec3(-0.35f, -1.0f, 0.45f)));
  lit_->Set("uCamera", list.cameraPosition);
  lit_->Set("uSky", list.sky);
  for (std::size_t p = 0; p < list.byPrimitive.size(); ++p)
    meshes_.Draw(static_cast<Primitive>(p), list.byPrimitive[p]);

  // Runs after the opaque draw because it relies on that depth: the far-side faces lose to the
  // nearer front of the same mesh and show only past its edge.
  outline_->Use();
  outline_->Set("uViewProj", viewProj);
  outline_->Set("uCamera", list.cameraPosition);
  // Clip space is 2 wide after the divide by w, so 2 pixels on a 400 px window are 2 * 2 / 400 =
  // 0.01. The shader multiplies by w beforehand, which keeps the outline equally wide at any
  // distance.
  outline_->Set("uViewport", glm::vec2(static_cast<float>(width), static_cast<float>(height)));
  // About two pixels on a phone-sized window, a little more on a big one.
  outline_->Set("uPixels", std::max(1.5f, static_cast<float>(std::min(width, height)) / 300.0f));
  for (std::size_t p = 0; p < list.outlined.size(); ++p)
    meshes_.Draw(static_cast<Primitive>(p), list.outlined[p]);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // With depth writes off, overlapping discs and puffs blend instead of cutting pieces out of one
  // another.
  glDepthMask(GL_FALSE);
  // Shadows sit a hair above the ground and never hide behind it.
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative values pull the discs' depth towards the eye; positive ones would push them into the
  // ground.
  glPolygonOffset(-1.0f, -1.0f);
  shadow_->Use();
  shadow_->Set("uViewProj", viewProj);
  meshes_.Draw(Primitive::Disc, list.shadows);
  glDisable(GL_POLYGON_OFFSET_FILL);

  // Translucent things (rings, puffs) batched per shape; at this size their order barely shows.
  lit_->Use();
  std::array<std::vector<Instance>, static_cast<std::size_t>(Primitive::Count)> batches;
  // Entry i of both lists describes one instance. Sphere, quad, sphere becomes a batch of two
  // spheres and a batch of one quad, drawn in enum order.
  for (std::size_t i = 0; i < list.translucent.size(); ++i)
    batches[static_cast<std::size_t>(list.translucentKind[i])].push_back(list.translucent[i]);
  for (std::size_t p = 0; p < batches.size(); ++p) meshes_.Draw(static_cast<Primitive>(p), batches[p]);
  // glClear obeys the depth mask too, so leaving it off would keep this frame's depth in the next
  // one.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace render
