// Renders the real game through the desktop client (SDL's offscreen video driver: EGL on
// Mesa, no X server) and checks the picture a player would see.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/Options.h"
#include "app/Run.h"

namespace {

struct Rgb {
  int r, g, b;
};

class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    unsigned char* raw = stbi_load(file.c_str(), &w_, &h_, &channels_, 3);
    data_.reset(raw);
  }
  bool Loaded() const { return data_ != nullptr; }
  int Width() const { return w_; }
  int Height() const { return h_; }
  Rgb At(int x, int y) const {
    const unsigned char* p =
        data_.get() +
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)) * 3;
    return {p[0], p[1], p[2]};
  }
  // Share of the pixels in a box that pass `test`.
  template <class F>
  double Share(int x0, int y0, int x1, int y1, F test) const {
    int hits = 0, all = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++all) hits += test(At(x, y)) ? 1 : 0;
    return all ? static_cast<double>(hits) / all : 0.0;
  }

 private:
  struct Free {
    void operator()(unsigned char* p) const { stbi_image_free(p); }
  };
  std::unique_ptr<unsigned char, Free> data_;
  int w_ = 0, h_ = 0, channels_ = 0;
};

TEST(DesktopClient, RendersTheOfficerOnThePlazaAfterAScriptedWalk) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const auto dir = std::filesystem::temp_directory_path() / "patrol-screenshot-test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  patrol::Options o;
  o.screenshot = dir / "shot.png";
  // Past the first start's view of the region it unlocks, back behind the officer.
  o.frames = 240;
  o.dataDir = dir / "data";
  o.assetsDir = std::filesystem::path(PATROL_SOURCE_DIR) / "assets";
  o.input = std::filesystem::path(PATROL_SOURCE_DIR) / "tests/player/walk.txt";
  ASSERT_EQ(patrol::Run(o, "patrol"), 0);

  const Picture pic(*o.screenshot);
  ASSERT_TRUE(pic.Loaded());
  EXPECT_EQ(pic.Width(), 540);
  EXPECT_EQ(pic.Height(), 960);

  // The bright plaza pavement covers much of the view.
  const double pavement =
      pic.Share(0, 0, 540, 960, [](Rgb c) { return c.r > 200 && c.g > 185 && c.b > 140 && c.r >= c.b; });
  EXPECT_GT(pavement, 0.3);
  // The follow camera keeps the officer near the middle: his blue uniform is there.
  const double uniform =
      pic.Share(190, 330, 350, 630, [](Rgb c) { return c.b > 120 && c.b - c.r > 50 && c.b - c.g > 15; });
  EXPECT_GT(uniform, 0.004);
  // Not one flat colour: the frame has buildings, shading and UI.
  const double dark = pic.Share(0, 0, 540, 960, [](Rgb c) { return c.r + c.g + c.b < 300; });
  EXPECT_GT(dark, 0.001);
}

}  // namespace
