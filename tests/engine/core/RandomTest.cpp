/*
 * Checks that a random source repeats its draws from the same seed. Restart returns to the seed's
 * first draws, and StartStream moves to a numbered stream that does not depend on earlier draws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

namespace {

std::vector<std::uint64_t> Draw(engine::Random& random, int n) {
  std::vector<std::uint64_t> out;
  for (int i = 0; i < n; ++i) out.push_back(random.Next());
  return out;
}

TEST(Random, RestartGoesBackToTheFirstDrawsOfTheSeed) {
  engine::Random fresh(17);
  const auto first = Draw(fresh, 4);
  engine::Random played(17);
  Draw(played, 9);
  played.Restart();
  EXPECT_EQ(Draw(played, 4), first);
  EXPECT_EQ(played.seed(), 17u);
}

TEST(Random, AStreamDependsOnTheSeedAndItsNumberAloneNotOnWhatWasDrawnBefore) {
  engine::Random fresh(17);
  fresh.StartStream(2);
  const auto day2 = Draw(fresh, 4);
  engine::Random played(17);
  Draw(played, 9);
  played.StartStream(2);
  EXPECT_EQ(Draw(played, 4), day2);

  struct Other {
    std::uint64_t seed;
    std::uint64_t stream;
  };
  // The cases change the stream alone, the seed alone, and then use stream 0, so both numbers must
  // shape the draws.
  for (const Other o : {Other{17, 3}, Other{18, 2}, Other{17, 0}}) {
    engine::Random other(o.seed);
    other.StartStream(o.stream);
    EXPECT_NE(Draw(other, 4), day2) << "seed " << o.seed << ", stream " << o.stream;
  }
}

}  // namespace
