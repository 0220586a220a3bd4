/*
 * Holds what the force fields share: the field object, the strength values and the optional
 * distance limit, with their cloning, streaming and comparison. ComputeFieldFrame tells a derived
 * field where it stands and whether it has anything to act on. The object pointer is settled in
 * two steps: loading reads a link ID that LinkFromStream resolves, and cloning copies the pointer
 * that ProcessClone then replaces.
 */
#include "engine/particles/NiPSysFieldModifier.h"

#include "engine/particles/NiPSysCloneOrSame.h"
#include "engine/particles/NiPSysObjectFrame.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysFieldModifier, NiPSysModifier);

NiPSysFieldModifier::NiPSysFieldModifier(const char* pcName, NiAVObject* pkFieldObj, float fMagnitude,
                                         float fAttenuation, bool bUseMaxDistance, float fMaxDistance)
    : NiPSysModifier(pcName, ORDER_FORCE),
      m_pkFieldObj(pkFieldObj),
      m_fMagnitude(fMagnitude),
      m_fAttenuation(fAttenuation),
      m_bUseMaxDistance(bUseMaxDistance) {
  // Sets the distance and its square together, which the initializer list leaves at 0.
  SetMaxDistance(fMaxDistance);
}

void NiPSysFieldModifier::SetMaxDistance(float fValue) {
  m_fMaxDistance = fValue;
  // Range tests can compare squared lengths and skip the square root; a distance of 5 stores 25.
  m_fMaxDistanceSquared = fValue * fValue;
}

bool NiPSysFieldModifier::ComputeFieldFrame(const NiPSysData& kData, NiPoint3& kPosition, NiMatrix3& kRotation) const {
  NiPSysObjectFrame kFrame;
  // The count is tested first, so an empty system costs no frame computation. On false both
  // outputs keep the caller's values.
  if (kData.GetActiveVertexCount() == 0 || !kFrame.Compute(GetSystem(), m_pkFieldObj)) return false;
  kPosition = kFrame.Position();
  kRotation = kFrame.Rotation();
  return true;
}

NiPoint3 NiPSysFieldModifier::UnitOrZero(const NiPoint3& kVector) { return NiPSysObjectFrame::UnitOrZero(kVector); }

void NiPSysFieldModifier::CopyMembers(NiPSysFieldModifier* pkDest, NiCloneContext& kContext) {
  NiPSysModifier::CopyMembers(pkDest, kContext);
  pkDest->m_pkFieldObj = m_pkFieldObj;
  pkDest->m_fMagnitude = m_fMagnitude;
  pkDest->m_fAttenuation = m_fAttenuation;
  pkDest->m_bUseMaxDistance = m_bUseMaxDistance;
  // A plain assignment would leave the clone's square at 0, and its squared range test would then
  // reject nearly everything.
  pkDest->SetMaxDistance(m_fMaxDistance);
}

void NiPSysFieldModifier::ProcessClone(NiCloneContext& kContext) {
  NiPSysModifier::ProcessClone(kContext);
  // If the context holds no clone of this modifier, there is nothing to repoint.
  if (auto* pkClone = static_cast<NiPSysFieldModifier*>(kContext.GetClone(this))) {
    pkClone->m_pkFieldObj = NiPSysCloneOrSame(kContext, m_pkFieldObj);
  }
}

void NiPSysFieldModifier::LoadFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LoadFromStream(kStream);
  // The ID has to be read here, ahead of the magnitude, because SaveToStream writes it there.
  kStream.ReadLinkID();
  kStream.ReadValue(m_fMagnitude);
  kStream.ReadValue(m_fAttenuation);
  kStream.ReadBool(m_bUseMaxDistance);
  // Read into a local so that SetMaxDistance can derive the square, which is not in the file.
  float fMaxDistance = 0.0f;
  kStream.ReadValue(fMaxDistance);
  SetMaxDistance(fMaxDistance);
}

void NiPSysFieldModifier::LinkFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LinkFromStream(kStream);
  // The call names no ID, so links are resolved in the order they were read, the base class first.
  m_pkFieldObj = kStream.ResolveLinkIDAs<NiAVObject>();
}

void NiPSysFieldModifier::SaveToStream(NiNIFStream& kStream) {
  NiPSysModifier::SaveToStream(kStream);
  kStream.SaveLinkID(m_pkFieldObj);
  kStream.WriteValue(m_fMagnitude);
  kStream.WriteValue(m_fAttenuation);
  kStream.WriteBool(m_bUseMaxDistance);
  kStream.WriteValue(m_fMaxDistance);
}

bool NiPSysFieldModifier::IsEqual(const NiObject* pkOther) const {
  if (!NiPSysModifier::IsEqual(pkOther)) return false;
  const auto* pkField = static_cast<const NiPSysFieldModifier*>(pkOther);
  // The squared distance is left out because it follows from the distance.
  return NiSameObjects(m_pkFieldObj, pkField->m_pkFieldObj) && m_fMagnitude == pkField->m_fMagnitude &&
         m_fAttenuation == pkField->m_fAttenuation && m_bUseMaxDistance == pkField->m_bUseMaxDistance &&
         m_fMaxDistance == pkField->m_fMaxDistance;
}

void NiPSysFieldModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifier::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(GetTypeRecord()->GetName()));
  kLines.Add(
      NiMakeDebugString("Field Object", m_pkFieldObj ? static_cast<const char*>(m_pkFieldObj->GetName()) : "None"));
  kLines.Add(NiMakeDebugString("Magnitude", m_fMagnitude));
  kLines.Add(NiMakeDebugString("Attenuation", m_fAttenuation));
  kLines.Add(NiMakeDebugString("Use Max Distance", m_bUseMaxDistance));
  kLines.Add(NiMakeDebugString("Max Distance", m_fMaxDistance));
}
