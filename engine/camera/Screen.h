#pragma once
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/EngineModule.h"
#include "engine/core/Event.h"

namespace engine {

// The size of the picture in pixels. The window sets it when it opens and whenever it is
// resized; headless runs keep the portrait phone size or take `--screen WxH`. Cameras read
// their aspect ratio from here, the UI lays out against it.
class Screen : public EngineModule {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;
  static constexpr int kMaxSide = 16384;  // larger than any real display; guards bad input

  explicit Screen(Engine& engine) : EngineModule(engine) {}

  int width() const { return width_; }
  int height() const { return height_; }
  float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

  // Throws std::invalid_argument unless both sides are in 1..kMaxSide. Raises Resized
  // only when the size really changes.
  void SetSize(int width, int height);

  // "1080x1920" (an 'X' works too) as given on the command line; throws
  // std::invalid_argument quoting the text when it is not two sides in 1..kMaxSide.
  static glm::ivec2 ParseSize(std::string_view text);

  Event<int, int> Resized;

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
};

}  // namespace engine
