/*
 * Checks the packing of floats into signed 16-bit codes around a midpoint offset and a half range,
 * and the way back. QuantizeFloats fills in the array's offset, half range and codes, and
 * DequantizeFloats rebuilds the floats from these three.
 */
#include "engine/scene/NiQuantizedFloatArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(NiQuantizedFloatArray, CodesSpanTheValueRange) {
  const float afValues[] = {-2.0f, 6.0f, 2.0f, 4.0f, 0.5f};
  NiQuantizedFloatArray kArray;
  QuantizeFloats(kArray, afValues, 5);
  EXPECT_EQ(kArray.m_fOffset, 2.0f);
  EXPECT_EQ(kArray.m_fHalfRange, 4.0f);
  ASSERT_EQ(kArray.m_uiCount, 5u);
  // A code is (value - offset) / half range * 32767 with the fraction dropped: 4.0 gives 16383.5,
  // kept as 16383, and 0.5 gives about -12287.6, kept as -12287.
  EXPECT_EQ(std::vector<int16_t>(kArray.m_psCodes, kArray.m_psCodes + 5),
            (std::vector<int16_t>{-32767, 32767, 0, 16383, -12287}));
  float afBack[5];
  DequantizeFloats(kArray.m_psCodes, kArray.m_fOffset, kArray.m_fHalfRange, afBack, 5);
  // Dropping the fraction loses less than one code step, which is 4 / 32767 here.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(afBack[i], afValues[i], 4.0f / 32767) << i;
  EXPECT_EQ(afBack[0], -2.0f);
  EXPECT_EQ(afBack[1], 6.0f);
}

TEST(NiQuantizedFloatArray, EqualValuesAndEmptyArrays) {
  const float afSame[] = {1.5f, 1.5f, 1.5f};
  NiQuantizedFloatArray kArray;
  QuantizeFloats(kArray, afSame, 3);
  EXPECT_EQ(kArray.m_fHalfRange, 0.0f);
  EXPECT_EQ(kArray.m_psCodes[2], 0);
  float afBack[3];
  DequantizeFloats(kArray.m_psCodes, kArray.m_fOffset, kArray.m_fHalfRange, afBack, 3);
  EXPECT_EQ(afBack[1], 1.5f);

  QuantizeFloats(kArray, nullptr, 0);
  EXPECT_EQ(kArray.m_uiCount, 0u);
  EXPECT_NE(kArray.m_psCodes, nullptr);
  float fMin, fMax;
  // With no values the range stays inverted: the minimum is the largest float and the maximum its
  // negative.
  GetFloatRange(nullptr, 0, fMin, fMax);
  EXPECT_EQ(fMin, 3.4028235e38f);
  EXPECT_EQ(fMax, -3.4028235e38f);
}

TEST(NiQuantizedFloatArray, AValueThatIsNotANumberGetsCodeZero) {
  const float afValues[] = {0.0f, std::nanf(""), 2.0f};
  NiQuantizedFloatArray kArray;
  QuantizeFloats(kArray, afValues, 3);
  EXPECT_EQ(kArray.m_psCodes[1], 0);
}

}  // namespace
