/*
 * Changes particle velocities along the line from the field's centre, outward for a positive
 * magnitude and inward for a negative one. Update first gets the centre from the field base, then
 * handles each active particle by its own time step. It leaves positions and time stamps alone, so
 * the position modifier can use the same step afterwards.
 */
#include "engine/particles/NiPSysRadialFieldModifier.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/NiPSysData.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysRadialFieldModifier, NiPSysFieldModifier);

NiPSysRadialFieldModifier::NiPSysRadialFieldModifier() = default;

// The radial type is clamped to [0, 1] here; a file's value stays as read.
NiPSysRadialFieldModifier::NiPSysRadialFieldModifier(const char* pcName, NiAVObject* pkFieldObj, float fMagnitude,
                                                     float fAttenuation, bool bUseMaxDistance, float fMaxDistance,
                                                     float fRadialType)
    : NiPSysFieldModifier(pcName, pkFieldObj, fMagnitude, fAttenuation, bUseMaxDistance, fMaxDistance),
      m_fRadialType(std::min(1.0f, std::max(0.0f, fRadialType))) {}

void NiPSysRadialFieldModifier::Update(float fTime, NiPSysData* pkData) {
  NiPoint3 kPosition;
  NiMatrix3 kRotation;
  if (!ComputeFieldFrame(*pkData, kPosition, kRotation) || GetMagnitude() == 0.0f) return;
  const NiPoint3* pkPositions = pkData->GetVertices();
  NiParticleRecord* pkInfo = pkData->GetParticleInfo();
  const uint16_t usActive = pkData->GetActiveVertexCount();
  // The distance is needed for the range limit or for weakening. With a radial type of 0 the
  // divisor below would be 1 anyway, so the work is skipped.
  const bool bFull = GetUseMaxDistance() || (GetAttenuation() != 0.0f && m_fRadialType != 0.0f);
  for (uint16_t i = 0; i < usActive; ++i) {
    const float fStep = fTime - pkInfo[i].m_fLastUpdate;
    // A particle already at the system time has no step to apply.
    if (fStep == 0.0f) continue;
    const NiPoint3 kRelative = pkPositions[i] - kPosition;
    float fPush = fStep * GetMagnitude();
    if (bFull) {
      const float fDistanceSquared = kRelative.SqrLength();
      if (!WithinMaxDistanceSquared(fDistanceSquared)) continue;
      // A particle exactly at the centre has a zero offset and gains no velocity, so no divisor is
      // worked out.
      if (GetAttenuation() != 0.0f && fDistanceSquared != 0.0f) {
        // Half the attenuation is used because the distance is squared: squared distance 16 with
        // attenuation 1 gives 4. The radial type scales this, and the floor of 1 keeps the field
        // from growing near the centre: type 0.2 gives 0.8, which counts as 1.
        fPush /= std::max(1.0f, std::pow(fDistanceSquared, GetAttenuation() * 0.5f) * m_fRadialType);
      }
    }
    // The offset is not normalised, so an unweakened push grows with distance. Magnitude 2, step
    // 0.5 and offset (4, 0, 0) add 4 to x; with attenuation 1 and type 1 the push drops to 0.25
    // and adds 1.
    pkInfo[i].m_kVelocity += kRelative * fPush;
  }
}

NiObject* NiPSysRadialFieldModifier::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysRadialFieldModifier;
  CopyMembers(pkClone, kContext);
  // Copied directly, without the clamp of the longer constructor, so a value read from a file
  // survives cloning.
  pkClone->m_fRadialType = m_fRadialType;
  return pkClone;
}

void NiPSysRadialFieldModifier::LoadFromStream(NiNIFStream& kStream) {
  NiPSysFieldModifier::LoadFromStream(kStream);
  kStream.ReadValue(m_fRadialType);
}

void NiPSysRadialFieldModifier::SaveToStream(NiNIFStream& kStream) {
  NiPSysFieldModifier::SaveToStream(kStream);
  kStream.WriteValue(m_fRadialType);
}

bool NiPSysRadialFieldModifier::IsEqual(const NiObject* pkOther) const {
  // The base comparison goes first; the cast is reached once it has succeeded.
  return NiPSysFieldModifier::IsEqual(pkOther) &&
         m_fRadialType == static_cast<const NiPSysRadialFieldModifier*>(pkOther)->m_fRadialType;
}

void NiPSysRadialFieldModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysFieldModifier::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugString("RadialType", m_fRadialType));
}
