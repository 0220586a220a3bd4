/*
 * Pushes each active particle at right angles to the field axis and to its own offset from that
 * axis. Update turns the direction into the system's space, then scales the push by magnitude, the
 * particle's own elapsed time and, if set, attenuation. Only velocities change here; positions and
 * update times are read.
 */
#include "engine/particles/NiPSysVortexFieldModifier.h"

#include <cmath>

#include "engine/particles/NiPSysData.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysVortexFieldModifier, NiPSysFieldModifier);

NiPSysVortexFieldModifier::NiPSysVortexFieldModifier() = default;

NiPSysVortexFieldModifier::NiPSysVortexFieldModifier(const char* pcName, NiAVObject* pkFieldObj, float fMagnitude,
                                                     float fAttenuation, bool bUseMaxDistance, float fMaxDistance,
                                                     const NiPoint3& kDirection)
    : NiPSysFieldModifier(pcName, pkFieldObj, fMagnitude, fAttenuation, bUseMaxDistance, fMaxDistance),
      m_kDirection(kDirection) {}

void NiPSysVortexFieldModifier::Update(float fTime, NiPSysData* pkData) {
  NiPoint3 kPosition;
  NiMatrix3 kRotation;
  if (!ComputeFieldFrame(*pkData, kPosition, kRotation)) return;
  // A zero direction has no axis to turn about.
  if (GetMagnitude() == 0.0f || m_kDirection == NiPoint3::ZERO) return;
  const NiPoint3 kAxis = UnitOrZero(kRotation * m_kDirection);
  const NiPoint3* pkPositions = pkData->GetVertices();
  NiParticleRecord* pkInfo = pkData->GetParticleInfo();
  for (uint16_t i = 0; i < pkData->GetActiveVertexCount(); ++i) {
    // Each particle has its own step, so one updated at a different moment gets a push for just
    // its own elapsed time.
    const float fStep = fTime - pkInfo[i].m_fLastUpdate;
    if (fStep == 0.0f) continue;
    const NiPoint3 kRelative = pkPositions[i] - kPosition;
    // Removing the part along the axis leaves the radius of the circle. For axis (0,0,1) and
    // offset (3,0,5) the radial part is (3,0,0) and the tangent (0,1,0); a particle on the axis
    // gets no push.
    const NiPoint3 kRadial = kRelative - kAxis * kAxis.Dot(kRelative);
    const NiPoint3 kTangent = kRadial == NiPoint3::ZERO ? NiPoint3::ZERO : UnitOrZero(kAxis.Cross(kRadial));
    float fPush = GetMagnitude() * fStep;
    if (GetAttenuation() != 0.0f || GetUseMaxDistance()) {
      const float fDistance = kRelative.Length();
      // Distance 0 is left out before the division, where a positive attenuation would divide by
      // zero.
      if (fDistance == 0.0f || !WithinMaxDistance(fDistance)) continue;
      // The distance runs to the field position, not to the axis. Magnitude 8, attenuation 2 and
      // distance 4 give 0.5 per unit of time; distances below 1 strengthen the push.
      if (GetAttenuation() != 0.0f) fPush /= std::pow(fDistance, GetAttenuation());
    }
    pkInfo[i].m_kVelocity += kTangent * fPush;
  }
}

NiObject* NiPSysVortexFieldModifier::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysVortexFieldModifier;
  CopyMembers(pkClone, kContext);
  pkClone->m_kDirection = m_kDirection;
  return pkClone;
}

void NiPSysVortexFieldModifier::LoadFromStream(NiNIFStream& kStream) {
  NiPSysFieldModifier::LoadFromStream(kStream);
  NiLoadPoint(kStream, m_kDirection);
}

void NiPSysVortexFieldModifier::SaveToStream(NiNIFStream& kStream) {
  NiPSysFieldModifier::SaveToStream(kStream);
  NiSavePoint(kStream, m_kDirection);
}

bool NiPSysVortexFieldModifier::IsEqual(const NiObject* pkOther) const {
  return NiPSysFieldModifier::IsEqual(pkOther) &&
         m_kDirection == static_cast<const NiPSysVortexFieldModifier*>(pkOther)->m_kDirection;
}

void NiPSysVortexFieldModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysFieldModifier::AddDebugStrings(kLines);
  kLines.Add(m_kDirection.GetDebugString("Direction"));
}
