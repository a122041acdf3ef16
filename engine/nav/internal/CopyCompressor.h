#pragma once
#include <DetourTileCacheBuilder.h>

namespace engine::nav {

// Tile layers are kept as they are: a city's worth of layers is small, and copying is
// faster than any real compression when a carved tile is rebuilt.
class CopyCompressor final : public dtTileCacheCompressor {
 public:
  int maxCompressedSize(const int bufferSize) override;
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override;
  dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                      const int maxBufferSize, int* bufferSize) override;
};

}  // namespace engine::nav
