/*
 * Accelerates particles that lag behind a moving body of air. An update gets the field's position
 * and rotation from the base class, builds the air velocity from direction, magnitude and
 * inherited object motion, and then visits the live particles, changing their velocities but not
 * their positions. When no extra feature is active, a shorter loop does the same job. The field
 * position and time of the last update are remembered between calls, because the object's velocity
 * is derived from them.
 */
#include "engine/particles/NiPSysAirFieldModifier.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/NiPSysData.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysAirFieldModifier, NiPSysFieldModifier);

namespace {

// A NaN comes out as 0, since std::max keeps its first argument when the comparison fails.
float AirFieldClamp01(float fValue) { return std::min(1.0f, std::max(0.0f, fValue)); }

}  // namespace

NiPSysAirFieldModifier::NiPSysAirFieldModifier() { SetDirection(m_kDirection); }

NiPSysAirFieldModifier::NiPSysAirFieldModifier(const char* pcName, NiAVObject* pkFieldObj, float fMagnitude,
                                               float fAttenuation, bool bUseMaxDistance, float fMaxDistance,
                                               const NiPoint3& kDirection, float fAirFriction, float fInheritVelocity,
                                               bool bInheritRotation, bool bComponentOnly, bool bEnableSpread,
                                               float fSpread)
    : NiPSysFieldModifier(pcName, pkFieldObj, fMagnitude, fAttenuation, bUseMaxDistance, fMaxDistance),
      m_bInheritRotation(bInheritRotation),
      m_bComponentOnly(bComponentOnly),
      m_bEnableSpread(bEnableSpread) {
  // The setters are used here so that the unit direction is derived and the three shares are
  // clamped.
  SetDirection(kDirection);
  SetAirFriction(fAirFriction);
  SetInheritVelocity(fInheritVelocity);
  SetSpread(fSpread);
}

void NiPSysAirFieldModifier::SetDirection(const NiPoint3& kDirection) {
  m_kDirection = kDirection;
  m_kUnitDirection = UnitOrZero(kDirection);
  if (m_kUnitDirection == NiPoint3::ZERO) m_kUnitDirection = NiPoint3(1.0f, 0.0f, 0.0f);
}

void NiPSysAirFieldModifier::SetAirFriction(float fValue) { m_fAirFriction = AirFieldClamp01(fValue); }

void NiPSysAirFieldModifier::SetInheritVelocity(float fValue) { m_fInheritVelocity = AirFieldClamp01(fValue); }

void NiPSysAirFieldModifier::SetSpread(float fValue) { m_fSpread = AirFieldClamp01(fValue); }

