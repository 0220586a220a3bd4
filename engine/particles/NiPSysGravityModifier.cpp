/*
 * Adds a pull and random turbulence to particle velocities, and clones, streams, compares and
 * prints the settings behind them. Update asks NiPSysObjectFrame for a frame built from the system
 * and the gravity object, and changes velocities only, not positions. The gravity object is a
 * plain pointer that is filled in late: loading reads just a link ID that LinkFromStream resolves,
 * and cloning copies the pointer first and lets ProcessClone redirect it.
 */
#include "engine/particles/NiPSysGravityModifier.h"

#include <cmath>

#include "engine/particles/NiPSysCloneOrSame.h"
#include "engine/particles/NiPSysData.h"
#include "engine/particles/NiPSysObjectFrame.h"
#include "engine/particles/NiPSysRandom.h"
#include "engine/particles/NiPSysVersions.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysGravityModifier, NiPSysModifier);

NiPSysGravityModifier::NiPSysGravityModifier() : NiPSysModifier(nullptr, ORDER_FORCE) {}

NiPSysGravityModifier::NiPSysGravityModifier(const char* pcName, NiAVObject* pkGravityObj, const NiPoint3& kGravityAxis,
                                             float fDecay, float fStrength, ForceType eForceType, float fTurbulence,
                                             float fTurbulenceScale)
    : NiPSysModifier(pcName, ORDER_FORCE),
      m_pkGravityObj(pkGravityObj),
      m_kGravityAxis(kGravityAxis),
      m_fDecay(fDecay),
      m_fStrength(fStrength),
      m_eForceType(eForceType),
      m_fTurbulence(fTurbulence),
      m_fTurbulenceScale(fTurbulenceScale) {}

// No particle is skipped for a zero step, and no distance limits the pull.
void NiPSysGravityModifier::Update(float fTime, NiPSysData* pkData) {
  NiPSysObjectFrame kFrame;
  if (pkData->GetActiveVertexCount() == 0 || !kFrame.Compute(GetSystem(), m_pkGravityObj)) return;
  // Any other type value, which a stream or the setter can bring in, gives neither pull nor
  // turbulence.
  if (m_eForceType != FORCE_PLANAR && m_eForceType != FORCE_SPHERICAL) return;
  // The turned axis is brought to unit length, so the length of the stored axis does not change
  // the strength. A zero axis stays zero and leaves planar particles with turbulence alone.
  const NiPoint3 kAxis = NiPSysObjectFrame::UnitOrZero(kFrame.Rotation() * m_kGravityAxis);
  const float fPull = m_fStrength * 1.6f;
  const float fTurbulence = m_fTurbulenceScale * m_fTurbulence * 500.0f;
  const NiPoint3* pkPositions = pkData->GetVertices();
  NiParticleRecord* pkInfo = pkData->GetParticleInfo();
  for (uint16_t i = 0; i < pkData->GetActiveVertexCount(); ++i) {
    // No random number is drawn while the turbulence is zero; otherwise each particle gets a new
    // vector on every update.
    const NiPoint3 kRandom = m_fTurbulence != 0.0f ? NiPSysRandom::SignedCube() * fTurbulence : NiPoint3::ZERO;
    const NiPoint3 kToCentre = kFrame.Position() - pkPositions[i];
    NiPoint3 kDirection = kAxis;
    // Planar distance counts only the offset along the axis, and the absolute value makes both
    // sides of the plane fade alike.
    float fDistance = std::fabs(kToCentre.Dot(kAxis));
    if (m_eForceType == FORCE_SPHERICAL) {
      // A particle exactly at the centre has no direction and so gets no pull.
      kDirection = NiPSysObjectFrame::UnitOrZero(kToCentre);
      fDistance = kToCentre.Length();
    }
    // With decay 0.1 at distance 10 the factor is exp(-1), about 0.37, so strength 1 pulls with
    // 1.6 * 0.37, about 0.59.
    const float fFalloff = m_fDecay != 0.0f ? std::exp(-m_fDecay * fDistance) : 1.0f;
    // The step runs from this particle's own last update, so it can differ between particles.
    pkInfo[i].m_kVelocity += (kDirection * (fPull * fFalloff) + kRandom) * (fTime - pkInfo[i].m_fLastUpdate);
  }
}

