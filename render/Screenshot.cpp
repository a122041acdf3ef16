#include "render/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/core/OutputFile.h"

namespace render {

Image ReadFramebuffer(int width, int height) {
  Image img;
  img.width = width;
  img.height = height;
  img.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  std::vector<std::uint8_t> raw(img.rgba.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    std::memcpy(img.rgba.data() + static_cast<std::size_t>(y) * row,
                raw.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
  return img;
}

void WritePng(const Image& image, const std::filesystem::path& file) {
  // The default compression level costs tens of milliseconds per frame; a lighter one is
  // plenty for screenshots.
  stbi_write_png_compression_level = 4;
  // Encoded in memory, then written through a file that checks every write: stb's own file
  // writer ignores a full disk.
  std::string png;
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.rgba.data(), image.width * 4))
    throw std::runtime_error("cannot encode the screenshot " + file.string());
  engine::OutputFile::WriteAll(file, "the screenshot", png);
}

}  // namespace render
