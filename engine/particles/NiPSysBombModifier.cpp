/*
 * Pushes live particles away from a bomb by adding to their velocities; positions are only read.
 * Update brings the bomb's position and axis into particle space, filters particles by time and
 * distance, gets a direction from PushDirection and scales it by strength, decay factor and
 * elapsed time. The bomb object is a plain pointer, so cloning and loading both set it in two
 * passes: CreateClone then ProcessClone, and LoadFromStream then LinkFromStream.
 */
#include "engine/particles/NiPSysBombModifier.h"

#include <cmath>

#include "engine/particles/NiPSysCloneOrSame.h"
#include "engine/particles/NiPSysData.h"
#include "engine/particles/NiPSysObjectFrame.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysBombModifier, NiPSysModifier);

NiPSysBombModifier::NiPSysBombModifier() : NiPSysModifier(nullptr, ORDER_FORCE) {}

NiPSysBombModifier::NiPSysBombModifier(const char* pcName, NiAVObject* pkBombObj, const NiPoint3& kBombAxis,
                                       float fDecay, float fDeltaV, DecayType eDecayType, SymmType eSymmType)
    : NiPSysModifier(pcName, ORDER_FORCE),
      m_pkBombObj(pkBombObj),
      m_kBombAxis(kBombAxis),
      m_fDecay(fDecay),
      m_fDeltaV(fDeltaV),
      m_eDecayType(eDecayType),
      m_eSymmType(eSymmType) {}

// The cylindrical projection relies on kAxis having unit length. With offset (3, 4, 0), distance 5
// and axis (1, 0, 0), spherical gives (0.6, 0.8, 0), cylindrical (0, 1, 0) and planar (1, 0, 0).
bool NiPSysBombModifier::PushDirection(const NiPoint3& kOffset, float fDistance, const NiPoint3& kAxis,
                                       NiPoint3& kDirection) const {
  switch (m_eSymmType) {
    case SPHERICAL:
      // Guards the division below; a particle exactly at the bomb has no outward direction.
      if (fDistance == 0.0f) return false;
      kDirection = kOffset * (1.0f / fDistance);
      return true;
    case CYLINDRICAL: {
      kDirection = kOffset - kAxis * kOffset.Dot(kAxis);
      const float fLength = kDirection.Length();
      // On the axis itself the direction stays zero and true is still returned, so the push then
      // adds nothing.
      if (fLength != 0.0f) kDirection = kDirection * (1.0f / fLength);
      return true;
    }
    case PLANAR:
      // The side of the plane picks the sign; a particle lying in the plane goes along the
      // positive axis.
      kDirection = kOffset.Dot(kAxis) < 0.0f ? -kAxis : kAxis;
      return true;
    default:
      return false;
  }
}

// Without a bomb object the bomb sits at the particle space's origin with
// the stored axis as it is.
void NiPSysBombModifier::Update(float fTime, NiPSysData* pkData) {
  NiPSysObjectFrame kFrame;
  NiPoint3 kBomb, kAxis = m_kBombAxis;
  // The count is tested first, so an empty system does not compute a frame.
  if (pkData->GetActiveVertexCount() > 0 && kFrame.Compute(GetSystem(), m_pkBombObj)) {
    kBomb = kFrame.Position();
    kAxis = NiPSysObjectFrame::UnitOrZero(kFrame.Rotation() * m_kBombAxis);
  }
  const NiPoint3* pkPositions = pkData->GetVertices();
  NiParticleRecord* pkInfo = pkData->GetParticleInfo();
  for (uint16_t i = 0; i < pkData->GetActiveVertexCount(); ++i) {
    // Keeps the elapsed time used below above zero; a particle already up to date gets no push.
    if (!(fTime > pkInfo[i].m_fLastUpdate)) continue;
    const NiPoint3 kOffset = pkPositions[i] - kBomb;
    const float fDistance = kOffset.Length();
    // With NONE the decay radius is ignored. Otherwise it is a hard cut-off, and a distance equal
    // to it still passes.
    if (m_eDecayType != NONE && fDistance > m_fDecay) continue;
    // A decay of 0 lets through only particles at the bomb itself, whose
    // linear or exponential factor would be 0 / 0 (a NaN velocity).
    if ((m_eDecayType == LINEAR || m_eDecayType == EXPONENTIAL) && !(m_fDecay > 0.0f)) continue;
    NiPoint3 kDirection;
    if (!PushDirection(kOffset, fDistance, kAxis, kDirection)) continue;
    // Stays 1 for NONE, and also for an unknown decay type, which is still limited by the radius
    // test.
    float fFactor = 1.0f;
    // With a decay of 10 and a distance of 2.5, linear gives 0.75 and exponential about 0.78. At
    // the radius linear has fallen to 0, while exponential is still about 0.37 and drops to
    // nothing just beyond.
    if (m_eDecayType == LINEAR)
      fFactor = (m_fDecay - fDistance) / m_fDecay;
    else if (m_eDecayType == EXPONENTIAL)
      fFactor = std::exp(-(fDistance / m_fDecay));
    // The strength acts per unit of time: 8 with a factor of 0.75 over 0.5 adds 3 along a unit
    // direction. The particle's last update time is not advanced here.
    pkInfo[i].m_kVelocity += kDirection * (m_fDeltaV * fFactor * (fTime - pkInfo[i].m_fLastUpdate));
  }
}

