/*
 * Enters the UI component classes in the type registry, each under a string equal to its class
 * name.
 */
#include "engine/ui/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"

namespace engine::ui {

// Content refers to components by these strings, so renaming a class must leave its string
// unchanged.
void RegisterTypes() {
  TypeRegistry::RegisterComponent<Canvas>("Canvas");
  TypeRegistry::RegisterComponent<CanvasGroup>("CanvasGroup");
  TypeRegistry::RegisterComponent<UIRect>("UIRect");
  TypeRegistry::RegisterComponent<UIText>("UIText");
  TypeRegistry::RegisterComponent<UIImage>("UIImage");
  TypeRegistry::RegisterComponent<UIButton>("UIButton");
  TypeRegistry::RegisterComponent<UISlider>("UISlider");
}

}  // namespace engine::ui
