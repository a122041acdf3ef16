#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A WAV file in memory, field by field, so a test can write good files and bend single fields.
struct WavBytes {
  std::uint16_t format = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 16;
  std::int32_t blockAlignDelta = 0;  // added to the right block size
  std::vector<std::uint8_t> data;
  bool withFormat = true;
  bool withData = true;
  std::int64_t dataSizeDelta = 0;  // added to the data chunk's stated size

  // Written by index into a grown vector: GCC 12 misreads byte-wise appends as overflows.
  static void PutBytes(std::vector<std::uint8_t>& out, std::uint32_t v, std::size_t count) {
    const std::size_t at = out.size();
    out.resize(at + count);
    for (std::size_t i = 0; i < count; ++i) out[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xff);
  }
  static void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) { PutBytes(out, v, 2); }
  static void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) { PutBytes(out, v, 4); }
  static void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    PutBytes(out,
             static_cast<std::uint32_t>(static_cast<unsigned char>(tag[0])) |
                 static_cast<std::uint32_t>(static_cast<unsigned char>(tag[1])) << 8 |
                 static_cast<std::uint32_t>(static_cast<unsigned char>(tag[2])) << 16 |
                 static_cast<std::uint32_t>(static_cast<unsigned char>(tag[3])) << 24,
             4);
  }
  static void Append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more) {
    const std::size_t at = out.size();
    out.resize(at + more.size());
    for (std::size_t i = 0; i < more.size(); ++i) out[at + i] = more[i];
  }

  WavBytes& Samples16(const std::vector<std::int16_t>& s) {
    data.clear();
    for (std::int16_t v : s) Put16(data, static_cast<std::uint16_t>(v));
    return *this;
  }

  std::vector<std::uint8_t> Build() const {
    std::vector<std::uint8_t> body;
    PutTag(body, "WAVE");
    if (withFormat) {
      PutTag(body, "fmt ");
      Put32(body, 16);
      Put16(body, format);
      Put16(body, channels);
      Put32(body, rate);
      Put32(body, rate * channels * (bits / 8));
      Put16(body, static_cast<std::uint16_t>(channels * (bits / 8) + blockAlignDelta));
      Put16(body, bits);
    }
    // An unknown chunk of odd length, padded, as some editors write: it is skipped.
    PutTag(body, "LIST");
    Put32(body, 3);
    Append(body, {'a', 'b', 'c', 0});
    if (withData) {
      PutTag(body, "data");
      Put32(body, static_cast<std::uint32_t>(static_cast<std::int64_t>(data.size()) + dataSizeDelta));
      Append(body, data);
    }
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    Put32(out, static_cast<std::uint32_t>(body.size()));
    Append(out, body);
    return out;
  }
};
