/*
 * Passes tile cache layers through unchanged in both directions, so a layer's stored size equals
 * its plain size.
 */
#include "engine/nav/internal/CopyCompressor.h"

#include <cstring>

namespace engine::nav {

int CopyCompressor::maxCompressedSize(const int bufferSize) {
  return bufferSize;
}

dtStatus CopyCompressor::compress(const unsigned char* buffer, const int bufferSize,
                                  unsigned char* compressed, const int maxCompressedSize,
                                  int* compressedSize) {
  // Tested before the copy, so a refused call leaves the destination and the reported size
  // untouched. A destination of exactly the same size is enough.
  if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
  *compressedSize = bufferSize;
  return DT_SUCCESS;
}

dtStatus CopyCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                    unsigned char* buffer, const int maxBufferSize, int* bufferSize) {
  if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  // The two buffers must not overlap, as memcpy requires.
  std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
  *bufferSize = compressedSize;
  return DT_SUCCESS;
}

}  // namespace engine::nav
