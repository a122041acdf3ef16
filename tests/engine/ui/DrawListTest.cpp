/*
 * Checks which widgets reach the list from UIRoot::CollectDrawList, in what order and with what
 * colours and sizes. Most of these tests build a small hierarchy and collect straight away without
 * running a frame, so edits to the scene must count immediately. List order is paint order, with
 * later items on top. The last two tests leave the list aside and check how fill amounts and
 * slider values are clamped, each on an engine of its own.
 */
#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"

namespace {

using DrawList = UITestScene;

// Collects afresh on each call, so a test can edit the scene and compare again. It reads
// item.object without a check, so it suits only lists in which every item belongs to an object.
std::vector<std::string> Names(engine::Engine& engine) {
  std::vector<std::string> out;
  for (const auto& item : engine::UIRoot::CollectDrawList(engine.scene()))
    out.push_back(item.object->GetName());
  return out;
}

TEST_F(DrawList, DrawsCanvasesBySortingOrderThenTheHierarchyParentsFirst) {
  // The popup is created first yet must be drawn last, which separates sorting order from creation
  // order.
  auto& top = MakeCanvas("Popup", 5);
  auto& hud = MakeCanvas("HUD", 0);
  auto& panel = MakeBox("Panel", hud.transform(), {0, 0}, {500, 500});
  auto& label = MakeBox("Label", panel.transform(), {0, 0}, {100, 50});
  auto& later = MakeBox("Later", hud.transform(), {0, 0}, {100, 100});
  auto& dialog = MakeBox("Dialog", top.transform(), {0, 0}, {300, 300});
  auto& hidden = MakeBox("Hidden", hud.transform(), {0, 0}, {100, 100});
  for (engine::GameObject* go : {&panel, &later, &dialog, &hidden}) go->AddComponent<engine::UIImage>();
  label.AddComponent<engine::UIText>().SetText("12");
  hidden.SetActive(false);

  EXPECT_EQ(Names(engine), (std::vector<std::string>{"Panel", "Label", "Later", "Dialog"}));

  // Moving Later to the front of its siblings puts it before Panel, while Label still follows its
  // parent. The negative order now sends the popup's whole canvas below the HUD.
  later.transform().SetSiblingIndex(0);
  top.sortingOrder = -1;
  EXPECT_EQ(Names(engine), (std::vector<std::string>{"Dialog", "Later", "Panel", "Label"}));
}

TEST_F(DrawList, WorldSpacePanelsLieUnderTheScreenOverlayFarthestFirst) {
  auto& camGo = engine.scene().CreateGameObject("Camera");
  camGo.AddComponent<engine::Camera>().isMain = true;
  camGo.transform().SetPosition({0, 0, -10});
  auto& hud = MakeCanvas("HUD");
  MakeBox("Hud image", hud.transform(), {0, 0}, {10, 10}).AddComponent<engine::UIImage>();
  // The canvases are made in the order HUD, near, far, which is the exact reverse of the expected
  // drawing order, so creation order can't produce the right answer by luck. From the camera at z
  // = -10 they lie 10 and 15 units away.
  for (float z : {0.0f, 5.0f}) {
    auto& c = MakeCanvas("World " + std::to_string(static_cast<int>(z)));
    c.renderMode = engine::RenderMode::WorldSpace;
    c.referenceResolution = {10, 10};
    c.worldSize = {1, 1};
    c.transform().SetPosition({0, 0, z});
    MakeBox("Panel " + std::to_string(static_cast<int>(z)), c.transform(), {0, 0}, {10, 10})
        .AddComponent<engine::UIImage>();
  }
  EXPECT_EQ(Names(engine), (std::vector<std::string>{"Panel 5", "Panel 0", "Hud image"}));
}

TEST_F(DrawList, ColoursCarryGroupAlphaAndButtonStateAndTextScales) {
  auto& hud = MakeCanvas("HUD");
  auto& faded = MakeBox("Faded", hud.transform(), {0, 0}, {400, 400});
  faded.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
  auto& image = MakeBox("Image", faded.transform(), {0, 0}, {100, 100}).AddComponent<engine::UIImage>();
  image.SetColor({1, 0, 0, 0.8f});
  auto& buttonGo = MakeBox("Button", hud.transform(), {0, 300}, {100, 100});
  buttonGo.AddComponent<engine::UIImage>();
  buttonGo.AddComponent<engine::UIButton>().SetInteractable(false);
  auto& text = MakeBox("Text", hud.transform(), {0, -300}, {100, 100}).AddComponent<engine::UIText>();
  text.SetText("MAX");
  text.SetFontSize(40);
  MakeBox("Empty text", hud.transform(), {0, 0}, {100, 100}).AddComponent<engine::UIText>();
  auto& gone = MakeBox("Invisible", hud.transform(), {0, 0}, {100, 100}).AddComponent<engine::UIImage>();
  gone.SetAlpha(0.0f);
  engine.Module<engine::Screen>().SetSize(540, 960);

  const auto items = engine::UIRoot::CollectDrawList(engine.scene());
  ASSERT_EQ(items.size(), 3u);  // empty texts and invisible images are left out
  EXPECT_EQ(items[0].object, &image.gameObject());
  // The image's own alpha times that of the group above it: 0.8 * 0.5 = 0.4. The colour channels
  // are not faded, so red stays 1.
  EXPECT_FLOAT_EQ(items[0].color.a, 0.4f);
  EXPECT_FLOAT_EQ(items[0].color.r, 1.0f);
  // The button adds no item of its own; its state shows as a tint on the image of the same object.
  EXPECT_EQ(items[1].object, &buttonGo);
  EXPECT_FLOAT_EQ(items[1].color.a, 0.5f);  // the disabled tint
  EXPECT_FLOAT_EQ(items[1].color.r, 0.78f);
  EXPECT_EQ(items[2].kind, engine::UIDrawKind::Text);
  EXPECT_FLOAT_EQ(items[2].fontSize, 20.0f);
  EXPECT_FLOAT_EQ(items[2].scale, 0.5f);
}

TEST_F(DrawList, TopLeftOriginFlipsOnlyTheVerticalAxis) {
  auto& hud = MakeCanvas("HUD");
  // Anchored to the top-left corner of the screen, where y is 1920 as long as y counts upwards.
  MakeRect("Corner", hud.transform(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 50})
      .AddComponent<engine::UIImage>();
  const auto items = engine::UIRoot::CollectDrawList(engine.scene());
  ASSERT_EQ(items.size(), 1u);
  // The argument is the screen height, and each y becomes height minus y: 1920 turns into 0 and
  // 1870 into 50. Corners keep their index, so corner 3 is still the top-left one and corner 0 the
  // one below it.
  const engine::UIQuad flipped = items[0].quad.ToTopLeftOrigin(1920);
  EXPECT_NEAR(flipped.corners[3].y, 0.0f, 1e-3f);  // the widget's top-left is the screen's
  EXPECT_NEAR(flipped.corners[0].y, 50.0f, 1e-3f);
  EXPECT_NEAR(flipped.corners[1].x, 100.0f, 1e-3f);
}

TEST(Widgets, FillAmountsStayWithinZeroAndOne) {
  engine::Engine engine;
  auto& image = engine.scene().CreateGameObject("Ring").AddComponent<engine::UIImage>();
  // NaN needs its own case because comparisons with it are false, so a clamp built from plain
  // comparisons can let it through.
  const float cases[][2] = {{0.4f, 0.4f}, {1.3f, 1.0f}, {-0.2f, 0.0f}, {NAN, 0.0f}};
  for (const auto& c : cases) {
    image.SetFillAmount(c[0]);
    EXPECT_EQ(image.fillAmount(), c[1]) << c[0];
  }
}

// Follows one slider through a chain of calls in which each step starts from the value the last
// one left. Subscribers hear the value after clamping, so 12 arrives as 10, and a call that leaves
// the value as it was is silent.
TEST(Widgets, SliderValuesStayInRangeAndNotifyOnlyOnChange) {
  engine::Engine engine;
  auto& slider = engine.scene().CreateGameObject("Experience").AddComponent<engine::UISlider>();
  std::vector<float> heard;
  slider.onValueChanged.Subscribe([&](float v) { heard.push_back(v); });
  slider.SetMaxValue(10);
  slider.SetValue(4.5f);
  slider.SetValue(4.5f);
  slider.SetValue(12);
  slider.SetWholeNumbers(true);  // 10 stays 10
  slider.SetMaxValue(3);         // the value follows the shrinking range
  // Skips the subscribers but not the rules: 1.6 is still rounded to 2, which is why 2 is missing
  // from the heard list.
  slider.SetValueWithoutNotify(1.6f);
  EXPECT_EQ(heard, (std::vector<float>{4.5f, 10.0f, 3.0f}));
  EXPECT_EQ(slider.value(), 2.0f);
  EXPECT_NEAR(slider.normalizedValue(), 2.0f / 3.0f, 1e-6f);
}

}  // namespace
