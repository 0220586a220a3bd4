/*
 * Keeps a capsule in two forms, the centre, axis and extent it is described by and the segment and
 * radius the collision code uses. Construction, loading, copying and transforming go through Set,
 * which derives the second form from the first, so the two stay in step.
 */
#include "engine/collision/NiCapsuleBV.h"

#include <cstring>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiTransform.h"

NiCapsuleBV::NiCapsuleBV(float fRadius, float fExtent, const NiPoint3& kCenter, const NiPoint3& kAxis) {
  Set(fRadius, fExtent, kCenter, kAxis);
}

void NiCapsuleBV::Set(float fRadius, float fExtent, const NiPoint3& kCenter, const NiPoint3& kAxis) {
  m_kCenter = kCenter;
  m_kAxis = kAxis;
  m_fExtent = fExtent;
  // The extent includes the cap, so the segment's half-length is what remains without the radius.
  // Radius 1 and extent 3 about the origin along x give a segment from (-2,0,0) with direction
  // (4,0,0).
  float fHalf = fExtent - fRadius;
  m_kCapsule.m_kSegment = NiSegment(kCenter - kAxis * fHalf, kAxis * (2.0f * fHalf));
  m_kCapsule.m_fRadius = fRadius;
}

void NiCapsuleBV::LoadFromStream(NiNIFStream& kStream) {
  NiPoint3 kCenter, kAxis;
  float afValues[2] = {};
  NiLoadPoint(kStream, kCenter);
  NiLoadPoint(kStream, kAxis);
  kStream.ReadValues(afValues, 2);
  // The stream holds extent before radius while Set takes the radius first, hence the swapped
  // indices.
  Set(afValues[1], afValues[0], kCenter, kAxis);
}

void NiCapsuleBV::SaveToStream(NiNIFStream& kStream) const {
  NiBoundingVolume::SaveToStream(kStream);
  NiSavePoint(kStream, m_kCenter);
  NiSavePoint(kStream, m_kAxis);
  kStream.WriteValue(m_fExtent);
  kStream.WriteValue(m_kCapsule.m_fRadius);
}

void NiCapsuleBV::UpdateWorldData(const NiBoundingVolume& kModel, const NiTransform& kTransform) {
  const NiCapsuleBV& kCapsule = static_cast<const NiCapsuleBV&>(kModel);
  // Radius and extent share one scale, which keeps the capsule's proportions; the axis is only
  // rotated.
  Set(kCapsule.GetRadius() * kTransform.m_fScale, kCapsule.m_fExtent * kTransform.m_fScale,
      kTransform * kCapsule.m_kCenter, kTransform.m_Rotate * kCapsule.m_kAxis);
}

void NiCapsuleBV::Copy(const NiBoundingVolume& kOther) {
  const NiCapsuleBV& kCapsule = static_cast<const NiCapsuleBV&>(kOther);
  Set(kCapsule.GetRadius(), kCapsule.m_fExtent, kCapsule.m_kCenter, kCapsule.m_kAxis);
}

bool NiCapsuleBV::operator==(const NiBoundingVolume& kOther) const {
  // Compares the derived segment and radius, after making sure that the cast is valid.
  return kOther.GetType() == CAPSULE_BV && m_kCapsule == static_cast<const NiCapsuleBV&>(kOther).m_kCapsule;
}

void NiCapsuleBV::AddDebugStrings(const char* pcPrefix, NiDebugStringArray& kLines) const {
  kLines.Add(NiMakeDebugText(std::strlen(pcPrefix) + 16, "%s = CAPSULE_BV", pcPrefix));
}
