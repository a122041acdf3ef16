#include "render/WorldPass.h"

#include <epoxy/gl.h>

#include <glm/geometric.hpp>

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
  "uniform mat4 uViewProj;\n"

const char* kLitVertex = PATROL_INSTANCE_INPUTS R"(
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = normalize(mat3(transpose(inverse(model))) * aNormal);
  vColor = aColor;
  gl_Position = uViewProj * world;
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
uniform vec3 uSunDir;
uniform vec3 uCamera;
uniform vec3 uSky;
out vec4 oColor;
void main() {
  // Closed meshes show only outward faces; their normals are right as they come.
  vec3 n = normalize(vNormal);
  float sun = max(dot(n, -uSunDir), 0.0);
  float hemi = 0.5 + 0.5 * n.y;
  vec3 ambient = mix(vec3(0.42, 0.40, 0.38), vec3(0.62, 0.66, 0.72), hemi);
  vec3 lit = vColor.rgb * (ambient + vec3(1.0, 0.96, 0.88) * sun * 0.62);
  float dist = length(vWorld - uCamera);
  float fog = clamp((dist - 60.0) / 140.0, 0.0, 0.55);
  oColor = vec4(mix(lit, uSky, fog), vColor.a);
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

void WorldDrawList::Clear() {
  for (auto& v : byPrimitive) v.clear();
  shadows.clear();
  translucent.clear();
  translucentKind.clear();
}

WorldPass::WorldPass()
    : lit_(std::make_unique<ShaderProgram>(kLitVertex, kLitFragment, "lit")),
      shadow_(std::make_unique<ShaderProgram>(kShadowVertex, kShadowFragment, "shadow")) {}

void WorldPass::Draw(const WorldDrawList& list) {
  const glm::mat4 viewProj = list.projection * list.view;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);  // primitives are drawn from both sides; no winding worries
  glDisable(GL_BLEND);

  lit_->Use();
  lit_->Set("uViewProj", viewProj);
  lit_->Set("uSunDir", glm::normalize(glm::vec3(-0.35f, -1.0f, 0.45f)));
  lit_->Set("uCamera", list.cameraPosition);
  lit_->Set("uSky", list.sky);
  for (std::size_t p = 0; p < list.byPrimitive.size(); ++p)
    meshes_.Draw(static_cast<Primitive>(p), list.byPrimitive[p]);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // Shadows sit a hair above the ground and never hide behind it.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -1.0f);
  shadow_->Use();
  shadow_->Set("uViewProj", viewProj);
  meshes_.Draw(Primitive::Disc, list.shadows);
  glDisable(GL_POLYGON_OFFSET_FILL);

  // Translucent things (rings, puffs) batched per shape; at this size their order barely shows.
  lit_->Use();
  std::array<std::vector<Instance>, static_cast<std::size_t>(Primitive::Count)> batches;
  for (std::size_t i = 0; i < list.translucent.size(); ++i)
    batches[static_cast<std::size_t>(list.translucentKind[i])].push_back(list.translucent[i]);
  for (std::size_t p = 0; p < batches.size(); ++p) meshes_.Draw(static_cast<Primitive>(p), batches[p]);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace render
