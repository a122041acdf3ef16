#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace patrol {

// 64-bit FNV-1a over a byte stream built from fixed-size little-endian fields: fast, stable
// across builds and machines, and good enough to tell two game states apart.
class Fnv1a64 {
 public:
  static constexpr std::uint64_t kOffset = 14695981039346656037ull;
  static constexpr std::uint64_t kPrime = 1099511628211ull;

  void Bytes(std::span<const std::uint8_t> bytes);
  void U64(std::uint64_t v);
  void I32(std::int32_t v) { U64(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
  // By its bits, so -0 and 0 differ and nothing is rounded on the way.
  void F32(float v);
  // Length first, so "ab"+"c" and "a"+"bc" differ.
  void Text(std::string_view text);
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = kOffset;
};

// The state a day ends in, as one number: the save record in its stored binary form, then
// every character in scene order (the officer, then each criminal): its object name, its
// world position and rotation by their bits and the class of its current state; a criminal
// also its region and whether it is arrested or jailed. Instance ids are left out: they
// count every object the process ever made, so a game loaded from the save gives other ids
// to the same characters. 0 when no game scene is up.
std::uint64_t StateHash(const engine::Engine& engine);

// As 16 lowercase hex digits, the way the run report writes it.
std::string HashText(std::uint64_t hash);

}  // namespace patrol
