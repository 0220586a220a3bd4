/*
 * Compares the engine with fixed output sequences for both ways of seeding, and checks that a
 * reseed restarts the sequence completely. Every comparison starts from a fresh seed, because each
 * draw moves the engine on.
 */
#include "base/util/SFMT19937.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes the engine by reference, so a second call continues where the first one stopped.
std::vector<uint32_t> Draw(Kt::SFMT19937& engine, size_t n) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < n; ++i) out.push_back(engine.Next());
  return out;
}

// The first outputs of the reference implementation's published test run.
TEST(SFMT19937, MatchesTheReferenceOutput) {
  Kt::SFMT19937 engine;
  engine.ReseedWord(1234);
  EXPECT_EQ(Draw(engine, 5), (std::vector<uint32_t>{3440181298u, 1564997079u, 1510669302u, 2930277156u, 1452439940u}));

  // Reseeding the used engine also shows that nothing of the earlier sequence leaks into the new
  // one.
  engine.Reseed(std::vector<uint32_t>{0x1234, 0x5678, 0x9abc, 0xdef0});
  EXPECT_EQ(Draw(engine, 5), (std::vector<uint32_t>{2920711183u, 3885745737u, 3501893680u, 856470934u, 1421864068u}));
}

TEST(SFMT19937, SingleWordSeeds) {
  struct Case {
    uint32_t seed;
    std::vector<uint32_t> first;
  };
  const Case cases[] = {
      {0u, {0x5b889b2fu, 0xda3af938u, 0x67a03e46u, 0x13916aa3u}},
      {1u, {0xd7f762b2u, 0x3aa34e01u, 0x1ff41e38u, 0x0005ad25u}},
      {0xFFFFFFFFu, {0x86998b05u, 0xee7ad1e8u, 0xd2c3f06au, 0xeb1f3531u}},
  };
  for (const Case& c : cases) {
    Kt::SFMT19937 engine;
    // This overload passes a one-element array to the array mixer, a different path from
    // ReseedWord.
    engine.Reseed(c.seed);
    EXPECT_EQ(Draw(engine, 4), c.first) << c.seed;
  }
}

TEST(SFMT19937, ReseedingRestartsAcrossTheRegeneration) {
  Kt::SFMT19937 engine;
  engine.Reseed(77u);
  // Past one whole state so that the block recursion runs twice.
  const std::vector<uint32_t> first = Draw(engine, 1500);
  EXPECT_EQ(engine.Count(), 1500u);
  // 1500 draws end inside a block of 624 words, so the reseed must also discard the unread rest.
  engine.Reseed(77u);
  EXPECT_EQ(engine.Count(), 0u);
  EXPECT_EQ(Draw(engine, 1500), first);

  Kt::SFMT19937 other;
  other.Reseed(78u);
  EXPECT_NE(other.Next(), first[0]);
}

}  // namespace
