#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

// The regions of the city; each district groups a run of them.
enum class RegionType : std::int32_t {
  City1 = 0,
  City2 = 1,
  City3 = 2,
  City4 = 3,
  City5 = 4,
  City6 = 5,
  City7 = 6,
  City8 = 7,
  Park1 = 10,
  Park2 = 11,
  Park3 = 12,
  Park4 = 13,
  Park5 = 14,
  Park6 = 15,
  Getto1 = 20,
  Getto2 = 21,
  Getto3 = 22,
  Getto4 = 23,
  None = 100,
};
ENGINE_ENUM_NAMES(RegionType, City1, City2, City3, City4, City5, City6, City7, City8, Park1, Park2, Park3,
                  Park4, Park5, Park6, Getto1, Getto2, Getto3, Getto4, None)
