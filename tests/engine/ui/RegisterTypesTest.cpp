/*
 * Registers the UI components, then finds each expected one by name, adds it to an object and
 * compares the field names it reports with a fixed list. A field that is renamed, added, dropped
 * or moved makes the comparison fail, because the order counts too.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RegisterTypes.h"
#include "support/FieldNames.h"

namespace {

TEST(UITypes, ContentNamesEveryWidgetAndItsFields) {
  // Registration has to come first, since the lookups below go by name.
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
      {"UIButton", {"interactable", "navigation", "pressedTint", "disabledTint"}},
      {"UISlider",
       {"interactable", "navigation", "pressedTint", "disabledTint", "minValue", "maxValue", "value",
        "wholeNumbers", "direction", "backgroundColor", "fillColor", "handleColor", "showHandle"}},
  };
  engine::Engine engine;
  for (const auto& [type, fields] : expected) {
    const engine::ComponentType* t = engine::TypeRegistry::FindComponent(type);
    // Stops the test on a missing type, because the pointer is used two lines down.
    ASSERT_NE(t, nullptr) << type;
    auto& go = engine.scene().CreateGameObject(type);
    EXPECT_EQ(support::FieldNames::Of(t->add(go)), fields) << type;
  }
}

}  // namespace