void NiPSysAirFieldModifier::Update(float fTime, NiPSysData* pkData) {
  NiPoint3 kPosition;
  NiMatrix3 kRotation;
  // Without a field frame neither the particles nor the remembered position change.
  if (!ComputeFieldFrame(*pkData, kPosition, kRotation)) return;
  const NiPoint3 kDirection = m_bInheritRotation ? kRotation * m_kUnitDirection : m_kUnitDirection;
  if (GetAttenuation() == 0.0f && m_fInheritVelocity == 0.0f && !m_bEnableSpread) {
    UpdatePlain(fTime, *pkData, kPosition, kDirection);
    return;
  }
  NiPoint3 kFieldVelocity;
  const bool bKnownPosition =
      m_kLastFieldPosition.x != NONE || m_kLastFieldPosition.y != NONE || m_kLastFieldPosition.z != NONE;
  // On the first update there is no earlier position, so the inherited velocity stays zero. A
  // repeated update at the same time is left out as well, because it would divide by zero.
  if (bKnownPosition && m_fLastUpdateTime != NONE && m_fLastUpdateTime != fTime) {
    // Distance moved over time passed, scaled by the inherited share: 2 units in 0.5 seconds with
    // a share of 0.5 give 2 units per second.
    kFieldVelocity = (kPosition - m_kLastFieldPosition) * m_fInheritVelocity * (1.0f / (fTime - m_fLastUpdateTime));
  }
  const NiPoint3 kAir = kDirection * GetMagnitude() + kFieldVelocity;
  // Stored before the early return below, so that still air does not leave an outdated position
  // for the next velocity.
  m_kLastFieldPosition = kPosition;
  m_fLastUpdateTime = fTime;
  if (kAir.SqrLength() == 0.0f) return;
  const float fAirSpeed = kAir.Length();
  const NiPoint3 kAirDirection = kAir * (1.0f / fAirSpeed);
  // Spread maps 0 to 1 onto a half angle of 0 to 90 degrees: 0.5 gives 45 degrees and a cosine of
  // about 0.707.
  const float fConeCosine = m_bEnableSpread ? std::cos(m_fSpread * 1.5707964f) : 0.0f;

  NiPoint3* pkPositions = pkData->GetVertices();
  NiParticleRecord* pkInfo = pkData->GetParticleInfo();
  for (uint16_t i = 0; i < pkData->GetActiveVertexCount(); ++i) {
    // Measured from the particle's own last update, so particles can have different steps within
    // one call.
    const float fStep = fTime - pkInfo[i].m_fLastUpdate;
    if (fStep == 0.0f) continue;
    const NiPoint3 kRelative = pkPositions[i] - kPosition;
    const float fDistanceSquared = kRelative.SqrLength();
    if (!WithinMaxDistanceSquared(fDistanceSquared)) continue;
    NiPoint3 kParticleAir = kAir;
    if (m_bEnableSpread) {
      const NiPoint3 kOutward = UnitOrZero(kRelative);
      // Outside the cone around the air direction. A particle exactly at the field position has a
      // zero outward vector and is not pushed, whatever the spread.
      if (fConeCosine > kAirDirection.Dot(kOutward)) continue;
      kParticleAir = kOutward * fAirSpeed;
    }
    NiPoint3& kVelocity = pkInfo[i].m_kVelocity;
    // Negative when the velocity along the air is below the air speed. For air (4, 0, 0), velocity
    // (1, 3, 0) gives -12 and is pushed, while (5, 0, 0) gives 4 and is left alone.
    if (!((kVelocity - kParticleAir).Dot(kParticleAir) < 0.0f)) continue;
    float fFactor = fStep;
    if (GetUseMaxDistance() && GetAttenuation() != 0.0f && GetMaxDistance() > 0.0f) {
      // Falls from 1 at the field position to 0 at the maximum distance: at 5 of 10 units with
      // attenuation 2 the factor is 0.25. Without a maximum distance in use, attenuation has no
      // effect.
      fFactor *= std::pow(1.0f - std::sqrt(fDistanceSquared) / GetMaxDistance(), GetAttenuation());
    }
    // The gain is a share of the air velocity itself, not of the gap to it: friction 0.5, a step
    // of 0.1 and air speed 4 add 0.2.
    kVelocity += kParticleAir * (m_fAirFriction * fFactor);
  }
}

void NiPSysAirFieldModifier::UpdatePlain(float fTime, NiPSysData& kData, const NiPoint3& kPosition,
                                         const NiPoint3& kDirection) {
  if (GetMagnitude() == 0.0f) return;
  // Not used in this loop, but kept current so that inherited velocity has a starting point if it
  // is switched on later.
  m_kLastFieldPosition = kPosition;
  m_fLastUpdateTime = fTime;
  const NiPoint3 kAir = kDirection * GetMagnitude();
  NiPoint3* pkPositions = kData.GetVertices();
  NiParticleRecord* pkInfo = kData.GetParticleInfo();
  for (uint16_t i = 0; i < kData.GetActiveVertexCount(); ++i) {
    const float fStep = fTime - pkInfo[i].m_fLastUpdate;
    if (fStep == 0.0f) continue;
    if (GetUseMaxDistance() && !WithinMaxDistanceSquared((pkPositions[i] - kPosition).SqrLength())) continue;
    NiPoint3& kVelocity = pkInfo[i].m_kVelocity;
    if ((kVelocity - kAir).Dot(kAir) < 0.0f) kVelocity += kAir * (m_fAirFriction * fStep);
  }
}

