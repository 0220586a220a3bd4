/*
 * Pins down the exact results of the small value types and helpers: points, colours, debug text,
 * streams, the table square root, identity tables and caseless compares. Debug strings arrive as
 * engine memory blocks, so Take turns each into a std::string and frees the block, inside a
 * fixture that provides that memory. The table square root also needs its global table, which
 * NiFastSqrtTest builds before each of its cases and frees afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/system/NiMemory.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiIdentityTables.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMath.h"
#include "engine/system/NiMemoryStream.h"
#include "engine/system/NiPoint2.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiStricmp.h"
#include "engine/system/tests/EngineMemoryTest.h"
#include "engine/system/tests/MathTestSupport.h"
#include "testing/Fixture.h"

namespace {

using NiMakeDebugStringTest = EngineMemoryTest;

// Takes ownership of pcText, which must not be null. The text is copied first, because the block
// is gone after NiMemFree.
std::string Take(char* pcText) {
  std::string kText(pcText);
  NiMemFree(pcText);
  return kText;
}

TEST(NiPoint3, Arithmetic) {
  NiPoint3 kA(1, 2, 3), kB(4, 5, 6);
  EXPECT_EQ(kA + kB, NiPoint3(5, 7, 9));
  EXPECT_EQ(kB - kA, NiPoint3(3, 3, 3));
  EXPECT_EQ(-kA, NiPoint3(-1, -2, -3));
  EXPECT_EQ(kA.Dot(kB), 32.0f);
  EXPECT_EQ(NiPoint3(1, 0, 0).Cross(NiPoint3(0, 1, 0)), NiPoint3(0, 0, 1));
  // (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4) = (-3, 6, -3).
  EXPECT_EQ(kA.Cross(kB), NiPoint3(-3, 6, -3));
  kA += kB;
  EXPECT_EQ(kA, NiPoint3(5, 7, 9));
  EXPECT_TRUE(kA != NiPoint3(5, 7, 8));
}

TEST(NiPoint3, Unitize) {
  NiPoint3 kP(3, 4, 0);
  // Unitize returns the length the vector had before, and scales the vector in place.
  EXPECT_EQ(kP.Unitize(), 5.0f);
  EXPECT_EQ(kP, NiPoint3(0.6f, 0.8f, 0.0f));
  NiPoint3 kTiny(0, 0, 1e-7f);
  // A length of 1e-7 counts as zero: the vector is cleared and 0 returned, so callers can tell
  // that no direction was left.
  EXPECT_EQ(kTiny.Unitize(), 0.0f);
  EXPECT_EQ(kTiny, NiPoint3::ZERO);
}

TEST(NiPoint3, UnitCross) {
  EXPECT_EQ(NiPoint3::UnitCross(NiPoint3(2, 0, 0), NiPoint3(0, 3, 0)), NiPoint3(0, 0, 1));
  EXPECT_EQ(NiPoint3::UnitCross(NiPoint3(1, 0, 0), NiPoint3(2, 0, 0)), NiPoint3::ZERO);
  // Neither input is zero, but their cross product has length 1e-4 * 1e-3 = 1e-7, too short to be
  // given a direction.
  EXPECT_EQ(NiPoint3::UnitCross(NiPoint3(1e-4f, 0, 0), NiPoint3(0, 1e-3f, 0)), NiPoint3::ZERO);
}

TEST(NiRotateRight, CountIsTakenModulo32) {
  EXPECT_EQ(NiRotateRight(0x12345678u, 4), 0x81234567u);
  EXPECT_EQ(NiRotateRight(0x00000001u, 1), 0x80000000u);
  EXPECT_EQ(NiRotateRight(0x12345678u, 0), 0x12345678u);
  // Counts 0 and 32 are the edge cases, since C++ leaves a shift of a 32-bit value by 32
  // undefined. A count of 36 acts as 4.
  EXPECT_EQ(NiRotateRight(0x12345678u, 32), 0x12345678u);
  EXPECT_EQ(NiRotateRight(0x12345678u, 36), 0x81234567u);
}

TEST(NiColor, ScaleAndClampToOne) {
  NiColor kBright(2, 1, 0.5f);
  kBright.ScaleToOne();
  // All channels are divided by the largest, 2, which keeps their ratios; a colour whose largest
  // channel is 1 stays as it is.
  EXPECT_EQ(kBright, NiColor(1, 0.5f, 0.25f));
  NiColor kDim(0.5f, 0.9f, 1);
  kDim.ScaleToOne();
  EXPECT_EQ(kDim, NiColor(0.5f, 0.9f, 1));
  NiColor kMixed(1.5f, -2, 0.5f);
  kMixed.ClampToOne();
  // Clamping works on each channel by itself and only from above, so -2 is kept.
  EXPECT_EQ(kMixed, NiColor(1, -2, 0.5f));

  NiColorA kAlpha(2, 1, 0.5f, 3);
  kAlpha.ScaleToOne();
  // The divisor is the largest colour channel, 2, and not the larger alpha 3; alpha ends at 1 by
  // itself.
  EXPECT_EQ(kAlpha, NiColorA(1, 0.5f, 0.25f, 1));
  NiColorA kClamped(1.5f, 0.5f, -1, 2);
  kClamped.ClampToOne();
  EXPECT_EQ(kClamped, NiColorA(1, 0.5f, -1, 1));
}

TEST_F(NiMakeDebugStringTest, LineForms) {
  EXPECT_EQ(Take(NiMakeDebugHeaderString("NiLight")), "--- NiLight ---");
  EXPECT_EQ(Take(NiMakeDebugString("m_bSmooth", true)), "m_bSmooth = true");
  EXPECT_EQ(Take(NiMakeDebugString("Active", false)), "Active = false");
  EXPECT_EQ(Take(NiMakeDebugString("m_pcName", static_cast<const char*>(nullptr))), "m_pcName = NULL");
  EXPECT_EQ(Take(NiMakeDebugString("m_kName", "Box")), "m_kName = Box");
  EXPECT_EQ(Take(NiMakeDebugString("m_uiRefCount", 4294967295u)), "m_uiRefCount = 4294967295");
  EXPECT_EQ(Take(NiMakeDebugString("m_usFlags", static_cast<unsigned short>(65535))), "m_usFlags = 65535");
  // The lowest int is written as a subtraction because 2147483648 does not fit an int literal. The
  // long case below does the same and needs a 64-bit long.
  EXPECT_EQ(Take(NiMakeDebugString("m_iValue", -2147483647 - 1)), "m_iValue = -2147483648");
  EXPECT_EQ(Take(NiMakeDebugString("m_fPhase", -1.17549435e-38f)), "m_fPhase = -1.17549e-38");
  EXPECT_EQ(Take(NiMakeDebugString("m_dTime", -2.2250738585072014e-308)), "m_dTime = -2.22507e-308");
  EXPECT_EQ(Take(NiMakeDebugString("m_cKey", 'Q')), "m_cKey = Q");
  // An unsigned char prints as a number, while the plain char above prints as a character.
  EXPECT_EQ(Take(NiMakeDebugString("m_ucIndex", static_cast<unsigned char>(255))), "m_ucIndex = 255");
  EXPECT_EQ(Take(NiMakeDebugString("m_sDelta", static_cast<short>(-32768))), "m_sDelta = -32768");
  EXPECT_EQ(Take(NiMakeDebugString("m_lCount", -9223372036854775807L - 1)), "m_lCount = -9223372036854775808");
  EXPECT_EQ(Take(NiMakeDebugString("m_ulCount", 18446744073709551615UL)), "m_ulCount = 18446744073709551615");
  int iValue = 0;
  std::string kPointer = Take(NiMakeDebugString("this", static_cast<const void*>(&iValue)));
  char acExpected[64];
  // The text of %p differs between platforms, so the expected string is made with the same format
  // at run time.
  std::snprintf(acExpected, sizeof(acExpected), "this = %p", static_cast<const void*>(&iValue));
  EXPECT_EQ(kPointer, acExpected);
}

TEST_F(NiMakeDebugStringTest, PointsAndColours) {
  EXPECT_EQ(Take(NiPoint3(1, 2.5f, -3).GetDebugString("m_localTranslate")), "m_localTranslate = (1,2.5,-3)");
  // Colours print with three fixed decimals, unlike points, which drop trailing zeros.
  EXPECT_EQ(Take(NiColor(1, 0.5f, 0.25f).GetDebugString("c")), "c = (1.000,0.500,0.250)");
  EXPECT_EQ(Take(NiColorA(1, 0.5f, 0.25f, 0).GetDebugString("c")), "c = (1.000,0.500,0.250,0.000)");
}

TEST_F(NiMakeDebugStringTest, TwoFloatPoints) {
  EXPECT_EQ(Take(NiPoint2(0.5f, -1).GetDebugString("m_kUV")), "m_kUV = (0.5,-1)");
  // The widest numbers still fit.
  EXPECT_EQ(Take(NiPoint2(-1.17549435e-38f, -3.40282347e+38f).GetDebugString("p")), "p = (-1.17549e-38,-3.40282e+38)");
}

TEST_F(NiMakeDebugStringTest, TwoFloatPointStreamForm) {
  // x 0.5, y -1.0 as little-endian f32.
  const vtest::Bytes kBytes = vtest::HexBytes("00 00 00 3F  00 00 80 BF");
  NiMemoryStream kIn(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
  NiPoint2 kPoint;
  ASSERT_TRUE(kPoint.LoadFromStream(kIn));
  EXPECT_EQ(kPoint, NiPoint2(0.5f, -1.0f));
  NiMemoryStream kOut;
  ASSERT_TRUE(kPoint.SaveToStream(kOut));
  // The size must hold before the compare below, which reads 8 bytes from the buffer.
  ASSERT_EQ(kOut.GetSize(), 8u);
  EXPECT_EQ(0, std::memcmp(kOut.GetBuffer(), kBytes.data(), 8));
  // Six bytes hold all of x but only half of y, so the load has to fail.
  NiMemoryStream kShort(kBytes.data(), 6);
  EXPECT_FALSE(NiPoint2().LoadFromStream(kShort));
}

TEST(NiPoint3, ArrayOperations) {
  NiPoint3 akA[] = {{1, 2, 3}, {-1, 0, 4}};
  const NiPoint3 akB[] = {{2, 2, 2}, {4, -8, 0.5f}};
  NiPoint3::AddScaledArray(akA, 0.5f, akB, 2);
  // Each element of akA gains half of its partner: (1, 2, 3) + (1, 1, 1).
  EXPECT_EQ(akA[0], NiPoint3(2, 3, 4));
  EXPECT_EQ(akA[1], NiPoint3(1, -4, 4.25f));
  // t = 0.25: a quarter of a, three quarters of b.
  NiPoint3::LerpArray(akA, 0.25f, akB, 2);
  // The blend starts from the sums above and overwrites them: y is 0.25 * 3 + 0.75 * 2 = 2.25.
  EXPECT_EQ(akA[0], NiPoint3(2, 2.25f, 2.5f));
  EXPECT_EQ(akA[1], NiPoint3(3.25f, -7, 1.4375f));
}

class NiFastSqrtTest : public EngineMemoryTest {
 protected:
  void SetUp() override {
    EngineMemoryTest::SetUp();
    // The table is freed with NiMemFree, so engine memory must be running before it is made, and
    // TearDown frees it before that memory stops.
    NiFastSqrtTable = NiMakeSqrtMantissaTable();
  }
  void TearDown() override {
    NiMemFree(NiFastSqrtTable);
    // Clearing the global keeps later cases from reading a freed table.
    NiFastSqrtTable = nullptr;
    EngineMemoryTest::TearDown();
  }
};

TEST_F(NiFastSqrtTest, TableRootKeepsSevenMantissaBits) {
  // Exact where the mantissa has seven bits or fewer.
  EXPECT_EQ(NiTableSqrt(1.0f), 1.0f);
  EXPECT_EQ(NiTableSqrt(4.0f), 2.0f);
  EXPECT_EQ(NiTableSqrt(0.25f), 0.5f);
  EXPECT_EQ(NiTableSqrt(2.0f), NiSqrt(2.0f));
  EXPECT_EQ(NiTableSqrt(0.5f), NiSqrt(0.5f));
  // Odd and even exponents above and below 1: the dropped mantissa bits cost
  // at most 1/256 relative.
  for (float fValue : {25.0f, 3.0f, 0.3f, 1e-6f, 7e5f, 1.999f}) {
    // Dropping bits after the seventh lowers the mantissa by less than 1/128, and a root halves a
    // small relative error. For 1.999 the kept mantissa is 1.9921875, about 0.34% low, so the root
    // is about 0.17% low.
    EXPECT_NEAR(NiTableSqrt(fValue) / NiSqrt(fValue), 1.0f, 1.0f / 256.0f) << fValue;
    // Dropped bits can only make the value smaller, so the table root does not exceed the true
    // one.
    EXPECT_LE(NiTableSqrt(fValue), NiSqrt(fValue)) << fValue;
  }
}

TEST_F(NiFastSqrtTest, UnitizeArrayFollowsTheStride) {
  struct Vertex {
    NiPoint3 kNormal;
    float fTag;
  } akVertices[] = {{{3, 4, 0}, 7.0f}, {{0, 0, 0}, 8.0f}, {{0, 0, -0.5f}, 9.0f}};
  // The stride is the whole vertex, not the point; stepping by the point's size would take fTag
  // for a coordinate.
  NiPoint3::UnitizeArray(&akVertices[0].kNormal, 3, sizeof(Vertex));
  EXPECT_TRUE(PointNear(akVertices[0].kNormal, {0.6f, 0.8f, 0}, 0.6f / 128));
  // A zero normal stays zero instead of being divided by its length.
  EXPECT_EQ(akVertices[1].kNormal, NiPoint3(0, 0, 0));
  EXPECT_EQ(akVertices[2].kNormal, NiPoint3(0, 0, -1));
  EXPECT_EQ(akVertices[0].fTag, 7.0f);
  EXPECT_EQ(akVertices[2].fTag, 9.0f);
}

TEST(NiIdentityTables, HoldTheirIndices) {
  for (uint32_t i = 0; i < 15; ++i) {
    EXPECT_EQ(g_kNiIdentityTableA.m_auiIndex[i], i);
    EXPECT_EQ(g_kNiIdentityTableA.m_aucIndex[i], i);
  }
  EXPECT_EQ(g_kNiIdentityTableA.m_ucOne, 1u);
  for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(g_kNiIdentityTableB.m_auiIndex[i], i);
  EXPECT_EQ(g_kNiIdentityTableB.m_uiCount, 8u);
  for (uint32_t k = 0; k < 9; ++k) {
    // Pair k is (0, k), with k running up to 8, one past the last index in this table's
    // m_auiIndex.
    EXPECT_EQ(g_kNiIdentityTableB.m_aucPairs[k][0], 0u);
    EXPECT_EQ(g_kNiIdentityTableB.m_aucPairs[k][1], k);
  }
  EXPECT_EQ(g_kNiIdentityTableB.m_ucOne, 1u);
}

TEST(NiStricmp, IgnoresLetterCase) {
  EXPECT_EQ(NiStricmp("Scene Root", "scene ROOT"), 0);
  EXPECT_NE(NiStricmp("Scene", "Scenes"), 0);
  // Only "Bip01 " with its space is compared; the names first differ at the seventh character.
  EXPECT_EQ(NiStrnicmp("Bip01 Head", "BIP01 Neck", 6), 0);
}

}  // namespace
