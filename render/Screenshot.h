#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace render {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // top row first
};

// Reads the current framebuffer (bottom-up in GL) into a top-down RGBA image.
Image ReadFramebuffer(int width, int height);
// Writes a PNG; throws engine::OutputFileError naming the file when it cannot be written whole.
void WritePng(const Image& image, const std::filesystem::path& file);

}  // namespace render