NiObject* NiPSysAirFieldModifier::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysAirFieldModifier;
  CopyMembers(pkClone, kContext);
  // Also rebuilds the unit direction. The remembered position and time are not copied, so the
  // clone's first update inherits no velocity.
  pkClone->SetDirection(m_kDirection);
  pkClone->m_fAirFriction = m_fAirFriction;
  pkClone->m_fInheritVelocity = m_fInheritVelocity;
  pkClone->m_bInheritRotation = m_bInheritRotation;
  pkClone->m_bComponentOnly = m_bComponentOnly;
  pkClone->m_bEnableSpread = m_bEnableSpread;
  pkClone->m_fSpread = m_fSpread;
  return pkClone;
}

void NiPSysAirFieldModifier::LoadFromStream(NiNIFStream& kStream) {
  NiPSysFieldModifier::LoadFromStream(kStream);
  NiPoint3 kDirection;
  NiLoadPoint(kStream, kDirection);
  // The stream holds the direction as given; its unit form is derived again here.
  SetDirection(kDirection);
  kStream.ReadValue(m_fAirFriction);
  kStream.ReadValue(m_fInheritVelocity);
  kStream.ReadBool(m_bInheritRotation);
  kStream.ReadBool(m_bComponentOnly);
  kStream.ReadBool(m_bEnableSpread);
  kStream.ReadValue(m_fSpread);
}

void NiPSysAirFieldModifier::SaveToStream(NiNIFStream& kStream) {
  NiPSysFieldModifier::SaveToStream(kStream);
  NiSavePoint(kStream, m_kDirection);
  kStream.WriteValue(m_fAirFriction);
  kStream.WriteValue(m_fInheritVelocity);
  kStream.WriteBool(m_bInheritRotation);
  kStream.WriteBool(m_bComponentOnly);
  kStream.WriteBool(m_bEnableSpread);
  kStream.WriteValue(m_fSpread);
}

bool NiPSysAirFieldModifier::IsEqual(const NiObject* pkOther) const {
  if (!NiPSysFieldModifier::IsEqual(pkOther)) return false;
  const auto* pkAir = static_cast<const NiPSysAirFieldModifier*>(pkOther);
  // Derived and remembered values are left out, so two fields that last ran at different times can
  // still be equal.
  return m_kDirection == pkAir->m_kDirection && m_fAirFriction == pkAir->m_fAirFriction &&
         m_fInheritVelocity == pkAir->m_fInheritVelocity && m_bInheritRotation == pkAir->m_bInheritRotation &&
         m_bComponentOnly == pkAir->m_bComponentOnly && m_bEnableSpread == pkAir->m_bEnableSpread &&
         m_fSpread == pkAir->m_fSpread;
}

void NiPSysAirFieldModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysFieldModifier::AddDebugStrings(kLines);
  kLines.Add(m_kDirection.GetDebugString("Direction"));
  kLines.Add(m_kUnitDirection.GetDebugString("Unit Direction"));
  kLines.Add(NiMakeDebugString("AirFriction", m_fAirFriction));
  kLines.Add(NiMakeDebugString("Inherit Velocity", m_fInheritVelocity));
  kLines.Add(NiMakeDebugString("Inherit Rotation", m_bInheritRotation));
  kLines.Add(NiMakeDebugString("Component Only", m_bComponentOnly));
  kLines.Add(NiMakeDebugString("Enable Spread", m_bEnableSpread));
  kLines.Add(NiMakeDebugString("Spread", m_fSpread));
}
