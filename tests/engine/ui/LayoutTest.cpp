/*
 * Checks where UI rectangles end up on the screen after their anchors, their transforms, the
 * screen size or the canvas change. Expected values are pixels counted from the bottom left
 * corner, at scale 1 when the screen is 1080 by 1920. Some tests read corners from the draw list,
 * others read the transform's position after a Refresh or a frame, which is where the pivot sits.
 * One test projects a world-space canvas through a camera instead. The last one runs a table of
 * single changes against a scene that is already laid out.
 */
#include <glm/gtc/quaternion.hpp>

#include "UITestScene.h"
#include "engine/camera/Camera.h"
#include "engine/core/Reflect.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILayoutModule.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITree.h"
#include "support/FieldSetter.h"

namespace {

using Layout = UITestScene;

// The screen rectangle (min x, min y, max x, max y) of an object, from the draw list.
glm::vec4 ScreenBox(engine::Engine& engine, const engine::GameObject& go) {
  // Collects a new draw list on each call, so no frame is needed first. The object must have
  // something to draw, such as a UIImage; otherwise the test fails here and gets a zero box.
  for (const auto& item : engine::UIRoot::CollectDrawList(engine.scene()))
    if (item.object == &go) {
      // Corners 0 and 2 are opposite ones, so they give the minimum and maximum only while the
      // rectangle is not rotated.
      const auto& c = item.quad.corners;
      return {c[0].x, c[0].y, c[2].x, c[2].y};
    }
  ADD_FAILURE() << go.GetName() << " was not drawn";
  return {};
}

void ExpectBox(glm::vec4 actual, glm::vec4 expected) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "component " << i;
}

TEST_F(Layout, AnchoredRectanglesFollowTheScreenSize) {
  auto& canvas = MakeCanvas("HUD");
  // Anchor and pivot are both the top right corner, so the right edge is 1080 - 20 = 1060 and the
  // top 1920 - 30 = 1890. Taking off the size of 200 by 100 gives 860 and 1790.
  auto& money = MakeRect("Money", canvas.transform(), {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100});
  // The anchors span the screen's width, so the size is added to that span: 1080 - 40 = 1040 wide.
  // Centred on 540, that runs from 20 to 1060.
  auto& bar = MakeRect("Bar", canvas.transform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-40, 60});
  money.AddComponent<engine::UIImage>();
  bar.AddComponent<engine::UIImage>();

  ExpectBox(ScreenBox(engine, money), {860, 1790, 1060, 1890});
  ExpectBox(ScreenBox(engine, bar), {20, 40, 1060, 100});

  // Half the reference width: everything scales by one half.
  engine.Module<engine::Screen>().SetSize(540, 960);
  ExpectBox(ScreenBox(engine, money), {430, 895, 530, 945});
  ExpectBox(ScreenBox(engine, bar), {10, 20, 530, 50});

  // A taller phone matched on width keeps the scale; the top-right box rides up with the corner.
  engine.Module<engine::Screen>().SetSize(1080, 2400);
  ExpectBox(ScreenBox(engine, money), {860, 2270, 1060, 2370});
  ExpectBox(ScreenBox(engine, bar), {20, 40, 1060, 100});
}

TEST_F(Layout, MatchingHeightScalesByTheScreenHeight) {
  auto& canvas = MakeCanvas("HUD");
  // With 1 the height alone sets the scale: 960 / 1920 = 0.5. The box is then 50 pixels wide
  // around the centre (540, 480), which gives 515 to 565 and 455 to 505. Matching the width would
  // have left the scale at 1.
  canvas.matchWidthOrHeight = 1.0f;
  auto& box = MakeBox("Box", canvas.transform(), {0, 0}, {100, 100});
  box.AddComponent<engine::UIImage>();
  engine.Module<engine::Screen>().SetSize(1080, 960);  // half the reference height
  ExpectBox(ScreenBox(engine, box), {515, 455, 565, 505});
}

TEST_F(Layout, ScreenSpaceWorldPositionsAreScreenPixels) {
  auto& canvas = MakeCanvas("HUD");
  auto& panel = MakeRect("Panel", canvas.transform(), {0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 400});
  // The panel covers 100 to 500 by 200 to 600, so its centre is (300, 400) and the offset puts
  // this box at (350, 380). At half scale x becomes 175.
  auto& money = MakeBox("Money", panel.transform(), {50, -20}, {80, 40});
  engine.Module<engine::UILayoutModule>().Refresh();
  const glm::vec3 p = money.transform().position();
  EXPECT_NEAR(p.x, 100 + 200 + 50, 1e-3f);
  EXPECT_NEAR(p.y, 200 + 200 - 20, 1e-3f);

  engine.Module<engine::Screen>().SetSize(540, 960);
  engine.Module<engine::UILayoutModule>().Refresh();
  EXPECT_NEAR(money.transform().position().x, 175.0f, 1e-3f);
}

