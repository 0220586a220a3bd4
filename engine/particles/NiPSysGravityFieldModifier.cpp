/*
 * Pulls live particles along one direction, turned by the field object's rotation, by adding to
 * their velocity in proportion to the time since their last update. The direction is kept twice:
 * as given, for streaming, comparing and cloning, and as a unit vector for the force, so changes
 * go through SetDirection.
 */
#include "engine/particles/NiPSysGravityFieldModifier.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/NiPSysData.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysGravityFieldModifier, NiPSysFieldModifier);

NiPSysGravityFieldModifier::NiPSysGravityFieldModifier() = default;

NiPSysGravityFieldModifier::NiPSysGravityFieldModifier(const char* pcName, NiAVObject* pkFieldObj, float fMagnitude,
                                                       float fAttenuation, bool bUseMaxDistance, float fMaxDistance,
                                                       const NiPoint3& kDirection)
    : NiPSysFieldModifier(pcName, pkFieldObj, fMagnitude, fAttenuation, bUseMaxDistance, fMaxDistance) {
  SetDirection(kDirection);
}

void NiPSysGravityFieldModifier::SetDirection(const NiPoint3& kDirection) {
  m_kDirection = kDirection;
  m_kUnitDirection = UnitOrZero(kDirection);
}

void NiPSysGravityFieldModifier::Update(float fTime, NiPSysData* pkData) {
  NiPoint3 kPosition;
  NiMatrix3 kRotation;
  if (!ComputeFieldFrame(*pkData, kPosition, kRotation) || GetMagnitude() == 0.0f) return;
  const NiPoint3* pkPositions = pkData->GetVertices();
  NiParticleRecord* pkInfo = pkData->GetParticleInfo();
  const uint16_t usActive = pkData->GetActiveVertexCount();
  if (!GetUseMaxDistance() && GetAttenuation() == 0.0f) {
    // With no limit and no attenuation the distance is irrelevant, so one pull serves all
    // particles. A magnitude of 10 over a step of 0.5 adds 5 along the direction.
    const NiPoint3 kPull = UnitOrZero(kRotation * m_kUnitDirection) * GetMagnitude();
    for (uint16_t i = 0; i < usActive; ++i) {
      // m_fLastUpdate is read but not advanced here.
      const float fStep = fTime - pkInfo[i].m_fLastUpdate;
      if (fStep != 0.0f) pkInfo[i].m_kVelocity += kPull * fStep;
    }
    return;
  }
  const NiPoint3 kDirection = kRotation * m_kUnitDirection;
  // Raising the squared distance to half the attenuation equals raising the distance to the full
  // attenuation, without a square root: distance 4 and attenuation 2 give 16 to the power 1, which
  // is 16.
  const float fHalfAttenuation = GetAttenuation() * 0.5f;
  for (uint16_t i = 0; i < usActive; ++i) {
    const float fStep = fTime - pkInfo[i].m_fLastUpdate;
    if (fStep == 0.0f) continue;
    const float fDistanceSquared = (pkPositions[i] - kPosition).SqrLength();
    if (!WithinMaxDistanceSquared(fDistanceSquared)) continue;
    float fPull = fStep * GetMagnitude();
    if (GetAttenuation() != 0.0f && fDistanceSquared != 0.0f) {
      // For a positive attenuation the floor of 1 keeps the pull from growing inside distance 1.
      // With magnitude 8, step 0.5, distance 2 and attenuation 2, the pull is 4 / 4 = 1.
      fPull /= std::max(1.0f, std::pow(fDistanceSquared, fHalfAttenuation));
    }
    pkInfo[i].m_kVelocity += kDirection * fPull;
  }
}

NiObject* NiPSysGravityFieldModifier::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysGravityFieldModifier;
  CopyMembers(pkClone, kContext);
  // The inherited CopyMembers does not cover the direction; the setter also rebuilds the unit
  // vector.
  pkClone->SetDirection(m_kDirection);
  return pkClone;
}

void NiPSysGravityFieldModifier::LoadFromStream(NiNIFStream& kStream) {
  NiPSysFieldModifier::LoadFromStream(kStream);
  NiPoint3 kDirection;
  NiLoadPoint(kStream, kDirection);
  // Only the direction as given is in the file, so the unit vector is derived again here.
  SetDirection(kDirection);
}

void NiPSysGravityFieldModifier::SaveToStream(NiNIFStream& kStream) {
  NiPSysFieldModifier::SaveToStream(kStream);
  NiSavePoint(kStream, m_kDirection);
}

bool NiPSysGravityFieldModifier::IsEqual(const NiObject* pkOther) const {
  // The base comparison has to come before the unchecked cast.
  return NiPSysFieldModifier::IsEqual(pkOther) &&
         m_kDirection == static_cast<const NiPSysGravityFieldModifier*>(pkOther)->m_kDirection;
}

void NiPSysGravityFieldModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysFieldModifier::AddDebugStrings(kLines);
  kLines.Add(m_kDirection.GetDebugString("Direction"));
}
