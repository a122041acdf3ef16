/*
 * Turns WAV bytes into a clip at the requested rate in stages: ParseWav walks and checks the
 * chunks, Decode averages the channels into floats, and Resample converts those to the target rate
 * and 16 bits. Decode relies on the format checks made before it, such as a nonzero frame size.
 * ReadWav loads the file and hands its bytes to ParseWav.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Builds the value from little-endian bytes one at a time, so host byte order and alignment do not
// matter: hex 44 AC 00 00 gives 44100. The caller makes sure four bytes are there.
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
// Compares exactly four bytes, so the trailing space in "fmt " counts.
bool Tag(const std::uint8_t* p, const char* tag) {
  return std::equal(p, p + 4, tag);
}

struct Format {
  int channels = 0;
  int rate = 0;
  int bits = 0;
};

// Mono floats in -1..1 from the interleaved frames.
std::vector<float> Decode(std::span<const std::uint8_t> data, const Format& f) {
  const std::size_t frameBytes = static_cast<std::size_t>(f.channels) * static_cast<std::size_t>(f.bits / 8);
  // The division drops an incomplete last frame: 10 bytes of 16-bit stereo, at 4 bytes a frame,
  // give 2 frames.
  const std::size_t frames = data.size() / frameBytes;
  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    float sum = 0.0f;
    for (int c = 0; c < f.channels; ++c) {
      const std::uint8_t* s = data.data() + i * frameBytes + static_cast<std::size_t>(c) * (f.bits / 8);
      // 8-bit samples are unsigned with silence at 128, 16-bit ones are signed: a byte of 192
      // gives 0.5, a 16-bit -16384 gives -0.5.
      sum += f.bits == 8 ? (static_cast<float>(s[0]) - 128.0f) / 128.0f
                         : static_cast<float>(static_cast<std::int16_t>(U16(s))) / 32768.0f;
    }
    out[i] = sum / static_cast<float>(f.channels);
  }
  return out;
}

// Linear interpolation: plenty for short effects, and it keeps loops seamless when the
// rates divide evenly.
std::vector<std::int16_t> Resample(const std::vector<float>& in, int from, int to) {
  // Input samples per output sample. From 22050 to 44100 the step is 0.5, so output 3 reads at
  // 1.5, halfway between inputs 1 and 2. The target rate must be above zero.
  const double step = static_cast<double>(from) / static_cast<double>(to);
  const auto count = static_cast<std::size_t>(std::floor(static_cast<double>(in.size()) / step));
  std::vector<std::int16_t> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double at = static_cast<double>(i) * step;
    const auto k = static_cast<std::size_t>(at);
    const float t = static_cast<float>(at - static_cast<double>(k));
    // The last input sample has no successor, so it is held instead of reading past the end.
    const float a = in[k], b = k + 1 < in.size() ? in[k + 1] : in[k];
    // The same scale as decoding, so a file at the mixer's rate comes out sample for sample.
    const long v = std::lround((a + (b - a) * t) * 32768.0f);
    // Clamped before the cast, since a full 1.0 scales to 32768, one more than 16 bits can hold.
    out[i] = static_cast<std::int16_t>(std::clamp(v, -32768L, 32767L));
  }
  return out;
}

}  // namespace

AudioClip ParseWav(std::span<const std::uint8_t> bytes, int sampleRate, const std::string& name) {
  const auto fail = [&](const std::string& why) { return WavError(name + ": " + why); };
  if (bytes.size() > kMaxWavBytes) throw fail("larger than " + std::to_string(kMaxWavBytes) + " bytes");
  // The length stored in the RIFF header is not used; the real byte count bounds the walk.
  if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE"))
    throw fail("not a RIFF/WAVE file");
  std::optional<Format> format;
  std::optional<std::span<const std::uint8_t>> data;
  std::size_t at = 12;
  // Unknown chunks are skipped and a repeated one replaces the earlier. A 5-byte chunk moves the
  // walk on by 8 + 5 + 1 = 14 bytes.
  while (at + 8 <= bytes.size()) {
    const std::uint8_t* chunk = bytes.data() + at;
    const std::uint32_t size = U32(chunk + 4);
    // The loop condition guarantees that this subtraction cannot wrap, and comparing this way
    // avoids overflow from adding to a huge size.
    if (size > bytes.size() - at - 8) throw fail("a chunk runs past the end of the file");
    const std::span<const std::uint8_t> body = bytes.subspan(at + 8, size);
    if (Tag(chunk, "fmt ")) {
      if (size < 16) throw fail("the format chunk is too short");
      const std::uint16_t tag = U16(body.data());
      Format f{U16(body.data() + 2), static_cast<int>(U32(body.data() + 4)), U16(body.data() + 14)};
      if (tag != 1) throw fail("not uncompressed PCM (format " + std::to_string(tag) + ")");
      if (f.channels < 1 || f.channels > 2)
        throw fail(std::to_string(f.channels) + " channels (1 or 2 play)");
      if (f.bits != 8 && f.bits != 16) throw fail(std::to_string(f.bits) + "-bit samples (8 or 16 play)");
      // A stored rate of 2^31 or more becomes negative as an int and is refused here as well.
      if (f.rate < 8000 || f.rate > 192000) throw fail("a rate of " + std::to_string(f.rate) + " Hz");
      // Must match the frame size Decode computes: 2 channels of 16 bits make 4 bytes.
      if (U16(body.data() + 12) != f.channels * (f.bits / 8)) throw fail("a block size that does not fit");
      format = f;
    } else if (Tag(chunk, "data")) {
      data = body;
    }
    // Chunks are padded to an even length.
    at += 8 + static_cast<std::size_t>(size) + (size & 1u);
  }
  if (!format) throw fail("no format chunk");
  if (!data) throw fail("no data chunk");
  AudioClip clip;
  clip.name = name;
  clip.sampleRate = sampleRate;
  // An empty data chunk is accepted and gives a clip without samples, which the mixer does not
  // play.
  clip.samples = Resample(Decode(*data, *format), format->rate, sampleRate);
  return clip;
}

AudioClip ReadWav(const std::filesystem::path& file, int sampleRate) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) throw WavError(file.string() + ": cannot be read (" + ec.message() + ")");
  if (size > kMaxWavBytes)
    throw WavError(file.string() + ": larger than " + std::to_string(kMaxWavBytes) + " bytes");
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // A file that shrank after its size was taken gives a short read, which also fails here.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    throw WavError(file.string() + ": cannot be read");
  return ParseWav(bytes, sampleRate, file.string());
}

}  // namespace engine
