#include "engine/ui/UIRoot.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISelectable.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITree.h"

namespace engine {
namespace {

void AddItems(const UINode& node, std::vector<UIDrawItem>& out) {
  if (!node.onScreen || node.alpha <= 0.0f) return;
  glm::vec4 tint(1.0f);
  if (const UISelectable* s = node.object->GetComponent<UISelectable>(); s && s->enabled())
    tint = s->StateTint(node.interactable);
  tint.a *= node.alpha;

  UIDrawItem base;
  base.object = node.object;
  base.canvas = node.canvas;
  base.worldSpace = node.canvas->IsWorldSpace();
  base.quad = node.quad;
  base.scale = node.scale;
  base.depth = node.depth;
  for (const auto& c : node.object->components()) {
    if (!c->IsAlive() || !c->enabled()) continue;
    if (const auto* image = dynamic_cast<const UIImage*>(c.get())) {
      UIDrawItem item = base;
      item.kind = UIDrawKind::Image;
      item.image = image;
      item.color = image->color() * tint;
      if (item.color.a > 0.0f) out.push_back(item);
    } else if (const auto* text = dynamic_cast<const UIText*>(c.get())) {
      UIDrawItem item = base;
      item.kind = UIDrawKind::Text;
      item.text = text;
      item.color = text->color() * tint;
      item.fontSize = text->fontSize() * node.scale;
      if (item.color.a > 0.0f && !text->text().empty()) out.push_back(item);
    } else if (const auto* slider = dynamic_cast<const UISlider*>(c.get())) {
      UIDrawItem item = base;
      item.kind = UIDrawKind::Slider;
      item.slider = slider;
      item.color = tint;
      out.push_back(item);
    }
  }
}

}  // namespace

std::vector<UIDrawItem> UIRoot::CollectDrawList(Scene& scene) {
  const glm::vec2 size = UITree::ScreenSize(scene.engine());
  return CollectDrawList(scene, static_cast<int>(size.x), static_cast<int>(size.y));
}

std::vector<UIDrawItem> UIRoot::CollectDrawList(Scene& scene, int screenWidth, int screenHeight) {
  std::vector<UIDrawItem> out;
  const glm::vec2 screen(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
  UITree::Walk(scene.engine(), screen, Camera::Main(scene),
               [&out](const UINode& node) { AddItems(node, out); });
  return out;
}

}  // namespace engine
