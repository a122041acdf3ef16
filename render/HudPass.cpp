/*
 * Draws the HUD by turning the UI's draw items into Dear ImGui draw-list primitives. Each item's
 * quad is flipped to y-down pixels and reduced to an axis-aligned box, and its kind then picks the
 * image, text or slider helper. Items land on the background list in the order given, so later
 * ones cover earlier ones; the joystick follows, then the pause veil on the foreground list. The
 * constructor creates the ImGui context and fonts that the helpers rely on, and each Draw is one
 * complete ImGui frame.
 */
#include "render/HudPass.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/input/InputModule.h"
#include "engine/ui/UIDrawItem.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UILayoutModule.h"
#include "render/RecordsOverlay.h"

namespace render {
namespace {

constexpr float kFontBase = 48.0f;  // rasterised size; texts scale from it
// Metres in front of the camera where world labels start to fade, and where they are gone.
constexpr float kNearLabelFade = 12.5f;
// Must stay below kNearLabelFade, since the fade divides by their difference.
constexpr float kNearLabelGone = 9.5f;

// Packs 0..1 channels into ImGui's 32-bit colour; values outside that range are clamped.
ImU32 Color(const glm::vec4& c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

constexpr float IM_PI = 3.14159265358979f;

// The quad's corners after ToTopLeftOrigin: bl, br, tr, tl of the widget in y-down pixels.
struct Box {
  ImVec2 min, max;
  float w, h;
};
// Takes the extremes of the four corners, so a rotated quad gives its bounding box: a 100 by 100
// square turned 45 degrees becomes about 141 by 141. The Arrow shape therefore reads its angle
// from the quad itself.
Box AxisBox(const engine::UIQuad& q) {
  float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
  for (const auto& c : q.corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {ImVec2(x0, y0), ImVec2(x1, y1), x1 - x0, y1 - y0};
}

// Strokes an arc centred on the given radius. Pixels are y-down, so a growing angle runs clockwise
// on screen: fill 0.25 clockwise goes from -90 to 0 degrees, from the top to the right-hand side.
void DrawRing(ImDrawList* dl, ImVec2 c, float radius, float thickness, float fill, bool clockwise,
              ImU32 col) {
  if (fill <= 0.0f) return;
  // Starts at the top, like the game's countdown and zone rings.
  const float start = -IM_PI * 0.5f;
  const float sweep = 2.0f * IM_PI * std::clamp(fill, 0.0f, 1.0f) * (clockwise ? 1.0f : -1.0f);
  // A quarter ring gets 16 segments and a full one 64; the floor of 12 keeps short arcs smooth.
  const int segments = std::max(12, static_cast<int>(64 * std::abs(fill)));
  dl->PathArcTo(c, radius, start, start + sweep, segments);
  dl->PathStroke(col, 0, thickness);
}

// Fills a wedge that starts at the top, with the same direction rule as DrawRing.
void DrawPie(ImDrawList* dl, ImVec2 c, float radius, float fill, bool clockwise, ImU32 col) {
  if (fill <= 0.0f) return;
  // A nearly full wedge would have its two straight edges meet in a seam, so it becomes a plain
  // circle.
  if (fill >= 0.999f) {
    dl->AddCircleFilled(c, radius, col, 48);
    return;
  }
  const float start = -IM_PI * 0.5f;
  const float sweep = 2.0f * IM_PI * fill * (clockwise ? 1.0f : -1.0f);
  // The centre is the first path point, so both ends of the arc close onto it.
  dl->PathLineTo(c);
  dl->PathArcTo(c, radius, start, start + sweep, std::max(8, static_cast<int>(48 * fill)));
  dl->PathFillConvex(col);
}

// The upgrade icons, in a box of half-size r around c (y down): two cuffs on a chain for the
// carrying capacity, a lightning bolt for speed, a star burst for the impact force.
void DrawIcon(ImDrawList* dl, engine::UIShape shape, ImVec2 c, float r, ImU32 col) {
  // Maps icon coordinates of -1..1 to pixels; negative y is up.
  auto at = [&](float x, float y) { return ImVec2(c.x + x * r, c.y + y * r); };
  if (shape == engine::UIShape::Handcuffs) {
    const float thickness = std::max(2.0f, r * 0.16f);
    dl->AddCircle(at(-0.45f, 0.2f), r * 0.36f, col, 32, thickness);
    dl->AddCircle(at(0.45f, 0.2f), r * 0.36f, col, 32, thickness);
    dl->AddLine(at(-0.3f, -0.3f), at(0.3f, -0.3f), col, thickness);
    dl->AddCircleFilled(at(-0.45f, -0.18f), r * 0.13f, col, 12);
    dl->AddCircleFilled(at(0.45f, -0.18f), r * 0.13f, col, 12);
  } else if (shape == engine::UIShape::Bolt) {
    // Two overlapping wedges make the zigzag.
    dl->AddTriangleFilled(at(0.25f, -1.0f), at(-0.55f, 0.15f), at(0.2f, 0.05f), col);
    // The second wedge is the first one turned half a circle about the centre, apart from small
    // shifts where they overlap.
    dl->AddTriangleFilled(at(-0.2f, -0.05f), at(0.55f, -0.15f), at(-0.25f, 1.0f), col);
  } else {
    // Eight spikes stand 45 degrees apart, each with its base corners 22.5 degrees to either side,
    // so neighbours share a corner. This branch also takes any shape not matched above; DrawImage
    // sends only Burst here.
    constexpr int kSpikes = 8;
    for (int k = 0; k < kSpikes; ++k) {
      const float a = 2.0f * IM_PI * static_cast<float>(k) / kSpikes;
      const float half = IM_PI / kSpikes;
      dl->AddTriangleFilled(at(std::cos(a), std::sin(a)),
                            at(0.45f * std::cos(a - half), 0.45f * std::sin(a - half)),
                            at(0.45f * std::cos(a + half), 0.45f * std::sin(a + half)), col);
    }
    // Covers the middle, and at 0.5 r reaches just past the spikes' base corners at 0.45 r.
    dl->AddCircleFilled(c, r * 0.5f, col, 24);
  }
}

// The settings' icons in a box of half-size r around c (y down).
void DrawSettingsIcon(ImDrawList* dl, engine::UIShape shape, ImVec2 c, float r, ImU32 col) {
  auto at = [&](float x, float y) { return ImVec2(c.x + x * r, c.y + y * r); };
  if (shape == engine::UIShape::Gear) {
    // Eight teeth round a ring.
    constexpr int kTeeth = 8;
    // Each tooth is a quad along direction d with n at right angles to it, narrowing from a
    // half-width of 0.2 at its root to 0.16 at its tip.
    for (int k = 0; k < kTeeth; ++k) {
      const float a = 2.0f * IM_PI * static_cast<float>(k) / kTeeth;
      const float w = 0.2f;
      const ImVec2 d(std::cos(a), std::sin(a)), n(-d.y, d.x);
      const ImVec2 p[4] = {at(d.x * 0.6f + n.x * w, d.y * 0.6f + n.y * w),
                           at(d.x * 0.98f + n.x * w * 0.8f, d.y * 0.98f + n.y * w * 0.8f),
                           at(d.x * 0.98f - n.x * w * 0.8f, d.y * 0.98f - n.y * w * 0.8f),
                           at(d.x * 0.6f - n.x * w, d.y * 0.6f - n.y * w)};
      dl->AddConvexPolyFilled(p, 4, col);
    }
    // The stroke covers about 0.42 r to 0.68 r, which hides the tooth roots at 0.6 r and leaves
    // the hub open.
    dl->AddCircle(c, r * 0.55f, col, 32, r * 0.26f);
  } else if (shape == engine::UIShape::Speaker) {
    const ImVec2 box[4] = {at(-0.85f, -0.3f), at(-0.45f, -0.3f), at(-0.45f, 0.3f), at(-0.85f, 0.3f)};
    dl->AddConvexPolyFilled(box, 4, col);
    // Starts at -0.5, a little inside the box that ends at -0.45, so no gap shows between them.
    const ImVec2 cone[4] = {at(-0.5f, -0.3f), at(0.05f, -0.8f), at(0.05f, 0.8f), at(-0.5f, 0.3f)};
    dl->AddConvexPolyFilled(cone, 4, col);
    // Two sound waves, each an arc of 0.8 radians above and below the horizontal, centred on the
    // cone's mouth.
    for (float k : {0.45f, 0.8f}) {
      dl->PathArcTo(at(0.05f, 0.0f), r * k, -0.8f, 0.8f, 12);
      dl->PathStroke(col, 0, r * 0.13f);
    }
  } else {
    // A phone buzzing: its body and two shakes either side.
    dl->AddRect(at(-0.33f, -0.8f), at(0.33f, 0.8f), col, r * 0.14f, 0, r * 0.14f);
    dl->AddCircleFilled(at(0.0f, 0.55f), r * 0.08f, col, 8);
    for (float side : {-1.0f, 1.0f})
      for (float k : {0.55f, 0.78f}) dl->AddLine(at(side * k, -0.35f), at(side * k, 0.35f), col, r * 0.1f);
  }
}

// A switch: a pill with its knob at the right (on, in the item's colour) or the left (off, grey).
void DrawToggle(ImDrawList* dl, const engine::UIDrawItem& item, const Box& b) {
  const bool on = item.shape == engine::UIShape::ToggleOn;
  // The off state ignores the item's own hue but keeps its alpha, so a fading panel fades the
  // switch too.
  const glm::vec4 off{0.36f, 0.39f, 0.46f, item.color.a};
  const float radius = b.h * 0.5f;
  dl->AddRectFilled(b.min, b.max, Color(on ? item.color : off), radius);
  // The knob is smaller than the pill's end, which leaves a margin: a pill 40 high has radius 20
  // and a knob of 15.6.
  const float knob = radius * 0.78f;
  const ImVec2 centre(on ? b.max.x - radius : b.min.x + radius, (b.min.y + b.max.y) * 0.5f);
  dl->AddCircleFilled(ImVec2(centre.x, centre.y + knob * 0.08f), knob, Color({0, 0, 0, 0.25f * item.color.a}),
                      32);
  dl->AddCircleFilled(centre, knob, Color({1, 1, 1, item.color.a}), 32);
}

// The pad's focus: a bright frame round the widget, breathing so the eye finds it.
void DrawFocus(ImDrawList* dl, const Box& b, double seconds) {
  const float pad = std::max(4.0f, std::min(b.w, b.h) * 0.08f);
  // Alpha swings between 0.5 and 1.0 about once a second (2 pi / 6 is roughly 1.05 s), so the
  // frame never vanishes.
  const float pulse = 0.75f + 0.25f * static_cast<float>(std::sin(seconds * 6.0));
  const float rounding = std::min(b.w, b.h) * 0.25f + pad;
  dl->AddRect(ImVec2(b.min.x - pad, b.min.y - pad), ImVec2(b.max.x + pad, b.max.y + pad),
              Color({1.0f, 0.86f, 0.25f, pulse}), rounding, 0, std::max(3.0f, pad * 0.7f));
}

// The shape is tested before the fill method, so the order of the branches matters. Ring always
// follows the fill amount, Circle and Coin only when the method is Radial360, and the icons, Lock,
// Arrow and toggles ignore it. Whatever is left is a rectangle, cut by the fill method.
void DrawImage(ImDrawList* dl, const engine::UIDrawItem& item, const Box& b) {
  using engine::UIShape;
  const ImU32 col = Color(item.color);
  const ImVec2 c((b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f);
  const float r = std::min(b.w, b.h) * 0.5f;
  const float fill = item.fillAmount;
  if (item.shape == UIShape::Ring) {
    DrawRing(dl, c, r * 0.86f, std::max(2.0f, r * 0.22f), fill, item.fillClockwise, col);
  } else if (item.shape == UIShape::Circle || item.shape == UIShape::Coin) {
    if (item.fillMethod == engine::FillMethod::Radial360)
      DrawPie(dl, c, r, fill, item.fillClockwise, col);
    else
      dl->AddCircleFilled(c, r, col, 40);
    // The rim is drawn whole even over a partly filled coin. Its colour is fixed here, so the grey
    // state has to be applied to it separately.
    if (item.shape == UIShape::Coin) {
      const glm::vec4 rim{0.85f, 0.55f, 0.05f, item.color.a};
      dl->AddCircle(c, r * 0.72f, Color(item.grayscale ? engine::UIDrawList::Grayscale(rim) : rim), 32,
                    std::max(1.5f, r * 0.12f));
    }
  } else if (item.shape == UIShape::Arrow) {
    // The angle comes from the quad before its flip to y-down, hence the negated sign below. At
    // zero the arrow points right.
    const float rot = item.quad.Rotation();
    auto at = [&](float x, float y) {
      const float cs = std::cos(-rot), sn = std::sin(-rot);
      return ImVec2(c.x + (x * cs - y * sn) * r, c.y + (x * sn + y * cs) * r);
    };
    dl->AddTriangleFilled(at(1.0f, 0.0f), at(-0.6f, -0.7f), at(-0.6f, 0.7f), col);
  } else if (item.shape == UIShape::Lock) {
    dl->AddRectFilled(ImVec2(c.x - r * 0.6f, c.y - r * 0.1f), ImVec2(c.x + r * 0.6f, c.y + r * 0.8f), col,
                      r * 0.15f);
    // The shackle is the upper half circle, from pi to 2 pi in y-down pixels, standing on the
    // body's top edge.
    dl->PathArcTo(ImVec2(c.x, c.y - r * 0.1f), r * 0.4f, IM_PI, 2.0f * IM_PI, 16);
    dl->PathStroke(col, 0, r * 0.18f);
  } else if (item.shape == UIShape::Handcuffs || item.shape == UIShape::Bolt ||
             item.shape == UIShape::Burst) {
    DrawIcon(dl, item.shape, c, r, col);
  } else if (item.shape == UIShape::Gear || item.shape == UIShape::Speaker ||
             item.shape == UIShape::Vibration) {
    DrawSettingsIcon(dl, item.shape, c, r, col);
  } else if (item.shape == UIShape::ToggleOn || item.shape == UIShape::ToggleOff) {
    DrawToggle(dl, item, b);
  } else if (item.fillMethod == engine::FillMethod::Radial360) {
    DrawPie(dl, c, r, fill, item.fillClockwise, col);
  } else {
    // Only one edge moves. With a width of 200 and fill 0.25, origin 0 keeps the left 50 pixels
    // and any other origin the right 50.
    ImVec2 min = b.min, max = b.max;
    if (item.fillMethod == engine::FillMethod::Horizontal) {
      const float w = b.w * std::clamp(fill, 0.0f, 1.0f);
      if (item.fillOrigin == 0)
        max.x = min.x + w;
      else
        min.x = max.x - w;
    } else if (item.fillMethod == engine::FillMethod::Vertical) {
      const float h = b.h * std::clamp(fill, 0.0f, 1.0f);
      // Origin 0 fills from the bottom; since y grows downwards, that moves the top edge.
      if (item.fillOrigin == 0)
        min.y = max.y - h;
      else
        max.y = min.y + h;
    }
    // A quarter of the short side rounds a button; a big panel keeps a modest corner.
    const float rounding =
        item.shape == UIShape::RoundedRect ? std::min(std::min(b.w, b.h) * 0.25f, 48.0f * item.scale) : 0.0f;
    dl->AddRectFilled(min, max, col, rounding);
  }
}

void DrawText(ImDrawList* dl, ImFont* font, const engine::UIDrawItem& item, const Box& b) {
  const float size = item.fontSize;
  const char* text = item.text.c_str();
  // The wrap width of 0 turns wrapping off, so lines break only at newlines and a long text may
  // run past its box.
  const ImVec2 extent = font->CalcTextSizeA(size, 1e6f, 0.0f, text);
  const int a = static_cast<int>(item.alignment);  // Upper/Middle/Lower x Left/Center/Right
  // For example, alignment 5 gives row 1 and column 2: middle right.
  const int row = a / 3, col = a % 3;
  const float x = col == 0 ? b.min.x : col == 1 ? (b.min.x + b.max.x - extent.x) * 0.5f : b.max.x - extent.x;
  const float y = row == 0 ? b.min.y : row == 1 ? (b.min.y + b.max.y - extent.y) * 0.5f : b.max.y - extent.y;
  // A soft drop shadow keeps white text readable over the bright city.
  const ImU32 shadow = Color({0.0f, 0.0f, 0.0f, 0.35f * item.color.a});
  // The offset scales with the font size, and the shadow must come first to lie beneath the text.
  dl->AddText(font, size, ImVec2(x + size * 0.04f, y + size * 0.05f), shadow, text);
  dl->AddText(font, size, ImVec2(x, y), Color(item.color), text);
}

// The value is used as a fraction of the track's width, so 0..1 spans it. The value itself is not
// clamped here.
void DrawSlider(ImDrawList* dl, const engine::UIDrawItem& item, const Box& b) {
  const float rounding = b.h * 0.5f;
  dl->AddRectFilled(b.min, b.max, Color(item.trackColor), rounding);
  const float v = item.value;
  if (v > 0.0f) dl->AddRectFilled(b.min, ImVec2(b.min.x + b.w * v, b.max.y), Color(item.fillColor), rounding);
  // The handle's radius is 0.8 of the track's height, so it stands out above and below, and past
  // the ends at 0 and 1.
  if (item.showHandle)
    dl->AddCircleFilled(ImVec2(b.min.x + b.w * v, (b.min.y + b.max.y) * 0.5f), b.h * 0.8f,
                        Color(item.handleColor));
}

// Needs a current ImGui context. Returns null when the file is absent; the check comes first
// because ImGui may assert on a font it cannot open.
ImFont* LoadFont(const char* file, float size = kFontBase) {
  ImGuiIO& io = ImGui::GetIO();
  const std::filesystem::path p = std::filesystem::path(PATROL_FONT_DIR) / file;
  std::error_code ec;
  if (std::filesystem::exists(p, ec)) return io.Fonts->AddFontFromFileTTF(p.c_str(), size);
  return nullptr;
}

}  // namespace

HudPass::HudPass() {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini next to the player's files
  regular_ = LoadFont("DejaVuSans.ttf");
  bold_ = LoadFont("DejaVuSans-Bold.ttf");
  small_ = LoadFont("DejaVuSans.ttf", 20.0f);
  // The regular font is settled first because the other two fall back to it. After this none of
  // the three is null, which the drawing code relies on. The context's font atlas owns them.
  if (!regular_) regular_ = io.Fonts->AddFontDefault();  // the font package is optional
  if (!bold_) bold_ = regular_;
  if (!small_) small_ = regular_;
  ImGui::StyleColorsDark();
  // Needs a current GL context; the string heads the backend's shaders.
  ImGui_ImplOpenGL3_Init("#version 330");
}

HudPass::~HudPass() {
  // The backend keeps its state in the ImGui context, so it must shut down before the context
  // goes.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext();
}

void HudPass::SetPointer(float x, float y, bool down) {
  pointerX_ = x;
  pointerY_ = y;
  pointerDown_ = down;
}

void HudPass::Draw(const engine::Engine& engine, int width, int height, bool paused, bool inspector, float dt,
                   const glm::mat4& viewProjection) {
  (void)viewProjection;
  // No platform backend feeds ImGui here, so size, time and mouse are set by hand, and before
  // NewFrame, which reads them.
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  // ImGui asserts on a time step of zero, hence the small floor.
  io.DeltaTime = std::max(dt, 1e-4f);
  io.MousePos = ImVec2(pointerX_, pointerY_);
  io.MouseDown[0] = pointerDown_;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  // The background list lies beneath every ImGui window, so the inspector covers the HUD.
  ImDrawList* dl = ImGui::GetBackgroundDrawList();

  // Without a UI module the loop runs over this empty list, and the joystick and overlays are
  // still drawn.
  static const std::vector<engine::UIDrawItem> kNone;
  const auto* ui = engine.FindModule<engine::UILayoutModule>();
  for (const engine::UIDrawItem& item : ui ? ui->drawItems() : kNone) {
    const engine::UIQuad q = item.quad.ToTopLeftOrigin(static_cast<float>(height));
    const Box b = AxisBox(q);
    switch (item.kind) {
      case engine::UIDrawKind::Image:
        DrawImage(dl, item, b);
        if (item.focused) DrawFocus(dl, b, engine.time().unscaledTime);
        break;
      case engine::UIDrawKind::Text:
        if (item.worldSpace && item.depth < kNearLabelFade) {
          // A label in the world seen from close by (the upgrade view beside its pad) would
          // stand over the officer: it fades out as the camera comes near.
          engine::UIDrawItem faded = item;
          // The fade is linear between the two distances: at depth 11 it is (11 - 9.5) / (12.5 -
          // 9.5) = 0.5. It works on a copy because the item is read-only.
          faded.color.a *=
              std::clamp((item.depth - kNearLabelGone) / (kNearLabelFade - kNearLabelGone), 0.0f, 1.0f);
          if (faded.color.a > 0.01f) DrawText(dl, item.bold ? bold_ : regular_, faded, b);
        } else {
          DrawText(dl, item.bold ? bold_ : regular_, item, b);
        }
        break;
      case engine::UIDrawKind::Slider:
        DrawSlider(dl, item, b);
        break;
    }
  }

  if (const auto* input = engine.FindModule<engine::InputModule>()) {
    const engine::JoystickVisual& v = input->joystick().Visual();
    if (v.shown) {
      // Screen pixels of the joystick are y-up like the UI; flip to draw.
      const ImVec2 o(v.origin.x, static_cast<float>(height) - v.origin.y);
      const ImVec2 k(v.knob.x, static_cast<float>(height) - v.knob.y);
      // Dark and see-through with a light rim inside a dark one: it shows on bright paving
      // and dark asphalt alike.
      const float line = std::max(2.0f, v.radius * 0.035f);
      dl->AddCircleFilled(o, v.radius, Color(v.baseColor), 48);
      // Pushed out by one line width so the rims touch without overlapping: for radius 100 the
      // line is 3.5, the light rim covers 98.25 to 101.75 and the dark one 101.75 to 105.25.
      dl->AddCircle(o, v.radius + line, Color({0.02f, 0.03f, 0.06f, 0.55f}), 48, line);
      dl->AddCircle(o, v.radius, Color({1, 1, 1, 0.8f}), 48, line);
      const float knob = v.radius * 0.42f;
      dl->AddCircleFilled(k, knob, Color(v.knobColor), 32);
      dl->AddCircle(k, knob, Color({1, 1, 1, 0.9f}), 32, line);
    }
  }

  if (paused) {
    // The foreground list lies above all ImGui windows, so the veil dims the inspector as well.
    ImDrawList* fg = ImGui::GetForegroundDrawList();
    fg->AddRectFilled(ImVec2(0, 0), io.DisplaySize, Color({0.05f, 0.07f, 0.12f, 0.45f}));
    const char* text = "Paused";
    const float size = static_cast<float>(height) * 0.05f;
    const ImVec2 ext = bold_->CalcTextSizeA(size, 1e6f, 0.0f, text);
    fg->AddText(bold_, size, ImVec2((io.DisplaySize.x - ext.x) * 0.5f, (io.DisplaySize.y - ext.y) * 0.5f),
                IM_COL32(255, 255, 255, 255), text);
  }
  if (inspector) DrawRecordsOverlay(engine, small_);

  // Closes the frame: nothing may be added to the draw lists after this, and the draw data exists
  // only from here on.
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace render
