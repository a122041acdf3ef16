#pragma once
#include <functional>

#include "engine/core/Enum.h"

namespace engine {

// The shape of a tween's progress over its duration. The usual easing equations: every
// curve starts at 0 and ends at 1; Back and Elastic overshoot in between.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};
ENGINE_ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                  InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                  InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
                  InOutElastic, InBounce, OutBounce, InOutBounce)

// A hand-made curve: progress 0..1 in, eased progress out.
using EaseFunction = std::function<float(float)>;

// Eased progress for `t` in [0, 1] (values outside are clamped).
float EaseValue(Ease ease, float t);

}  // namespace engine
