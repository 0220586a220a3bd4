/*
 * Checks the batch point and vector routines against results worked out by hand and against the
 * single-item operators, then checks how a processor is classified. The two parts meet at
 * start-up, where the detected processor decides whether the plain or the alternative routines are
 * installed. Classification is tested through a replaceable identification function fed from a
 * table, so the listed processor kinds can be tried on any machine. The start-up and name tests
 * use the real processor instead.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/NiBatchTransform.h"
#include "engine/scene/NiProcessorDetection.h"
#include "engine/system/NiMath.h"
#include "engine/system/NiTransform.h"
#include "engine/system/tests/MathTestSupport.h"
#include "platform/win32/Cpuid.h"

namespace {

// A rotation of 90 degrees about z (x to y), scale 2, translation (1, 2, 3).
NiTransform QuarterTurnTransform() {
  NiTransform kTransform;
  // The three points are the matrix columns, each the image of one axis: x goes to (0, 1, 0) and y
  // to (-1, 0, 0).
  kTransform.m_Rotate = NiMatrix3(NiPoint3(0, 1, 0), NiPoint3(-1, 0, 0), NiPoint3(0, 0, 1));
  kTransform.m_Translate = NiPoint3(1, 2, 3);
  kTransform.m_fScale = 2.0f;
  return kTransform;
}

// The three axes show each column by itself, and the last point mixes them: (2, -3, 0.5) turns to
// (3, 2, 0.5), doubles to (6, 4, 1) and moves to (7, 6, 4).
const NiPoint3 g_akIn[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, -3, 0.5f}};
// QuarterTurnTransform applied by hand: (x, y, z) -> 2 (-y, x, z) + (1, 2, 3).
const NiPoint3 g_akPoints[] = {{1, 4, 3}, {-1, 2, 3}, {1, 2, 5}, {7, 6, 4}};
// Vectors are only rotated, without scale or translation, so the last one stays at (3, 2, 0.5).
const NiPoint3 g_akVectors[] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {3, 2, 0.5f}};

TEST(NiBatchTransform, BothRoutineSetsTransformAsByHand) {
  const NiTransform kTransform = QuarterTurnTransform();
  // Both versions must agree exactly. The inputs are small whole numbers and halves, which floats
  // hold without rounding, so the order of operations cannot change the result.
  for (NiTransformPointsFunction pfnPoints : {&NiTransformPointsPlain, &NiTransformPointsAlternative}) {
    NiPoint3 akOut[4];
    pfnPoints(4, g_akIn, akOut, kTransform);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(akOut[i], g_akPoints[i]) << i;
  }
  for (NiRotateVectorsFunction pfnVectors : {&NiRotateVectorsPlain, &NiRotateVectorsAlternative}) {
    NiPoint3 akOut[4];
    pfnVectors(4, g_akIn, akOut, kTransform.m_Rotate);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(akOut[i], g_akVectors[i]) << i;
  }
}

TEST(NiBatchTransform, BatchMatchesSingleTransforms) {
  NiTransform kTransform;
  // The axis has unit length: 0.48² + 0.6² + 0.64² = 0.2304 + 0.36 + 0.4096 = 1.
  kTransform.m_Rotate.SetAxisRotation(2.0f, 0.48f, -0.6f, 0.64f);
  kTransform.m_Translate = NiPoint3(-4, 0.5f, 9);
  kTransform.m_fScale = 1.7f;
  const NiPoint3 akIn[] = {{0.1f, 7, -3}, {100, 200, -300}, {-0.25f, 0.5f, 0.125f}};
  NiPoint3 akPoints[3];
  NiPoint3 akVectors[3];
  NiTransformPointArray(3, akIn, akPoints, kTransform);
  NiRotateVectorArray(3, akIn, akVectors, kTransform.m_Rotate);
  for (int i = 0; i < 3; ++i) {
    // Only the order of the float operations differs from the single form.
    float fTolerance = 1e-6f * (1.0f + akIn[i].Length()) * 4;
    // Rounding error grows with the size of the input, and the scale enlarges it again for points.
    // For (100, 200, -300), of length about 374, the tolerance is about 0.0015 before the scale of
    // 1.7 is applied.
    EXPECT_TRUE(PointNear(akPoints[i], kTransform * akIn[i], fTolerance * kTransform.m_fScale)) << i;
    EXPECT_TRUE(PointNear(akVectors[i], kTransform.m_Rotate * akIn[i], fTolerance)) << i;
  }
  // A count of 0 writes nothing.
  NiPoint3 kUntouched(5, 5, 5);
  NiTransformPointArray(0, akIn, &kUntouched, kTransform);
  NiRotateVectorArray(0, akIn, &kUntouched, kTransform.m_Rotate);
  EXPECT_EQ(kUntouched, NiPoint3(5, 5, 5));
}

TEST(NiBatchTransform, StartUpChoseTheRoutinesOfTheProcessor) {
  win32::CpuidRegisters kRegisters;
  bool bSupported = NiDetectProcessor() != NI_PROCESSOR_UNSUPPORTED;
  // Detection calls a processor unsupported exactly when leaf 1 cannot be read.
  EXPECT_EQ(bSupported, win32::Cpuid(1, kRegisters));
  // Compares the installed function pointers, so the choice itself is tested and not just equal
  // results.
  EXPECT_EQ(NiGetTransformPointsRoutine(),
            bSupported ? &NiTransformPointsAlternative : &NiTransformPointsPlain);
  EXPECT_EQ(NiGetRotateVectorsRoutine(), bSupported ? &NiRotateVectorsAlternative : &NiRotateVectorsPlain);
  // The core library's start-up also built the fast square-root table.
  ASSERT_NE(NiFastSqrtTable, nullptr);
  EXPECT_EQ(NiFastSqrtTable[128], 0x3504F3u);
}

// Identification answers by leaf; a missing leaf faults.
std::map<uint32_t, win32::CpuidRegisters> g_kLeaves;

// Returning false plays the part of a faulting instruction and leaves the registers untouched.
bool FakeCpuid(uint32_t uiLeaf, win32::CpuidRegisters& kRegisters) {
  auto kAt = g_kLeaves.find(uiLeaf);
  if (kAt == g_kLeaves.end()) return false;
  kRegisters = kAt->second;
  return true;
}

win32::CpuidRegisters Edx(uint32_t uiEdx) {
  win32::CpuidRegisters kRegisters;
  kRegisters.edx = uiEdx;
  return kRegisters;
}

win32::CpuidRegisters Eax(uint32_t uiEax) {
  win32::CpuidRegisters kRegisters;
  kRegisters.eax = uiEax;
  return kRegisters;
}

TEST(NiProcessorDetection, KindFromTheIdentificationLeaves) {
  constexpr uint32_t CMOV = 1u << 15, MMX = 1u << 23, SSE = 1u << 25, NOW = 1u << 31;
  // Leaf 0x80000000 is asked first and reports the highest extended leaf. If that reaches
  // 0x80000001 and the leaf there has the 3DNow bit, the kind is settled and leaf 1's bits stay
  // out of the features: the "3dnow" case gives NOW without MMX. Otherwise leaf 1 decides by its
  // MMX, CMOV and SSE bits. A fault on the first leaf or on leaf 1 means unsupported, with no
  // features.
  const struct {
    const char* pcName;
    std::map<uint32_t, win32::CpuidRegisters> kLeaves;
    NiProcessorKind eKind;
    uint32_t uiFeatures;
  } akCases[] = {
      {"first leaf faults", {}, NI_PROCESSOR_UNSUPPORTED, 0},
      {"leaf 1 faults", {{0x80000000u, Eax(0)}}, NI_PROCESSOR_UNSUPPORTED, 0},
      {"plain", {{0x80000000u, Eax(0)}, {1, Edx(0)}}, NI_PROCESSOR_PENTIUM, 0},
      {"cmov only", {{0x80000000u, Eax(0)}, {1, Edx(CMOV)}}, NI_PROCESSOR_PENTIUM_PRO, CMOV},
      {"mmx only", {{0x80000000u, Eax(0)}, {1, Edx(MMX)}}, NI_PROCESSOR_PENTIUM_MMX, MMX},
      {"mmx and cmov", {{0x80000000u, Eax(0)}, {1, Edx(MMX | CMOV)}}, NI_PROCESSOR_PENTIUM_II, MMX | CMOV},
      {"sse", {{0x80000000u, Eax(0)}, {1, Edx(MMX | CMOV | SSE)}}, NI_PROCESSOR_PENTIUM_III, MMX | CMOV | SSE},
      // SSE without MMX counts by conditional move alone.
      {"sse without mmx", {{0x80000000u, Eax(0)}, {1, Edx(CMOV | SSE)}}, NI_PROCESSOR_PENTIUM_PRO, CMOV | SSE},
      {"3dnow", {{0x80000000u, Eax(0x80000001u)}, {0x80000001u, Edx(NOW)}, {1, Edx(MMX)}}, NI_PROCESSOR_3DNOW, NOW},
      // Extended leaves without 3DNow fall back to leaf 1.
      {"extended, no 3dnow",
       {{0x80000000u, Eax(0x80000008u)}, {0x80000001u, Edx(1)}, {1, Edx(MMX | CMOV | SSE)}},
       NI_PROCESSOR_PENTIUM_III,
       MMX | CMOV | SSE},
      // A fault on the extended features only means none.
      {"extended faults", {{0x80000000u, Eax(0x80000001u)}, {1, Edx(MMX)}}, NI_PROCESSOR_PENTIUM_MMX, MMX},
      // The 3DNow bit counts only when extended leaves are announced.
      {"unannounced 3dnow", {{0x80000000u, Eax(0x7FFFFFFFu)}, {0x80000001u, Edx(NOW)}, {1, Edx(0)}},
       NI_PROCESSOR_PENTIUM,
       0},
  };
  for (const auto& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    // Replaces the whole table, so no leaf from the previous case can still answer.
    g_kLeaves = kCase.kLeaves;
    uint32_t uiFeatures = 0;
    EXPECT_EQ(NiClassifyProcessor(&FakeCpuid, uiFeatures), kCase.eKind);
    EXPECT_EQ(uiFeatures, kCase.uiFeatures);
  }
}

TEST(NiProcessorDetection, NamesTheDetectedKind) {
  // The names stand in the order of the processor kinds, because the detected kind is used as the
  // index. A change to the order of the kinds needs the same change here. One run checks only the
  // entry for the machine it runs on.
  const char* const apcNames[] = {"Unsupported processor", "Pentium",     "Pentium with MMX", "Pentium Pro",
                                  "Pentium II",            "Pentium III", "3DNow-compatible"};
  EXPECT_STREQ(NiGetProcessorName(), apcNames[NiDetectProcessor()]);
}

}  // namespace
