// The HUD as a renderer receives it: plain draw items made from the widgets, and the
// frame's list the layout keeps for the window.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILayoutModule.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"

namespace {

using engine::FillMethod;
using engine::UIDrawItem;
using engine::UIDrawKind;
using engine::UIShape;

// Builds one-image widgets on a canvas and looks up the resulting draw items by object name. The
// names within one test must therefore differ, as Of returns the first match in draw order.
class DrawItems : public UITestScene {
 protected:
  // The box is 100 by 100 canvas units at position zero, so images made this way overlap. That
  // does no harm because the tests find items by name, not by place.
  engine::UIImage& Image(engine::Canvas& canvas, const std::string& name, const std::string& sprite) {
    auto& image = MakeBox(name, canvas.transform(), {0, 0}, {100, 100}).AddComponent<engine::UIImage>();
    image.SetSprite(sprite);
    return image;
  }
  // Returns a reference into the caller's vector, so the vector must outlive it; the tests keep
  // the list in a local for that reason. Items that carry no object are skipped.
  static const UIDrawItem& Of(const std::vector<UIDrawItem>& items, const std::string& name) {
    for (const UIDrawItem& item : items)
      if (item.object && item.object->GetName() == name) return item;
    // With no item to refer to, throwing ends the test, and googletest reports the exception as a
    // failure along with the missing name.
    throw std::logic_error("no item for " + name);
  }
};

// One widget of each sort goes through CollectDrawList once, and the items are then compared field
// by field. The screen is set to half size before collecting, so lengths come out halved while
// fill amounts and slider values, being fractions, do not change.
TEST_F(DrawItems, ASmallCanvasBecomesShapesFillsTextsAndSliders) {
  auto& hud = MakeCanvas("HUD");
  auto& ring = Image(hud, "Countdown", "ring");
  ring.SetFillMethod(FillMethod::Radial360);
  ring.SetFillAmount(0.25f);
  ring.SetFillClockwise(false);
  auto& bar = Image(hud, "Experience", "rounded");
  bar.SetFillMethod(FillMethod::Horizontal);
  bar.SetFillOrigin(1);
  bar.SetFillAmount(0.7f);
  // The amount set here must not leak out: with FillMethod::None the item reports 1.0, not 0.3.
  Image(hud, "Coin", "coin").SetFillAmount(0.3f);  // no fill method: drawn whole
  Image(hud, "Pointer", "arrow");
  Image(hud, "Padlock", "lock");
  Image(hud, "Dot", "dot");
  Image(hud, "Backdrop", "panel");
  Image(hud, "Plain", "");
  auto& label = MakeBox("Money", hud.transform(), {0, 0}, {300, 100}).AddComponent<engine::UIText>();
  label.SetText("$120");
  label.SetFontSize(40);
  label.SetBold(true);
  label.SetAlignment(engine::TextAlignment::LowerLeft);
  auto& faded = MakeBox("Faded", hud.transform(), {0, 0}, {600, 60});
  // The group sits on the same object as the slider, which shows that a group also fades the
  // widgets on its own object and not just those below it.
  faded.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
  auto& slider = faded.AddComponent<engine::UISlider>();
  // The maximum is raised before the value is set because SetValue clamps to the range in force at
  // that moment.
  slider.SetMaxValue(10);
  slider.SetValue(4);
  slider.showHandle = true;
  slider.fillColor = {1.0f, 0.5f, 0.0f, 1.0f};
  engine.Module<engine::Screen>().SetSize(540, 960);

  const std::vector<UIDrawItem> items = engine::UIRoot::CollectDrawList(engine.scene());
  // Eight images, one text and one slider make ten. The slider is a single item that carries its
  // track, fill and handle settings together.
  ASSERT_EQ(items.size(), 10u);
  struct Expected {
    const char* name;
    UIShape shape;
    FillMethod fill;
    float amount;
  };
  const Expected images[] = {
      {"Countdown", UIShape::Ring, FillMethod::Radial360, 0.25f},
      {"Experience", UIShape::RoundedRect, FillMethod::Horizontal, 0.7f},
      {"Coin", UIShape::Coin, FillMethod::None, 1.0f},
      {"Pointer", UIShape::Arrow, FillMethod::None, 1.0f},
      {"Padlock", UIShape::Lock, FillMethod::None, 1.0f},
      {"Dot", UIShape::Circle, FillMethod::None, 1.0f},
      {"Backdrop", UIShape::RoundedRect, FillMethod::None, 1.0f},
      {"Plain", UIShape::Rect, FillMethod::None, 1.0f},
  };
  for (const Expected& e : images) {
    const UIDrawItem& item = Of(items, e.name);
    EXPECT_EQ(item.kind, UIDrawKind::Image) << e.name;
    EXPECT_EQ(item.shape, e.shape) << e.name;
    EXPECT_EQ(item.fillMethod, e.fill) << e.name;
    EXPECT_FLOAT_EQ(item.fillAmount, e.amount) << e.name;
  }
  EXPECT_FALSE(Of(items, "Countdown").fillClockwise);
  EXPECT_EQ(Of(items, "Experience").fillOrigin, 1);

  const UIDrawItem& text = Of(items, "Money");
  EXPECT_EQ(text.kind, UIDrawKind::Text);
  EXPECT_EQ(text.text, "$120");
  EXPECT_FLOAT_EQ(text.fontSize, 20.0f);  // 40 canvas units on a half-size screen
  EXPECT_TRUE(text.bold);
  EXPECT_EQ(text.alignment, engine::TextAlignment::LowerLeft);
  // The box is 300 canvas units wide, and at scale 0.5 that gives 150 pixels.
  EXPECT_NEAR(text.quad.Width(), 150.0f, 1e-3f);

  const UIDrawItem& bar2 = Of(items, "Faded");
  EXPECT_EQ(bar2.kind, UIDrawKind::Slider);
  // The item carries the position within the range, 4 of 10, and not the raw value.
  EXPECT_FLOAT_EQ(bar2.value, 0.4f);
  EXPECT_TRUE(bar2.showHandle);
  EXPECT_EQ(bar2.fillColor, glm::vec4(1.0f, 0.5f, 0.0f, 0.5f));  // the group's alpha, applied
  // Only alpha is multiplied; the track keeps the red, green and blue of the slider's background
  // colour.
  EXPECT_EQ(bar2.trackColor, slider.backgroundColor * glm::vec4(1, 1, 1, 0.5f));
}

// Several names may share a shape, and the match is case-sensitive: "Ring" is not "ring" and falls
// back to Rect, as the empty name does.
TEST_F(DrawItems, SpriteNamesMapToTheShapesARendererDraws) {
  const std::pair<const char*, UIShape> cases[] = {
      {"ring", UIShape::Ring},           {"circle", UIShape::Circle},
      {"dot", UIShape::Circle},          {"coin", UIShape::Coin},
      {"arrow", UIShape::Arrow},         {"lock", UIShape::Lock},
      {"rounded", UIShape::RoundedRect}, {"panel", UIShape::RoundedRect},
      {"button", UIShape::RoundedRect},  {"", UIShape::Rect},
      {"rect", UIShape::Rect},           {"Ring", UIShape::Rect},
      {"handcuffs", UIShape::Handcuffs}, {"bolt", UIShape::Bolt},
      {"burst", UIShape::Burst},
  };
  for (const auto& [sprite, shape] : cases) EXPECT_EQ(engine::UIDrawList::ShapeOf(sprite), shape) << sprite;
}

// Two images with the same sprite and colour differ only in material, so every difference between
// their items comes from "grayscale".
TEST_F(DrawItems, TheGrayscaleMaterialDrawsAnImageGreyAndDimmedWithItsAlpha) {
  auto& hud = MakeCanvas("HUD");
  auto& plain = Image(hud, "Plain", "coin");
  plain.SetColor({1.0f, 0.8f, 0.2f, 0.9f});
  auto& grey = Image(hud, "Grey", "coin");
  grey.SetColor({1.0f, 0.8f, 0.2f, 0.9f});
  grey.SetMaterial("grayscale");
  engine.Module<engine::Screen>().SetSize(540, 960);

  const std::vector<UIDrawItem> items = engine::UIRoot::CollectDrawList(engine.scene());
  EXPECT_FALSE(Of(items, "Plain").grayscale);
  EXPECT_EQ(Of(items, "Plain").color, glm::vec4(1.0f, 0.8f, 0.2f, 0.9f));
  const UIDrawItem& item = Of(items, "Grey");
  EXPECT_TRUE(item.grayscale);
  // Weighted brightness, then dimming: 0.3 + 0.472 + 0.022 = 0.794, and times 0.7 that is about
  // 0.556. Alpha takes no part and stays 0.9.
  const float grey_level = (0.3f + 0.59f * 0.8f + 0.11f * 0.2f) * 0.7f;
  EXPECT_NEAR(item.color.r, grey_level, 1e-5f);
  EXPECT_EQ(item.color.r, item.color.g);
  EXPECT_EQ(item.color.g, item.color.b);
  EXPECT_FLOAT_EQ(item.color.a, 0.9f);
}

// Compares the list kept during a frame with one collected right after it. They agree only if the
// layout projected the panel with the camera where it stood at the end of that frame. The camera
// starts 20 units from the panel and the shot is 5 units away, so a list made too early would
// differ clearly.
TEST_F(DrawItems, TheLayoutKeepsTheFramesItemsOnlyWhenAskedAndAfterTheCamerasMoved) {
  // The canvas comes first, so the UI is set up before anything about cameras exists.
  auto& panel = MakeCanvas("Panel");
  panel.renderMode = engine::RenderMode::WorldSpace;
  panel.referenceResolution = {100, 100};
  // The 100 by 100 reference area maps onto 2 by 2 world units, so the image fills the whole
  // panel.
  panel.worldSize = {2, 2};
  Image(panel, "Sign", "rounded");
  auto& cameraGo = engine.scene().CreateGameObject("Main Camera");
  cameraGo.transform().SetPosition({0, 0, -20});
  cameraGo.AddComponent<engine::Camera>().isMain = true;
  cameraGo.AddComponent<engine::CameraBrain>();

  auto& ui = engine.Module<engine::UILayoutModule>();
  engine.Frame(1.0f / 60);
  EXPECT_TRUE(ui.drawItems().empty());  // nobody draws: nothing kept

  ui.SetKeepDrawItems(true);
  // The brain cuts to this shot in the camera phase of the next frame: much closer.
  auto& shot = engine.scene().CreateGameObject("Close Shot");
  // The shot is moved sideways as well as closer, so an outdated camera position would show in the
  // corners as well as in the depth.
  shot.transform().SetPosition({1, 0, -5});
  shot.AddComponent<engine::VirtualCamera>();
  engine.Frame(1.0f / 60);
  // Collected after the frame has finished, this is the reference: nothing moves between the end
  // of the frame and this call.
  const std::vector<UIDrawItem> now = engine::UIRoot::CollectDrawList(engine.scene());
  ASSERT_EQ(ui.drawItems().size(), 1u);
  ASSERT_EQ(now.size(), 1u);
  EXPECT_EQ(ui.drawItems()[0].object, now[0].object);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(ui.drawItems()[0].quad.corners[i].x, now[0].quad.corners[i].x, 1e-3f) << i;
    EXPECT_NEAR(ui.drawItems()[0].quad.corners[i].y, now[0].quad.corners[i].y, 1e-3f) << i;
  }
  // The panel stands at z = 0 and the shot at z = -5, which gives 5; the first camera position
  // would have given 20.
  EXPECT_NEAR(ui.drawItems()[0].depth, 5.0f, 1e-3f);  // seen from the shot, not the old place

  // Switching off empties the list at once, with no frame needed, so a reader can't pick up items
  // from an earlier frame.
  ui.SetKeepDrawItems(false);
  EXPECT_TRUE(ui.drawItems().empty());
}

}  // namespace