TEST_F(Layout, MovingTheTransformMovesTheWidgetAndSurvivesAResize) {
  auto& canvas = MakeCanvas("HUD");
  auto& icon = MakeRect("Icon", canvas.transform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {50, 50});
  auto& rect = *icon.GetComponent<engine::UIRect>();
  engine.Frame(1.0f / 60);

  // Game code (or a tween) puts the icon at a screen point.
  icon.transform().SetPosition({300, 400, 0});
  // By the end of this frame the move has become an anchored offset from the top right corner: 300
  // - 1080 = -780 and 400 - 1920 = -1520. Layout must not pull the icon back to its old offset.
  engine.Frame(1.0f / 60);
  EXPECT_NEAR(icon.transform().position().x, 300, 1e-3f);
  EXPECT_NEAR(rect.anchoredPosition().x, 300 - 1080, 1e-3f);
  EXPECT_NEAR(rect.anchoredPosition().y, 400 - 1920, 1e-3f);

  // On a taller screen it keeps its offset from the top-right corner it is anchored to.
  engine.Module<engine::Screen>().SetSize(1080, 2400);
  engine.Frame(1.0f / 60);
  EXPECT_NEAR(icon.transform().position().x, 300, 1e-3f);
  EXPECT_NEAR(icon.transform().position().y, 400 + 480, 1e-3f);
  EXPECT_NEAR(rect.anchoredPosition().y, 400 - 1920, 1e-3f);
}

TEST_F(Layout, LoadedFieldsPlaceTheObjectByAnchoredPosition) {
  auto& canvas = MakeCanvas("HUD");
  auto& go = engine.scene().CreateGameObject("Loaded", &canvas.transform());
  go.transform().SetLocalPosition({7, 7, 3});  // the node's own position: x/y give way, z stays
  auto& rect = go.AddComponent<engine::UIRect>();
  // Set by name, the way the content loader does.
  support::SetField(rect, "anchorMin", glm::vec2(0, 0));
  support::SetField(rect, "anchorMax", glm::vec2(0, 0));
  support::SetField(rect, "anchoredPosition", glm::vec2(10, 20));
  EXPECT_NEAR(go.transform().position().x, 10, 1e-3f);
  EXPECT_NEAR(go.transform().position().y, 20, 1e-3f);
  EXPECT_EQ(go.transform().localPosition().z, 3.0f);
  EXPECT_NEAR(rect.anchoredPosition().x, 10, 1e-3f);
}

TEST_F(Layout, AWorldSpacePanelIsProjectedThroughTheMainCamera) {
  auto& camGo = engine.scene().CreateGameObject("Camera");
  auto& cam = camGo.AddComponent<engine::Camera>();
  cam.isMain = true;
  camGo.transform().SetPosition({0, 0, -10});  // looking along +z at the origin

  auto& canvas = MakeCanvas("Timer");
  canvas.renderMode = engine::RenderMode::WorldSpace;
  // The 100 by 100 units of the canvas are spread over 2 by 2 metres. The ring stretches over all
  // of it, so its projected size is that of the whole canvas.
  canvas.referenceResolution = {100, 100};
  canvas.worldSize = {2, 2};
  // The checks for equal width and height and for no rotation depend on this. Left at its quarter
  // turn, the square canvas would be seen edge-on.
  canvas.faceCamera = true;
  canvas.transform().SetRotation(engine::Transform::FromEuler({0, 90, 0}));  // faces away until laid out
  auto& ring = MakeRect("Ring", canvas.transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  ring.AddComponent<engine::UIImage>();

  const auto items = engine::UIRoot::CollectDrawList(engine.scene());
  ASSERT_EQ(items.size(), 1u);
  const auto& item = items[0];
  EXPECT_TRUE(item.worldSpace);
  EXPECT_NEAR(item.quad.Center().x, 540, 0.5f);
  EXPECT_NEAR(item.quad.Center().y, 960, 0.5f);
  EXPECT_NEAR(item.depth, 10, 1e-3f);
  // 2 m at 10 m with a 60 degree vertical view over 1920 px: 2 / (2 * 10 * tan 30) * 1920.
  EXPECT_NEAR(item.quad.Height(), 332.55f, 0.5f);
  EXPECT_NEAR(item.quad.Width(), item.quad.Height(), 0.5f);
  EXPECT_NEAR(item.quad.Rotation(), 0.0f, 1e-4f);

  // Behind the camera it is not drawn.
  canvas.transform().SetPosition({0, 0, -20});
  EXPECT_TRUE(engine::UIRoot::CollectDrawList(engine.scene()).empty());
}

TEST_F(Layout, RectanglesAreKnownWithoutAWalk) {
  auto& canvas = MakeCanvas("HUD");
  auto& panel = MakeRect("Panel", canvas.transform(), {0, 0}, {1, 0.5f}, {0, 0}, {0, 0}, {0, 0});
  // The group has no UIRect of its own and takes the area of the panel above it: the full width of
  // 1080 and half of 1920. An object outside a canvas gets a zero size.
  auto& plain = engine.scene().CreateGameObject("Group", &panel.transform());
  const engine::UIRectArea r = engine::UITree::RectOf(plain.transform());
  EXPECT_EQ(r.size, glm::vec2(1080, 960));
  EXPECT_EQ(r.min, glm::vec2(0, 0));
  EXPECT_EQ(engine::UITree::RectOf(engine.scene().CreateGameObject("Loose").transform()).size, glm::vec2(0));
}

}  // namespace

