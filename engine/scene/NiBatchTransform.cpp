/*
 * Applies one transform or rotation to a whole array through a pair of function pointers. The
 * pointers start at the plain routines, so the array calls work before any selection;
 * NiSelectTransformRoutines then sets both together. A count of 0 touches neither array.
 */
#include "engine/scene/NiBatchTransform.h"

#include "engine/scene/NiProcessorDetection.h"
#include "engine/system/NiTransform.h"

namespace {

NiTransformPointsFunction g_pfnTransformPoints = &NiTransformPointsPlain;
NiRotateVectorsFunction g_pfnRotateVectors = &NiRotateVectorsPlain;

// Grouping matters in floating point: as floats, 1 + (1e8 + -1e8) is 1, while (1 + 1e8) + -1e8 is
// 0. Regrouping the sum can therefore change the last bits of results.
float RowTimes(const NiMatrix3& kM, uint32_t uiRow, const NiPoint3& kP) {
  return kP.z * kM.GetEntry(uiRow, 2) + (kP.x * kM.GetEntry(uiRow, 0) + kP.y * kM.GetEntry(uiRow, 1));
}

NiPoint3 RotateAlternative(const NiMatrix3& kM, const NiPoint3& kP) {
  return NiPoint3(RowTimes(kM, 0, kP), RowTimes(kM, 1, kP), RowTimes(kM, 2, kP));
}

}  // namespace

void NiTransformPointArray(uint16_t usCount, const NiPoint3* pkIn, NiPoint3* pkOut, const NiTransform& kTransform) {
  g_pfnTransformPoints(usCount, pkIn, pkOut, kTransform);
}

void NiRotateVectorArray(uint16_t usCount, const NiPoint3* pkIn, NiPoint3* pkOut, const NiMatrix3& kRotate) {
  g_pfnRotateVectors(usCount, pkIn, pkOut, kRotate);
}

void NiSelectTransformRoutines() {
  NiProcessorKind eKind = NiDetectProcessor();
  // Resets both first, so a repeated call on any other processor kind ends with the plain pair.
  g_pfnTransformPoints = &NiTransformPointsPlain;
  g_pfnRotateVectors = &NiRotateVectorsPlain;
  // The range test depends on the order of the enumerators: each kind placed between these two
  // gets the alternative pair.
  if (eKind >= NI_PROCESSOR_PENTIUM && eKind <= NI_PROCESSOR_3DNOW) {
    g_pfnTransformPoints = &NiTransformPointsAlternative;
    g_pfnRotateVectors = &NiRotateVectorsAlternative;
  }
}

NiTransformPointsFunction NiGetTransformPointsRoutine() { return g_pfnTransformPoints; }

NiRotateVectorsFunction NiGetRotateVectorsRoutine() { return g_pfnRotateVectors; }

void NiTransformPointsPlain(uint16_t usCount, const NiPoint3* pkIn, NiPoint3* pkOut, const NiTransform& kTransform) {
  for (uint16_t i = 0; i < usCount; ++i) pkOut[i] = kTransform * pkIn[i];
}

void NiRotateVectorsPlain(uint16_t usCount, const NiPoint3* pkIn, NiPoint3* pkOut, const NiMatrix3& kRotate) {
  for (uint16_t i = 0; i < usCount; ++i) pkOut[i] = kRotate * pkIn[i];
}

void NiTransformPointsAlternative(uint16_t usCount, const NiPoint3* pkIn, NiPoint3* pkOut,
                                  const NiTransform& kTransform) {
  // Folding the scale into the matrix once saves scaling each point; the translation is added
  // afterwards, unscaled. With no rotation, scale 2 and translation (1, 0, 0), the point (3, 0, 0)
  // becomes (7, 0, 0).
  NiMatrix3 kScaled = kTransform.m_Rotate * kTransform.m_fScale;
  for (uint16_t i = 0; i < usCount; ++i) pkOut[i] = RotateAlternative(kScaled, pkIn[i]) + kTransform.m_Translate;
}

void NiRotateVectorsAlternative(uint16_t usCount, const NiPoint3* pkIn, NiPoint3* pkOut, const NiMatrix3& kRotate) {
  // The rotated point is complete before it is stored, so pkOut may equal pkIn.
  for (uint16_t i = 0; i < usCount; ++i) pkOut[i] = RotateAlternative(kRotate, pkIn[i]);
}
