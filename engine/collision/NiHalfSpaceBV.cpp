/*
 * Keeps a half-space as a plane plus a reference point. The constructor from a point and normal
 * and Copy both go through SetPlane, which normalises, while streaming and UpdateWorldData write
 * the plane directly. The pair tests compare distances from this plane with radii and extents, so
 * they depend on its normal being unit.
 */
#include "engine/collision/NiHalfSpaceBV.h"

#include <cstring>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiTransform.h"

NiHalfSpaceBV::NiHalfSpaceBV() : m_kPlane(NiPoint3(0, 1, 0), 0.0f) {}

NiHalfSpaceBV::NiHalfSpaceBV(const NiPoint3& kCenter, const NiPoint3& kNormal) : m_kCenter(kCenter) {
  SetPlane(NiPlane(kNormal, kCenter));
}

void NiHalfSpaceBV::SetPlane(const NiPlane& kPlane) {
  float fLength = kPlane.m_kNormal.Length();
  if (fLength > 1e-6f) {
    // Dividing the constant as well keeps the same plane: normal (0, 2, 0) with constant 6 becomes
    // (0, 1, 0) with 3.
    m_kPlane = NiPlane(kPlane.m_kNormal * (1.0f / fLength), kPlane.m_fConstant / fLength);
  } else {
    m_kPlane = NiPlane();
  }
}

void NiHalfSpaceBV::LoadFromStream(NiNIFStream& kStream) {
  NiLoadPlane(kStream, m_kPlane);
  NiLoadPoint(kStream, m_kCenter);
}

void NiHalfSpaceBV::SaveToStream(NiNIFStream& kStream) const {
  NiBoundingVolume::SaveToStream(kStream);
  NiSavePlane(kStream, m_kPlane);
  NiSavePoint(kStream, m_kCenter);
}

void NiHalfSpaceBV::UpdateWorldData(const NiBoundingVolume& kModel, const NiTransform& kTransform) {
  const NiPlane& kPlane = static_cast<const NiHalfSpaceBV&>(kModel).m_kPlane;
  m_kPlane.m_kNormal = kTransform.m_Rotate * kPlane.m_kNormal;
  // The rotated normal keeps its length, so only the constant takes the scale and translation:
  // constant 2, scale 3 and a translation of 5 along the new normal give 5 + 3 * 2 = 11.
  m_kPlane.m_fConstant = m_kPlane.m_kNormal.Dot(kTransform.m_Translate) + kTransform.m_fScale * kPlane.m_fConstant;
}

void NiHalfSpaceBV::Copy(const NiBoundingVolume& kOther) {
  SetPlane(static_cast<const NiHalfSpaceBV&>(kOther).m_kPlane);
}

bool NiHalfSpaceBV::operator==(const NiBoundingVolume& kOther) const {
  return kOther.GetType() == HALFSPACE_BV && m_kPlane == static_cast<const NiHalfSpaceBV&>(kOther).m_kPlane;
}

void NiHalfSpaceBV::AddDebugStrings(const char* pcPrefix, NiDebugStringArray& kLines) const {
  kLines.Add(NiMakeDebugText(std::strlen(pcPrefix) + 20, "%s = HALFSPACE_BV", pcPrefix));
}
