#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/nav/internal/NavWorld.h"

namespace engine::nav {

// A baked navigation mesh kept as content, so a first launch does not rasterize the level:
// the tile cache layers and the key (NavWorld::BakeKey) of the boxes and settings they were
// baked from, and the mesh tiles built from those layers in the order they are added.
// Little-endian: the magic "PNAVBAKE", the format version, the key, the layer count, each
// layer's tile x, tile z, byte count and bytes, the mesh tile count, each tile's byte count
// and bytes, the count of carved tiles, each one's tile x, tile z, layer, box count, boxes
// (seven floats each), byte count and bytes, then a checksum of all before it.
// The carved tiles are those the level's carving obstacles cut when it starts, so a first
// launch swaps them in rather than carving them.
struct BakeFile {
  static constexpr std::uint32_t kVersion = 2;

  std::uint64_t key = 0;
  std::vector<NavWorld::BakedLayer> layers;
  std::vector<std::vector<unsigned char>> tiles;
  std::vector<TileCarver::Carving> carved;

  // Thrown for a file that is not a whole, intact bake of this format.
  struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  std::vector<unsigned char> Encode() const;
  static BakeFile Decode(std::span<const unsigned char> bytes);
  // Read throws Refused for unreadable or damaged files; Write throws std::runtime_error.
  static BakeFile Read(const std::filesystem::path& file);
  void Write(const std::filesystem::path& file) const;
};

}  // namespace engine::nav