NiObject* NiPSysBombModifier::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysBombModifier;
  CopyMembers(pkClone, kContext);
  // Still the source's bomb object; ProcessClone replaces it if that object was cloned too.
  pkClone->m_pkBombObj = m_pkBombObj;
  pkClone->m_kBombAxis = m_kBombAxis;
  pkClone->m_fDecay = m_fDecay;
  pkClone->m_fDeltaV = m_fDeltaV;
  pkClone->m_eDecayType = m_eDecayType;
  pkClone->m_eSymmType = m_eSymmType;
  return pkClone;
}

void NiPSysBombModifier::ProcessClone(NiCloneContext& kContext) {
  NiPSysModifier::ProcessClone(kContext);
  // Runs on the source and looks up its clone, so the clone's pointer can be changed once the
  // other copies exist.
  if (auto* pkClone = static_cast<NiPSysBombModifier*>(kContext.GetClone(this))) {
    pkClone->m_pkBombObj = NiPSysCloneOrSame(kContext, m_pkBombObj);
  }
}

void NiPSysBombModifier::LoadFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LoadFromStream(kStream);
  // Only consumes the ID, whose object is resolved in LinkFromStream. The reads must keep the
  // order of the writes in SaveToStream.
  kStream.ReadLinkID();
  NiLoadPoint(kStream, m_kBombAxis);
  kStream.ReadValue(m_fDecay);
  kStream.ReadValue(m_fDeltaV);
  kStream.ReadEnum(m_eDecayType);
  kStream.ReadEnum(m_eSymmType);
}

void NiPSysBombModifier::LinkFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LinkFromStream(kStream);
  m_pkBombObj = kStream.ResolveLinkIDAs<NiAVObject>();
}

void NiPSysBombModifier::SaveToStream(NiNIFStream& kStream) {
  NiPSysModifier::SaveToStream(kStream);
  kStream.SaveLinkID(m_pkBombObj);
  NiSavePoint(kStream, m_kBombAxis);
  kStream.WriteValue(m_fDecay);
  kStream.WriteValue(m_fDeltaV);
  kStream.WriteEnum(m_eDecayType);
  kStream.WriteEnum(m_eSymmType);
}

bool NiPSysBombModifier::IsEqual(const NiObject* pkOther) const {
  // The cast below depends on the base comparison having turned down objects of another type.
  if (!NiPSysModifier::IsEqual(pkOther)) return false;
  const auto* pkBomb = static_cast<const NiPSysBombModifier*>(pkOther);
  return NiSameObjects(m_pkBombObj, pkBomb->m_pkBombObj) && m_kBombAxis == pkBomb->m_kBombAxis &&
         m_fDecay == pkBomb->m_fDecay && m_fDeltaV == pkBomb->m_fDeltaV && m_eDecayType == pkBomb->m_eDecayType &&
         m_eSymmType == pkBomb->m_eSymmType;
}

void NiPSysBombModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifier::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Bomb Object", m_pkBombObj ? static_cast<const char*>(m_pkBombObj->GetName()) : "None"));
  kLines.Add(m_kBombAxis.GetDebugString("Bomb Axis"));
  kLines.Add(NiMakeDebugString("Decay", m_fDecay));
  kLines.Add(NiMakeDebugString("DeltaV", m_fDeltaV));
  static const char* const s_apcDecayTypes[] = {"NONE", "LINEAR", "EXPONENTIAL"};
  static const char* const s_apcSymmTypes[] = {"SPHERICAL", "CYLINDRICAL", "PLANAR"};
  // The enum's underlying type is unsigned, so this one comparison keeps the index inside the
  // table.
  kLines.Add(NiMakeDebugString("Decay Type", m_eDecayType < 3 ? s_apcDecayTypes[m_eDecayType] : "Unknown"));
  kLines.Add(NiMakeDebugString("Symmetry Type", m_eSymmType < 3 ? s_apcSymmTypes[m_eSymmType] : "Unknown"));
}
