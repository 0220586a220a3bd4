// The particle rotation of three axis angles, against products worked out by
// hand from the axis matrices by rows: X = (1, 0, 0), (0, c, s), (0, -s, c);
// Y = (c, 0, -s), (0, 1, 0), (s, 0, c); Z = (c, s, 0), (-s, c, 0), (0, 0, 1).
#include <gtest/gtest.h>

#include <cmath>

#include "client/script/world/ParticleRotation.h"

namespace {

constexpr float kQuarterTurn = 1.5707963267948966f;

TEST(ParticleRotationTest, TheFactorsTurnByRowsInTheOrderXYZ) {
  struct Case {
    const char* what;
    NiPoint3 angles;
    float rows[3][3];
  };
  const Case cases[] = {
      {"none", NiPoint3(0, 0, 0), {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {"x", NiPoint3(kQuarterTurn, 0, 0), {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}},
      {"y", NiPoint3(0, kQuarterTurn, 0), {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}},
      {"z", NiPoint3(0, 0, kQuarterTurn), {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}},
      // X * Z, not Z * X: (Z * X) has rows (0, 0, 1), (-1, 0, 0), (0, -1, 0).
      {"x then z", NiPoint3(kQuarterTurn, 0, kQuarterTurn), {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},
      {"x then y", NiPoint3(kQuarterTurn, kQuarterTurn, 0), {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}}},
      {"all three", NiPoint3(kQuarterTurn, kQuarterTurn, kQuarterTurn), {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}},
  };
  for (const Case& c : cases) {
    const NiMatrix3 rotation = ParticleRotation(c.angles);
    for (uint32_t row = 0; row < 3; ++row) {
      for (uint32_t col = 0; col < 3; ++col) {
        EXPECT_NEAR(rotation.GetEntry(row, col), c.rows[row][col], 1e-6f) << c.what << " at " << row << "," << col;
      }
    }
  }
}

// Half a radian about x puts its cosine and sine where the rows say.
TEST(ParticleRotationTest, AnAngleGivesItsSineAndCosine) {
  const float angle = 0.5f;
  const NiMatrix3 rotation = ParticleRotation(NiPoint3(angle, 0, 0));
  EXPECT_NEAR(rotation.GetEntry(1, 1), std::cos(angle), 1e-6f);
  EXPECT_NEAR(rotation.GetEntry(1, 2), std::sin(angle), 1e-6f);
  EXPECT_NEAR(rotation.GetEntry(2, 1), -std::sin(angle), 1e-6f);
}

}  // namespace