NiObject* NiPSysGravityModifier::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysGravityModifier;
  CopyMembers(pkClone, kContext);
  // Still the source's object; ProcessClone replaces it.
  pkClone->m_pkGravityObj = m_pkGravityObj;
  pkClone->m_kGravityAxis = m_kGravityAxis;
  pkClone->m_fDecay = m_fDecay;
  pkClone->m_fStrength = m_fStrength;
  pkClone->m_eForceType = m_eForceType;
  pkClone->m_fTurbulence = m_fTurbulence;
  pkClone->m_fTurbulenceScale = m_fTurbulenceScale;
  return pkClone;
}

void NiPSysGravityModifier::ProcessClone(NiCloneContext& kContext) {
  NiPSysModifier::ProcessClone(kContext);
  if (auto* pkClone = static_cast<NiPSysGravityModifier*>(kContext.GetClone(this))) {
    pkClone->m_pkGravityObj = NiPSysCloneOrSame(kContext, m_pkGravityObj);
  }
}

void NiPSysGravityModifier::LoadFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LoadFromStream(kStream);
  kStream.ReadLinkID();
  NiLoadPoint(kStream, m_kGravityAxis);
  kStream.ReadValue(m_fDecay);
  kStream.ReadValue(m_fStrength);
  kStream.ReadEnum(m_eForceType);
  // Older files hold nothing more for this class, so a fresh object keeps turbulence 0 and scale
  // 1.
  if (kStream.GetFileVersion() < NiPSysVersions::V10_0_1_14) return;
  kStream.ReadValue(m_fTurbulence);
  kStream.ReadValue(m_fTurbulenceScale);
}

void NiPSysGravityModifier::LinkFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LinkFromStream(kStream);
  // IDs are resolved without an index, so the base class has to take its own first, in the order
  // in which they were read.
  m_pkGravityObj = kStream.ResolveLinkIDAs<NiAVObject>();
}

void NiPSysGravityModifier::SaveToStream(NiNIFStream& kStream) {
  NiPSysModifier::SaveToStream(kStream);
  kStream.SaveLinkID(m_pkGravityObj);
  NiSavePoint(kStream, m_kGravityAxis);
  kStream.WriteValue(m_fDecay);
  kStream.WriteValue(m_fStrength);
  kStream.WriteEnum(m_eForceType);
  kStream.WriteValue(m_fTurbulence);
  kStream.WriteValue(m_fTurbulenceScale);
}

bool NiPSysGravityModifier::IsEqual(const NiObject* pkOther) const {
  if (!NiPSysModifier::IsEqual(pkOther)) return false;
  // The cast relies on the base comparison having turned away objects of another type.
  const auto* pkGravity = static_cast<const NiPSysGravityModifier*>(pkOther);
  return NiSameObjects(m_pkGravityObj, pkGravity->m_pkGravityObj) && m_kGravityAxis == pkGravity->m_kGravityAxis &&
         m_fDecay == pkGravity->m_fDecay && m_fStrength == pkGravity->m_fStrength &&
         m_eForceType == pkGravity->m_eForceType && m_fTurbulence == pkGravity->m_fTurbulence &&
         m_fTurbulenceScale == pkGravity->m_fTurbulenceScale;
}

void NiPSysGravityModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifier::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Gravity Object",
                               m_pkGravityObj ? static_cast<const char*>(m_pkGravityObj->GetName()) : "None"));
  kLines.Add(m_kGravityAxis.GetDebugString("Gravity Axis"));
  kLines.Add(NiMakeDebugString("Decay", m_fDecay));
  kLines.Add(NiMakeDebugString("Strength", m_fStrength));
  kLines.Add(NiMakeDebugString("Turbulence", m_fTurbulence));
  kLines.Add(NiMakeDebugString("TurbulenceScale", m_fTurbulenceScale));
  static const char* const s_apcForceTypes[] = {"FORCE_PLANAR", "FORCE_SPHERICAL"};
  // The enum is unsigned, so this one comparison keeps the index inside the array.
  kLines.Add(NiMakeDebugString("Force Type", m_eForceType < 2 ? s_apcForceTypes[m_eForceType] : "Unknown"));
}
