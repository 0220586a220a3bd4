/*
 * Carries a point light's three attenuation values through cloning, streaming, comparison and
 * debug output, in each case after NiLight has dealt with its own part.
 */
#include "engine/scene/NiPointLight.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPointLight, NiLight);

void NiPointLight::ComputeWorldTransform() {
  NiLight::ComputeWorldTransform();
  // Raised after the base call and on every call, whether or not the light moved.
  IncRevisionID();
}

void NiPointLight::CopyMembers(NiPointLight* pkDest, NiCloneContext& kContext) {
  NiLight::CopyMembers(pkDest, kContext);
  pkDest->m_fAtten0 = m_fAtten0;
  pkDest->m_fAtten1 = m_fAtten1;
  pkDest->m_fAtten2 = m_fAtten2;
}

NiObject* NiPointLight::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPointLight;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiPointLight::LoadFromStream(NiNIFStream& kStream) {
  NiLight::LoadFromStream(kStream);
  // Same order as in SaveToStream; a value added to one must go in the same place in the other.
  kStream.ReadValue(m_fAtten0);
  kStream.ReadValue(m_fAtten1);
  kStream.ReadValue(m_fAtten2);
}

void NiPointLight::SaveToStream(NiNIFStream& kStream) {
  NiLight::SaveToStream(kStream);
  kStream.WriteValue(m_fAtten0);
  kStream.WriteValue(m_fAtten1);
  kStream.WriteValue(m_fAtten2);
}

bool NiPointLight::IsEqual(const NiObject* pkOther) const {
  if (!NiLight::IsEqual(pkOther)) return false;
  // The cast takes a true result from the base to mean that pkOther is a NiPointLight, so that
  // check must stay first.
  const auto* pkLight = static_cast<const NiPointLight*>(pkOther);
  return m_fAtten0 == pkLight->m_fAtten0 && m_fAtten1 == pkLight->m_fAtten1 && m_fAtten2 == pkLight->m_fAtten2;
}

void NiPointLight::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiLight::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_fAtten0", m_fAtten0));
  kLines.Add(NiMakeDebugString("m_fAtten1", m_fAtten1));
  kLines.Add(NiMakeDebugString("m_fAtten2", m_fAtten2));
}
