/*
 * Flattens one laid-out UI node into draw items that hold everything needed to paint it. Add first
 * works out what the node's widgets share (quad, scale, depth, focus and a tint made of button
 * state and group alpha), then copies that base for each live, enabled image, text or slider on
 * the object. Items are appended in component order, so the caller's node order decides what lies
 * on top.
 */
#include "engine/ui/UIDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISelectable.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"

namespace engine {

// Matching is exact, so a misspelt or differently cased name falls through to Rect.
UIShape UIDrawList::ShapeOf(std::string_view sprite) {
  if (sprite == "ring") return UIShape::Ring;
  if (sprite == "circle" || sprite == "dot") return UIShape::Circle;
  if (sprite == "coin") return UIShape::Coin;
  if (sprite == "arrow") return UIShape::Arrow;
  if (sprite == "lock") return UIShape::Lock;
  if (sprite == "rounded" || sprite == "panel" || sprite == "button") return UIShape::RoundedRect;
  if (sprite == "handcuffs") return UIShape::Handcuffs;
  if (sprite == "bolt") return UIShape::Bolt;
  if (sprite == "burst") return UIShape::Burst;
  if (sprite == "gear") return UIShape::Gear;
  if (sprite == "speaker") return UIShape::Speaker;
  if (sprite == "vibration") return UIShape::Vibration;
  if (sprite == "toggle_on") return UIShape::ToggleOn;
  if (sprite == "toggle_off") return UIShape::ToggleOff;
  return UIShape::Rect;
}

glm::vec4 UIDrawList::Grayscale(const glm::vec4& color) {
  // Dimmed as well as grey, so a greyed entry reads as "not now" next to bright ones.
  const float luma = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  // Pure red (1, 0, 0) has luma 0.3 and ends as 0.21 grey; white ends as 0.7.
  const float grey = luma * 0.7f;
  return {grey, grey, grey, color.a};
}

void UIDrawList::Add(const UINode& node, std::vector<UIDrawItem>& out) {
  if (!node.onScreen || node.alpha <= 0.0f) return;
  glm::vec4 tint(1.0f);
  bool focused = false;
  // Only the node's own object is asked, so a label on a child object does not take its button's
  // state tint here. Without an enabled selectable the tint stays white and changes nothing.
  if (const UISelectable* s = node.object->GetComponent<UISelectable>(); s && s->enabled()) {
    tint = s->StateTint(node.interactable);
    focused = s->IsFocused();
  }
  // Group alpha goes in once here and reaches every colour below through the tint.
  tint.a *= node.alpha;

  UIDrawItem base;
  base.object = node.object;
  base.worldSpace = node.canvas->IsWorldSpace();
  base.quad = node.quad;
  base.scale = node.scale;
  base.depth = node.depth;
  base.focused = focused;
  for (const auto& c : node.object->components()) {
    if (!c->IsAlive() || !c->enabled()) continue;
    if (const auto* image = dynamic_cast<const UIImage*>(c.get())) {
      UIDrawItem item = base;
      item.kind = UIDrawKind::Image;
      item.grayscale = image->material() == kGrayscaleMaterial;
      // Greying comes before the tint, so state colour and group alpha still multiply into the
      // result.
      item.color = (item.grayscale ? Grayscale(image->color()) : image->color()) * tint;
      item.shape = ShapeOf(image->sprite());
      item.fillMethod = image->fillMethod();
      item.fillOrigin = image->fillOrigin();
      // Without a fill method the stored fill amount is ignored and the shape is drawn whole.
      item.fillAmount = image->fillMethod() == FillMethod::None ? 1.0f : image->fillAmount();
      item.fillClockwise = image->fillClockwise();
      if (item.color.a > 0.0f) out.push_back(std::move(item));
    } else if (const auto* text = dynamic_cast<const UIText*>(c.get())) {
      UIDrawItem item = base;
      item.kind = UIDrawKind::Text;
      item.color = text->color() * tint;
      // Canvas units become pixels: size 40 at scale 0.5 is drawn 20 pixels high.
      item.fontSize = text->fontSize() * node.scale;
      item.alignment = text->alignment();
      item.bold = text->bold();
      if (item.color.a > 0.0f && item.fontSize > 0.0f && !text->text().empty()) {
        // The string is copied only once the text is known to be drawn.
        item.text = text->text();
        out.push_back(std::move(item));
      }
    } else if (const auto* slider = dynamic_cast<const UISlider*>(c.get())) {
      UIDrawItem item = base;
      item.kind = UIDrawKind::Slider;
      item.color = tint;
      item.trackColor = slider->backgroundColor * tint;
      item.fillColor = slider->fillColor * tint;
      item.handleColor = slider->handleColor * tint;
      item.value = std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
      item.showHandle = slider->showHandle;
      out.push_back(std::move(item));
    }
  }
}

}  // namespace engine
