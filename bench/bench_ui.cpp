// Cost of the UI per frame: the layout pass, the renderer's draw list and a pointer hit test
// over a HUD larger than the game's (20 panels of 10 widgets).
#include <string>

#include <benchmark/benchmark.h>

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILayoutModule.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIText.h"

namespace {

// Builds one canvas, 20 panels and 200 items. Four items in each panel are image buttons and six
// are texts, which makes 80 buttons and 120 texts.
void BuildHud(engine::Engine& engine) {
  engine.Module<engine::Screen>().SetSize(1080, 1920);
  auto& canvasGo = engine.scene().CreateGameObject("HUD");
  canvasGo.AddComponent<engine::Canvas>();
  for (int p = 0; p < 20; ++p) {
    auto& panel = engine.scene().CreateGameObject("Panel " + std::to_string(p), &canvasGo.transform());
    auto& pr = panel.AddComponent<engine::UIRect>();
    // Anchored across the parent's full width, so the negative size delta makes the panel 40
    // narrower than its parent. Panels are 80 high and 90 apart (100, 190, up to 1810), which
    // leaves gaps of 10.
    pr.SetAnchors({0, 0}, {1, 0});
    pr.SetSizeDelta({-40, 80});
    pr.SetAnchoredPosition({0, 100.0f + 90.0f * static_cast<float>(p)});
    panel.AddComponent<engine::UIImage>();
    for (int w = 0; w < 10; ++w) {
      auto& item = engine.scene().CreateGameObject("Item", &panel.transform());
      auto& r = item.AddComponent<engine::UIRect>();
      // Each item takes a tenth of the panel's width, item 3 from 0.3 to 0.4, and the size delta
      // shrinks it by 8 to part it from its neighbours.
      r.SetAnchors({0.1f * static_cast<float>(w), 0}, {0.1f * static_cast<float>(w + 1), 1});
      r.SetSizeDelta({-8, -8});
      if (w % 3 == 0) {
        item.AddComponent<engine::UIImage>();
        item.AddComponent<engine::UIButton>();
      } else {
        item.AddComponent<engine::UIText>().SetText("123");
      }
    }
  }
}

void BM_LayoutRefresh(benchmark::State& state) {
  engine::Engine engine;
  BuildHud(engine);
  auto& layout = engine.Module<engine::UILayoutModule>();
  // Nothing changes between calls, so this is the cost of a pass over a HUD that stands still.
  for (auto _ : state) layout.Refresh();
}
BENCHMARK(BM_LayoutRefresh);

void BM_CollectDrawList(benchmark::State& state) {
  engine::Engine engine;
  BuildHud(engine);
  for (auto _ : state) benchmark::DoNotOptimize(engine::UIRoot::CollectDrawList(engine.scene()));
}
BENCHMARK(BM_CollectDrawList);

void BM_HitTest(benchmark::State& state) {
  engine::Engine engine;
  BuildHud(engine);
  auto& events = engine.Module<engine::UIEventSystem>();
  // A fixed point at half the screen's width, so every iteration repeats the same search.
  for (auto _ : state) benchmark::DoNotOptimize(events.HitTest({540.0f, 1000.0f}));
}
BENCHMARK(BM_HitTest);

}  // namespace
