/*
 * Holds the state shared by particle modifiers (name, order, active flag and owning system) and
 * carries it through cloning, streaming and comparison. The system pointer is handled apart from
 * the other fields: cloning sets it in a second pass, and loading does not restore it from the
 * stored link.
 */
#include "engine/particles/NiPSysModifier.h"

#include "engine/particles/NiPSysCloneOrSame.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysModifier, NiObject);

NiPSysModifier::NiPSysModifier(const char* pcName, uint32_t uiOrder) : m_uiOrder(uiOrder), m_kName(pcName) {}

// Registers the clone first, because ProcessClone later looks it up in the context to set its
// system, which is not copied here.
void NiPSysModifier::CopyMembers(NiPSysModifier* pkDest, NiCloneContext& kContext) {
  RegisterClone(pkDest, kContext);
  pkDest->m_kName = m_kName;
  pkDest->m_uiOrder = m_uiOrder;
  pkDest->m_bActive = m_bActive;
}

void NiPSysModifier::ProcessClone(NiCloneContext& kContext) {
  NiObject::ProcessClone(kContext);
  if (auto* pkClone = static_cast<NiPSysModifier*>(kContext.GetClone(this))) {
    pkClone->m_pkSystem = NiPSysCloneOrSame(kContext, m_pkSystem);
  }
}

void NiPSysModifier::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  kStream.LoadFixedString(m_kName);
  kStream.ReadValue(m_uiOrder);
  // The saved system link is read only to move the stream on to the active flag; its value is
  // dropped and m_pkSystem stays unchanged.
  uint32_t uiIgnoredSystem = NiNIFStream::NULL_LINKID;
  kStream.ReadValue(uiIgnoredSystem);
  kStream.ReadBool(m_bActive);
}

bool NiPSysModifier::RegisterForSave(NiNIFStream& kStream) {
  if (!NiObject::RegisterForSave(kStream)) return false;
  kStream.RegisterFixedString(m_kName);
  return true;
}

void NiPSysModifier::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.SaveFixedString(m_kName);
  kStream.WriteValue(m_uiOrder);
  kStream.SaveLinkID(m_pkSystem);
  kStream.WriteBool(m_bActive);
}

bool NiPSysModifier::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkModifier = static_cast<const NiPSysModifier*>(pkOther);
  // The system is left out, so modifiers of two different systems can compare equal.
  return m_kName == pkModifier->m_kName && m_uiOrder == pkModifier->m_uiOrder && m_bActive == pkModifier->m_bActive;
}

void NiPSysModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Name", static_cast<const char*>(m_kName)));
  kLines.Add(NiMakeDebugString("Order", m_uiOrder));
  kLines.Add(NiMakeDebugString("Active", m_bActive));
}
