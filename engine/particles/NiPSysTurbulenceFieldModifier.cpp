/*
 * Adds random velocity kicks to the active particles, at most one round per Update call.
 * SetFrequency derives the waiting period from the frequency, and Update compares it with the time
 * of the last kick. Loading and cloning go through SetFrequency as well, so the stored frequency
 * and the period stay in step.
 */
#include "engine/particles/NiPSysTurbulenceFieldModifier.h"

#include "engine/particles/NiPSysData.h"
#include "engine/particles/NiPSysRandom.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysTurbulenceFieldModifier, NiPSysFieldModifier);

NiPSysTurbulenceFieldModifier::NiPSysTurbulenceFieldModifier() = default;

NiPSysTurbulenceFieldModifier::NiPSysTurbulenceFieldModifier(const char* pcName, NiAVObject* pkFieldObj,
                                                             float fMagnitude, float fAttenuation, bool bUseMaxDistance,
                                                             float fMaxDistance, float fFrequency)
    : NiPSysFieldModifier(pcName, pkFieldObj, fMagnitude, fAttenuation, bUseMaxDistance, fMaxDistance) {
  SetFrequency(fFrequency);
}

void NiPSysTurbulenceFieldModifier::SetFrequency(float fFrequency) {
  m_fFrequency = fFrequency;
  // Zero and negative frequencies also take the long period, which avoids a division by zero.
  m_fPeriod = fFrequency < 1e-4f ? 10000.0f : 1.0f / fFrequency;
}

// A time running backwards kicks at once.
void NiPSysTurbulenceFieldModifier::Update(float fTime, NiPSysData* pkData) {
  // At frequency 4 the period is 0.25: after a kick at 1.0, calls before 1.25 return, and a call
  // at 1.3 kicks once and sets the next for 1.55. The initial last kick time lies so far back that
  // the first call kicks.
  if (m_fLastKickTime <= fTime && fTime < m_fLastKickTime + m_fPeriod) return;
  // Set before the field checks, so a round without a usable frame or magnitude still uses up its
  // period.
  m_fLastKickTime = fTime;
  NiPoint3 kPosition;
  NiMatrix3 kRotation;
  if (!ComputeFieldFrame(*pkData, kPosition, kRotation) || GetMagnitude() == 0.0f) return;
  const NiPoint3* pkPositions = pkData->GetVertices();
  NiParticleRecord* pkInfo = pkData->GetParticleInfo();
  for (uint16_t i = 0; i < pkData->GetActiveVertexCount(); ++i) {
    float fKick = GetMagnitude();
    if (GetAttenuation() != 0.0f) {
      const float fDistance = (pkPositions[i] - kPosition).Length();
      if (!WithinMaxDistance(fDistance)) continue;
      // Magnitude 6, attenuation 0.5 and distance 4 give 6 / 3 = 2; the added 1 keeps the full
      // magnitude at distance 0.
      fKick /= GetAttenuation() * fDistance + 1.0f;
    } else if (GetUseMaxDistance() && !WithinMaxDistanceSquared((pkPositions[i] - kPosition).SqrLength())) {
      continue;
    }
    pkInfo[i].m_kVelocity += NiPSysRandom::SignedCube() * fKick;
  }
}

NiObject* NiPSysTurbulenceFieldModifier::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysTurbulenceFieldModifier;
  CopyMembers(pkClone, kContext);
  // The last kick time is not carried over, so the clone kicks at its first update.
  pkClone->SetFrequency(m_fFrequency);
  return pkClone;
}

void NiPSysTurbulenceFieldModifier::LoadFromStream(NiNIFStream& kStream) {
  NiPSysFieldModifier::LoadFromStream(kStream);
  float fFrequency = 0.0f;
  kStream.ReadValue(fFrequency);
  SetFrequency(fFrequency);
}

void NiPSysTurbulenceFieldModifier::SaveToStream(NiNIFStream& kStream) {
  NiPSysFieldModifier::SaveToStream(kStream);
  kStream.WriteValue(m_fFrequency);
}

bool NiPSysTurbulenceFieldModifier::IsEqual(const NiObject* pkOther) const {
  return NiPSysFieldModifier::IsEqual(pkOther) &&
         m_fFrequency == static_cast<const NiPSysTurbulenceFieldModifier*>(pkOther)->m_fFrequency;
}

void NiPSysTurbulenceFieldModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysFieldModifier::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugString("Frequency", m_fFrequency));
}
