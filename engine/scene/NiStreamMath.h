#pragma once
// The block forms of transforms and planes, shared by every class that
// streams one: a transform is its rotation row by row, its translation and
// its scale (13 floats); a plane is its normal and its constant (4 floats).
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiPlane.h"
#include "engine/system/NiTransform.h"

inline void NiLoadTransform(NiNIFStream& kStream, NiTransform& kTransform) {
  float afRotate[9];
  kStream.ReadValues(afRotate, 9);
  for (uint32_t i = 0; i < 9; ++i) kTransform.m_Rotate.SetEntry(i / 3, i % 3, afRotate[i]);
  kStream.ReadValues(&kTransform.m_Translate.x, 3);
  kStream.ReadValue(kTransform.m_fScale);
}

inline void NiSaveTransform(NiNIFStream& kStream, const NiTransform& kTransform) {
  float afValues[13];
  for (uint32_t i = 0; i < 9; ++i) afValues[i] = kTransform.m_Rotate.GetEntry(i / 3, i % 3);
  afValues[9] = kTransform.m_Translate.x;
  afValues[10] = kTransform.m_Translate.y;
  afValues[11] = kTransform.m_Translate.z;
  afValues[12] = kTransform.m_fScale;
  kStream.WriteValues(afValues, 13);
}

inline void NiLoadPlane(NiNIFStream& kStream, NiPlane& kPlane) {
  kStream.ReadValues(&kPlane.m_kNormal.x, 3);
  kStream.ReadValue(kPlane.m_fConstant);
}

inline void NiSavePlane(NiNIFStream& kStream, const NiPlane& kPlane) {
  kStream.WriteValues(&kPlane.m_kNormal.x, 3);
  kStream.WriteValue(kPlane.m_fConstant);
}
