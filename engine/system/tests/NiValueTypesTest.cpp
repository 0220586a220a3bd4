#include <gtest/gtest.h>

#include "engine/system/NiMemory.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiStricmp.h"
#include "engine/system/tests/EngineMemoryTest.h"

namespace {

using NiMakeDebugStringTest = EngineMemoryTest;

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
  EXPECT_EQ(kA.Cross(kB), NiPoint3(-3, 6, -3));
  kA += kB;
  EXPECT_EQ(kA, NiPoint3(5, 7, 9));
  EXPECT_TRUE(kA != NiPoint3(5, 7, 8));
}

TEST(NiPoint3, Unitize) {
  NiPoint3 kP(3, 4, 0);
  EXPECT_EQ(kP.Unitize(), 5.0f);
  EXPECT_EQ(kP, NiPoint3(0.6f, 0.8f, 0.0f));
  NiPoint3 kTiny(0, 0, 1e-7f);
  EXPECT_EQ(kTiny.Unitize(), 0.0f);
  EXPECT_EQ(kTiny, NiPoint3::ZERO);
}

TEST(NiColor, ScaleAndClampToOne) {
  NiColor kBright(2, 1, 0.5f);
  kBright.ScaleToOne();
  EXPECT_EQ(kBright, NiColor(1, 0.5f, 0.25f));
  NiColor kDim(0.5f, 0.9f, 1);
  kDim.ScaleToOne();
  EXPECT_EQ(kDim, NiColor(0.5f, 0.9f, 1));
  NiColor kMixed(1.5f, -2, 0.5f);
  kMixed.ClampToOne();
  EXPECT_EQ(kMixed, NiColor(1, -2, 0.5f));

  NiColorA kAlpha(2, 1, 0.5f, 3);
  kAlpha.ScaleToOne();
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
  EXPECT_EQ(Take(NiMakeDebugString("m_iValue", -2147483647 - 1)), "m_iValue = -2147483648");
  EXPECT_EQ(Take(NiMakeDebugString("m_fPhase", -1.17549435e-38f)), "m_fPhase = -1.17549e-38");
  int iValue = 0;
  std::string kPointer = Take(NiMakeDebugString("this", static_cast<const void*>(&iValue)));
  char acExpected[64];
  std::snprintf(acExpected, sizeof(acExpected), "this = %p", static_cast<const void*>(&iValue));
  EXPECT_EQ(kPointer, acExpected);
}

TEST_F(NiMakeDebugStringTest, PointsAndColours) {
  EXPECT_EQ(Take(NiPoint3(1, 2.5f, -3).GetDebugString("m_localTranslate")), "m_localTranslate = (1,2.5,-3)");
  EXPECT_EQ(Take(NiColor(1, 0.5f, 0.25f).GetDebugString("c")), "c = (1.000,0.500,0.250)");
  EXPECT_EQ(Take(NiColorA(1, 0.5f, 0.25f, 0).GetDebugString("c")), "c = (1.000,0.500,0.250,0.000)");
}

TEST(NiStricmp, IgnoresLetterCase) {
  EXPECT_EQ(NiStricmp("Scene Root", "scene ROOT"), 0);
  EXPECT_NE(NiStricmp("Scene", "Scenes"), 0);
  EXPECT_EQ(NiStrnicmp("Bip01 Head", "BIP01 Neck", 6), 0);
}

}  // namespace
