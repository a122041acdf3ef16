#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

// An engine with its tween module, one scene object and one plain value to animate. Frames
// are 1/8 s so every step lands exactly on binary fractions of a second.
struct TweenFixture : ::testing::Test {
  static constexpr float kDt = 0.125f;

  engine::Engine e;
  engine::TweenManager& tweens = e.Module<engine::TweenManager>();
  engine::GameObject& box = e.scene().CreateGameObject("box");
  float value = 0.0f;
  int sets = 0;
  std::vector<std::string> log;

  // A tween of `value`, linear unless told otherwise so the numbers read easily.
  engine::Tween FloatTo(float end, float duration, engine::Object* target = nullptr) {
    return tweens
        .To<float>(
            target, [this] { return value; },
            [this](float v) {
              value = v;
              ++sets;
            },
            end, duration)
        .SetEase(engine::Ease::Linear);
  }
  // A linear tween of any float.
  engine::Tween Track(float& v, float end, float duration, engine::Object* target = nullptr) {
    float* p = &v;
    return tweens
        .To<float>(
            target, [p] { return *p; }, [p](float x) { *p = x; }, end, duration)
        .SetEase(engine::Ease::Linear);
  }
  auto Mark(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  void Run(int frames, float dt = kDt) { e.RunFrames(frames, dt); }
};
