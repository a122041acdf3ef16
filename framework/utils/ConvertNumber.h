#pragma once
#include <cstdint>
#include <string>

// Short labels for counts: 1250 reads "1.2K".
class ConvertNumber {
 public:
  static std::string ConvertNumberToK(std::int32_t number);
};
