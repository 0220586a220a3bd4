/*
 * Wraps a box as a collision volume, with its streaming, transforming, copying and comparing. The
 * kind id is written by the base class and is not read back here, so loading starts at the centre;
 * the field order of load and save must stay the same.
 */
#include "engine/collision/NiBoxBV.h"

#include <cmath>
#include <cstring>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiTransform.h"

NiBoxBV::NiBoxBV(const NiPoint3& kExtents, const NiPoint3& kCenter, const NiPoint3& kAxis0, const NiPoint3& kAxis1,
                 const NiPoint3& kAxis2) {
  m_kBox.m_kCenter = kCenter;
  m_kBox.m_akAxis[0] = kAxis0;
  m_kBox.m_akAxis[1] = kAxis1;
  m_kBox.m_akAxis[2] = kAxis2;
  m_kBox.m_afExtent[0] = kExtents.x;
  m_kBox.m_afExtent[1] = kExtents.y;
  m_kBox.m_afExtent[2] = kExtents.z;
}

// Signs (1, 0, -1) with a zero direction give axis 0 minus axis 2, made unit. With a direction
// along axis 0 the third axis drops out, and axis 0 comes back unchanged.
NiPoint3 NiBoxBV::GetFeatureNormal(int iSign0, int iSign1, int iSign2, const NiPoint3& kDir) const {
  const int aiSign[3] = {iSign0, iSign1, iSign2};
  bool bAnyDirection = kDir == NiPoint3::ZERO;
  NiPoint3 kNormal;
  int iContributions = 0;
  for (int i = 0; i < 3; ++i) {
    bool bFacing = bAnyDirection || std::fabs(kDir.Dot(m_kBox.m_akAxis[i])) > 1.1920929e-7f;
    if (!bFacing || (aiSign[i] != 1 && aiSign[i] != -1)) continue;
    kNormal += m_kBox.m_akAxis[i] * static_cast<float>(aiSign[i]);
    ++iContributions;
  }
  if (iContributions != 1) kNormal.Unitize();
  return kNormal;
}

void NiBoxBV::LoadFromStream(NiNIFStream& kStream) {
  NiLoadPoint(kStream, m_kBox.m_kCenter);
  for (NiPoint3& kAxis : m_kBox.m_akAxis) NiLoadPoint(kStream, kAxis);
  kStream.ReadValues(m_kBox.m_afExtent, 3);
}

void NiBoxBV::SaveToStream(NiNIFStream& kStream) const {
  NiBoundingVolume::SaveToStream(kStream);
  NiSavePoint(kStream, m_kBox.m_kCenter);
  for (const NiPoint3& kAxis : m_kBox.m_akAxis) NiSavePoint(kStream, kAxis);
  kStream.WriteValues(m_kBox.m_afExtent, 3);
}

void NiBoxBV::UpdateWorldData(const NiBoundingVolume& kModel, const NiTransform& kTransform) {
  // The cast is unchecked: the model must be a box volume too.
  const NiBox& kBox = static_cast<const NiBoxBV&>(kModel).m_kBox;
  m_kBox.m_kCenter = kTransform * kBox.m_kCenter;
  for (int i = 0; i < 3; ++i) {
    // Axes are rotated but not scaled, so a pure rotation keeps them unit length; the scale goes
    // into the extents instead.
    m_kBox.m_akAxis[i] = kTransform.m_Rotate * kBox.m_akAxis[i];
    m_kBox.m_afExtent[i] = kBox.m_afExtent[i] * kTransform.m_fScale;
  }
}

void NiBoxBV::Copy(const NiBoundingVolume& kOther) { m_kBox = static_cast<const NiBoxBV&>(kOther).m_kBox; }

bool NiBoxBV::operator==(const NiBoundingVolume& kOther) const {
  // The kind is compared first, because the cast is valid only for another box.
  return kOther.GetType() == BOX_BV && m_kBox == static_cast<const NiBoxBV&>(kOther).m_kBox;
}

void NiBoxBV::AddDebugStrings(const char* pcPrefix, NiDebugStringArray& kLines) const {
  kLines.Add(NiMakeDebugText(std::strlen(pcPrefix) + 16, "%s = BOX_BV", pcPrefix));
}
