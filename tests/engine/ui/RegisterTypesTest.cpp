#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RegisterTypes.h"

namespace {

// Lists the field names a component offers to content.
class FieldNames : public engine::PartialFieldVisitor {
 public:
  std::vector<std::string> names;
  using engine::PartialFieldVisitor::Value;
  void Value(std::string_view n, bool&) override { names.emplace_back(n); }
  void Value(std::string_view n, std::int32_t&) override { names.emplace_back(n); }
  void Value(std::string_view n, float&) override { names.emplace_back(n); }
  void Value(std::string_view n, std::string&) override { names.emplace_back(n); }
  void Value(std::string_view n, glm::vec2&) override { names.emplace_back(n); }
  void Value(std::string_view n, glm::vec4&) override { names.emplace_back(n); }
  void Enum(std::string_view n, const engine::EnumInfo&, std::int64_t&) override { names.emplace_back(n); }
};

TEST(UITypes, ContentNamesEveryWidgetAndItsFields) {
  engine::ui::RegisterTypes();
  const std::map<std::string, std::vector<std::string>> expected = {
      {"Canvas",
       {"renderMode", "referenceResolution", "matchWidthOrHeight", "sortingOrder", "worldSize",
        "faceCamera"}},
      {"CanvasGroup", {"alpha", "interactable", "blocksRaycasts"}},
      {"UIRect", {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"}},
      {"UIText", {"color", "raycastTarget", "text", "fontSize", "alignment", "bold"}},
      {"UIImage",
       {"color", "raycastTarget", "sprite", "material", "fillMethod", "fillOrigin", "fillAmount",
        "fillClockwise", "preserveAspect"}},
      {"UIButton", {"interactable", "pressedTint", "disabledTint"}},
      {"UISlider",
       {"interactable", "pressedTint", "disabledTint", "minValue", "maxValue", "value", "wholeNumbers",
        "direction", "backgroundColor", "fillColor", "handleColor", "showHandle"}},
  };
  engine::Engine engine;
  for (const auto& [type, fields] : expected) {
    const engine::ComponentType* t = engine::TypeRegistry::FindComponent(type);
    ASSERT_NE(t, nullptr) << type;
    auto& go = engine.scene().CreateGameObject(type);
    engine::Component& c = t->add(go);
    FieldNames names;
    c.VisitFields(names);
    EXPECT_EQ(names.names, fields) << type;
  }
}

}  // namespace