namespace {

TEST_F(Layout, AnObjectMadeInCodeSitsOnItsAnchorsWhereverTheyMove) {
  auto& canvas = MakeCanvas("HUD");
  auto& go = engine.scene().CreateGameObject("Badge", &canvas.transform());
  auto& rect = go.AddComponent<engine::UIRect>();
  // Only the anchors are set. The offset stays zero, so the object lands on the bottom right
  // corner itself.
  rect.SetAnchors({1, 0}, {1, 0});
  engine.Frame(1.0f / 60);
  EXPECT_NEAR(go.transform().position().x, 1080, 1e-3f);
  EXPECT_NEAR(go.transform().position().y, 0, 1e-3f);
  EXPECT_NEAR(rect.anchoredPosition().x, 0, 1e-3f);
}

}  // namespace

namespace {

// A bottom bar across the screen with an icon in its top-right corner, laid out by a frame;
// then one change the icon's place depends on, and the next frame.
struct BarAndIcon {
  engine::Engine engine;
  engine::Canvas* canvas = nullptr;
  engine::GameObject* bar = nullptr;
  engine::GameObject* icon = nullptr;
  engine::UIRect* barRect = nullptr;

  BarAndIcon() {
    engine.Module<engine::Screen>().SetSize(1080, 1920);
    auto& go = engine.scene().CreateGameObject("HUD");
    canvas = &go.AddComponent<engine::Canvas>();
    // The bar is 1080 by 200 along the bottom, so its top right corner is (1080, 200) and the
    // icon, 10 in from both edges, starts at (1070, 190).
    barRect = &MakeUIRect(engine.scene(), "Bar", go.transform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 200});
    bar = &barRect->gameObject();
    icon = &MakeUIRect(engine.scene(), "Icon", bar->transform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -10},
                       {50, 50})
                .gameObject();
    // The layout has to be settled before a case changes it. Otherwise the first layout would take
    // in the change, and a missed update would go unnoticed.
    engine.Frame(1.0f / 60);
  }
};

TEST(LayoutChanges, EachChangeAWidgetDependsOnMovesItOnTheNextFrame) {
  struct Case {
    const char* change;
    // A plain function pointer, so the lambdas can't capture anything and reach the scene through
    // their argument.
    void (*apply)(BarAndIcon&);
    glm::vec2 icon;  // screen pixels after the next frame
  };
  const Case cases[] = {
      {"nothing", [](BarAndIcon&) {}, {1070, 190}},
      {"the bar grows",
       [](BarAndIcon& s) {
         s.barRect->SetSizeDelta({0, 400});
       },
       {1070, 390}},
      {"the bar's size is loaded by name",
       [](BarAndIcon& s) { support::SetField(*s.barRect, "sizeDelta", glm::vec2(0, 400)); },
       {1070, 390}},
      {"the bar spans half the screen",
       [](BarAndIcon& s) {
         // The bar's right edge moves to 540, and the icon keeps its 10 pixels from it: 530.
         s.barRect->SetAnchors({0, 0}, {0.5f, 0});
       },
       {530, 190}},
      {"the screen halves",
       [](BarAndIcon& s) { s.engine.Module<engine::Screen>().SetSize(540, 960); },
       {535, 95}},
      {"the canvas's reference doubles",
       [](BarAndIcon& s) {
         // The scale drops to 1080 / 2160 = 0.5. The bar still spans 1080 pixels but is 100 high,
         // and the icon's offset shrinks to 5 pixels, which gives (1075, 95).
         s.canvas->referenceResolution = {2160, 3840};
       },
       {1075, 95}},
      {"the bar grows while the icon is off",
       [](BarAndIcon& s) {
         // The icon is off for the whole frame in which the bar grows, so it has to catch up once
         // it is on again.
         s.icon->SetActive(false);
         s.engine.Frame(1.0f / 60);
         s.barRect->SetSizeDelta({0, 400});
         s.engine.Frame(1.0f / 60);
         s.icon->SetActive(true);
       },
       {1070, 390}},
      {"the icon moves to a bar along the top",
       [](BarAndIcon& s) {
         engine::Transform& top = MakeUIRect(s.engine.scene(), "Top", s.canvas->transform(), {0, 1}, {1, 1},
                                             {0.5f, 1}, {0, 0}, {0, 100})
                                      .transform();
         s.engine.Frame(1.0f / 60);
         // Keeping the world position would leave the icon where it was. This way it keeps its
         // offset of -10, -10, now from the top right corner of the new bar at (1080, 1920).
         s.icon->transform().SetParent(&top, /*worldPositionStays=*/false);
       },
       {1070, 1910}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Each case gets an engine of its own, so one change can't carry over into the next.
    BarAndIcon scene;
    c.apply(scene);
    scene.engine.Frame(1.0f / 60);
    const glm::vec3 p = scene.icon->transform().position();
    EXPECT_NEAR(p.x, c.icon.x, 1e-3f);
    EXPECT_NEAR(p.y, c.icon.y, 1e-3f);
  }
}

}  // namespace
