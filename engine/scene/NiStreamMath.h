#pragma once
// The block forms of the math values, shared by every class that streams
// one: a point is x, y, z; a matrix its nine entries row by row; a transform
// its rotation, translation and scale (13 floats); a plane its normal and its
// constant (4 floats); a colour r, g, b.
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiPlane.h"
#include "engine/system/NiTransform.h"

inline void NiLoadPoint(NiNIFStream& kStream, NiPoint3& kPoint) { kStream.ReadValues(&kPoint.x, 3); }

inline void NiSavePoint(NiNIFStream& kStream, const NiPoint3& kPoint) { kStream.WriteValues(&kPoint.x, 3); }

inline void NiLoadMatrix(NiNIFStream& kStream, NiMatrix3& kMatrix) {
  float afEntries[9] = {};
  kStream.ReadValues(afEntries, 9);
  for (uint32_t i = 0; i < 9; ++i) kMatrix.SetEntry(i / 3, i % 3, afEntries[i]);
}

// Entries within 1e-8 of zero become zero, in the matrix too, before they
// are written.
inline void NiSaveMatrix(NiNIFStream& kStream, NiMatrix3& kMatrix) {
  kMatrix.Snap();
  float afEntries[9];
  for (uint32_t i = 0; i < 9; ++i) afEntries[i] = kMatrix.GetEntry(i / 3, i % 3);
  kStream.WriteValues(afEntries, 9);
}

inline void NiLoadTransform(NiNIFStream& kStream, NiTransform& kTransform) {
  NiLoadMatrix(kStream, kTransform.m_Rotate);
  NiLoadPoint(kStream, kTransform.m_Translate);
  kStream.ReadValue(kTransform.m_fScale);
}

inline void NiSaveTransform(NiNIFStream& kStream, NiTransform& kTransform) {
  NiSaveMatrix(kStream, kTransform.m_Rotate);
  NiSavePoint(kStream, kTransform.m_Translate);
  kStream.WriteValue(kTransform.m_fScale);
}

inline void NiLoadPlane(NiNIFStream& kStream, NiPlane& kPlane) {
  NiLoadPoint(kStream, kPlane.m_kNormal);
  kStream.ReadValue(kPlane.m_fConstant);
}

inline void NiSavePlane(NiNIFStream& kStream, const NiPlane& kPlane) {
  NiSavePoint(kStream, kPlane.m_kNormal);
  kStream.WriteValue(kPlane.m_fConstant);
}

inline void NiLoadColor(NiNIFStream& kStream, NiColor& kColor) { kStream.ReadValues(&kColor.r, 3); }

inline void NiSaveColor(NiNIFStream& kStream, const NiColor& kColor) { kStream.WriteValues(&kColor.r, 3); }
