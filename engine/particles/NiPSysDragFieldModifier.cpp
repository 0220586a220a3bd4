/*
 * Scales down the velocity of each live particle by a share that grows with the magnitude and with
 * the time since that particle's last update. Update takes the field's position and rotation from
 * the base, then runs one of two loops: a general one for direction or attenuation, and a shorter
 * one for plain drag. Both change velocities only and leave positions and update times as they
 * are.
 */
#include "engine/particles/NiPSysDragFieldModifier.h"

#include "engine/particles/NiPSysData.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysDragFieldModifier, NiPSysFieldModifier);

namespace {

// Takes the share c of the velocity away; all of it from c = 1 on.
void ApplyFieldDrag(NiPoint3& kVelocity, float fShare) {
  // A negative share speeds the particle up: -0.5 makes it 1.5 times as fast. The cut at 1 keeps a
  // long step from reversing the motion.
  kVelocity = fShare < 1.0f ? kVelocity * (1.0f - fShare) : NiPoint3::ZERO;
}

}  // namespace

NiPSysDragFieldModifier::NiPSysDragFieldModifier() = default;

NiPSysDragFieldModifier::NiPSysDragFieldModifier(const char* pcName, NiAVObject* pkFieldObj, float fMagnitude,
                                                 float fAttenuation, bool bUseMaxDistance, float fMaxDistance,
                                                 bool bUseDirection, const NiPoint3& kDirection)
    : NiPSysFieldModifier(pcName, pkFieldObj, fMagnitude, fAttenuation, bUseMaxDistance, fMaxDistance),
      m_bUseDirection(bUseDirection),
      m_kDirection(kDirection) {}

// A direction of zero length counts as no direction.
void NiPSysDragFieldModifier::Update(float fTime, NiPSysData* pkData) {
  NiPoint3 kPosition;
  NiMatrix3 kRotation;
  if (!ComputeFieldFrame(*pkData, kPosition, kRotation) || GetMagnitude() == 0.0f) return;
  const NiPoint3* pkPositions = pkData->GetVertices();
  NiParticleRecord* pkInfo = pkData->GetParticleInfo();
  const uint16_t usActive = pkData->GetActiveVertexCount();
  if (m_bUseDirection || GetAttenuation() != 0.0f) {
    const bool bDirected = m_bUseDirection && m_kDirection != NiPoint3::ZERO;
    // The direction is given in the field's own space. It is brought to unit length, so its length
    // does not change the strength of the drag.
    const NiPoint3 kAxis = bDirected ? UnitOrZero(kRotation * m_kDirection) : NiPoint3::ZERO;
    for (uint16_t i = 0; i < usActive; ++i) {
      // Taken per particle, as particles need not all have been updated to the same time.
      const float fStep = fTime - pkInfo[i].m_fLastUpdate;
      if (fStep == 0.0f) continue;
      const float fDistance = (pkPositions[i] - kPosition).Length();
      if (!WithinMaxDistance(fDistance)) continue;
      NiPoint3& kVelocity = pkInfo[i].m_kVelocity;
      // The cosine between motion and axis: 1 along it, 0.5 at 60 degrees, 0 across it, -1 against
      // it. It sets the share, but the whole velocity is scaled, so the course stays the same. A
      // particle at rest gives 0.
      const float fFactor = bDirected ? UnitOrZero(kVelocity).Dot(kAxis) : 1.0f;
      // Step 0.1, magnitude 2, factor 1, attenuation 0.5 and distance 2 give 0.2 / 2 = 0.1, so 90%
      // of the velocity is left.
      ApplyFieldDrag(kVelocity, fStep * GetMagnitude() * fFactor / (GetAttenuation() * fDistance + 1.0f));
    }
    return;
  }
  for (uint16_t i = 0; i < usActive; ++i) {
    const float fShare = (fTime - pkInfo[i].m_fLastUpdate) * GetMagnitude();
    // Without attenuation the distance matters only for the limit, so its square will do and no
    // root is taken.
    if (GetUseMaxDistance() &&
        (fShare == 0.0f || !WithinMaxDistanceSquared((pkPositions[i] - kPosition).SqrLength()))) {
      continue;
    }
    ApplyFieldDrag(pkInfo[i].m_kVelocity, fShare);
  }
}

NiObject* NiPSysDragFieldModifier::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysDragFieldModifier;
  CopyMembers(pkClone, kContext);
  pkClone->m_bUseDirection = m_bUseDirection;
  pkClone->m_kDirection = m_kDirection;
  return pkClone;
}

void NiPSysDragFieldModifier::LoadFromStream(NiNIFStream& kStream) {
  NiPSysFieldModifier::LoadFromStream(kStream);
  // The flag comes before the direction, as in SaveToStream.
  kStream.ReadBool(m_bUseDirection);
  NiLoadPoint(kStream, m_kDirection);
}

void NiPSysDragFieldModifier::SaveToStream(NiNIFStream& kStream) {
  NiPSysFieldModifier::SaveToStream(kStream);
  kStream.WriteBool(m_bUseDirection);
  NiSavePoint(kStream, m_kDirection);
}

bool NiPSysDragFieldModifier::IsEqual(const NiObject* pkOther) const {
  if (!NiPSysFieldModifier::IsEqual(pkOther)) return false;
  const auto* pkDrag = static_cast<const NiPSysDragFieldModifier*>(pkOther);
  return m_bUseDirection == pkDrag->m_bUseDirection && m_kDirection == pkDrag->m_kDirection;
}

void NiPSysDragFieldModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysFieldModifier::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugString("Use Direction", m_bUseDirection));
  kLines.Add(m_kDirection.GetDebugString("Direction"));
}
