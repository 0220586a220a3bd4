/*
 * Implements the sphere as a bounding volume: streaming, the step from model to world space,
 * copying, comparing and debug text. Methods that take another volume cast it to this class, and
 * only the comparison checks the type first.
 */
#include "engine/collision/NiSphereBV.h"

#include <cmath>
#include <cstring>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiTransform.h"

NiSphereBV::NiSphereBV(float fRadius, const NiPoint3& kCenter) {
  m_kSphere.m_kCenter = kCenter;
  m_kSphere.m_fRadius = fRadius;
}

void NiSphereBV::LoadFromStream(NiNIFStream& kStream) { m_kSphere.LoadFromStream(kStream); }

void NiSphereBV::SaveToStream(NiNIFStream& kStream) const {
  NiBoundingVolume::SaveToStream(kStream);
  m_kSphere.SaveToStream(kStream);
}

void NiSphereBV::UpdateWorldData(const NiBoundingVolume& kModel, const NiTransform& kTransform) {
  const NiSphere& kSphere = static_cast<const NiSphereBV&>(kModel).m_kSphere;
  m_kSphere.m_kCenter = kTransform * kSphere.m_kCenter;
  // Computed from the model sphere and not from the present world values, so repeated updates do
  // not pile up. A model radius of 2 at scale 3 gives 6 each time.
  m_kSphere.m_fRadius = kSphere.m_fRadius * kTransform.m_fScale;
}

void NiSphereBV::Copy(const NiBoundingVolume& kOther) { m_kSphere = static_cast<const NiSphereBV&>(kOther).m_kSphere; }

bool NiSphereBV::operator==(const NiBoundingVolume& kOther) const {
  // The type check has to come first, as it guards the cast behind it.
  return kOther.GetType() == SPHERE_BV && m_kSphere == static_cast<const NiSphereBV&>(kOther).m_kSphere;
}

void NiSphereBV::AddDebugStrings(const char* pcPrefix, NiDebugStringArray& kLines) const {
  kLines.Add(NiMakeDebugText(std::strlen(pcPrefix) + 16, "%s = SPHERE_BV", pcPrefix));
  kLines.Add(m_kSphere.m_kCenter.GetDebugString("     center"));
  // Cut, not rounded, to two decimals.
  float fRadius = std::trunc(m_kSphere.m_fRadius * 100.0f) / 100.0f;
  kLines.Add(NiMakeDebugText(64, "     radius = %g", static_cast<double>(fRadius)));
}

NiBoundingVolume* NiSphereBV::LoadReserved(NiNIFStream& kStream) {
  NiPoint3 akPoints[3];
  float afValues[3] = {};
  for (NiPoint3& kPoint : akPoints) NiLoadPoint(kStream, kPoint);
  // All three values are read although one is used, which leaves the stream at the end of the
  // record. The caller receives a newly allocated volume.
  kStream.ReadValues(afValues, 3);
  return new NiSphereBV(afValues[2], akPoints[0]);
}
