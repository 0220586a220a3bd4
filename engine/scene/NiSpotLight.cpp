/*
 * Adds a direction, two cone angles and an exponent to a point light. The angles and exponent
 * follow the point light's own data in the stream, in an order that loading and saving must share.
 * The direction is taken from the world rotation instead, so a loaded light keeps its earlier
 * direction until ComputeWorldTransform runs.
 */
#include "engine/scene/NiSpotLight.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiFileVersions.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiSpotLight, NiPointLight);

void NiSpotLight::ComputeWorldTransform() {
  NiPointLight::ComputeWorldTransform();
  // Column 0 is where the rotation sends the local x axis; the base call must come first, or the
  // direction would lag one update behind.
  m_kWorldDir = GetWorldRotate().GetCol(0);
  IncRevisionID();
}

NiObject* NiSpotLight::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiSpotLight;
  CopyMembers(pkClone, kContext);
  // Copied so that the clone has this light's direction before its own first update.
  pkClone->m_kWorldDir = m_kWorldDir;
  pkClone->m_fOuterSpotAngle = m_fOuterSpotAngle;
  pkClone->m_fInnerSpotAngle = m_fInnerSpotAngle;
  pkClone->m_fSpotExponent = m_fSpotExponent;
  return pkClone;
}

void NiSpotLight::LoadFromStream(NiNIFStream& kStream) {
  NiPointLight::LoadFromStream(kStream);
  kStream.ReadValue(m_fOuterSpotAngle);
  // Older files have no inner angle: reading one would swallow the exponent. The member keeps its
  // value then, 0 on a new light.
  if (kStream.GetFileVersion() >= V20_2_0_5) kStream.ReadValue(m_fInnerSpotAngle);
  kStream.ReadValue(m_fSpotExponent);
}

void NiSpotLight::SaveToStream(NiNIFStream& kStream) {
  NiPointLight::SaveToStream(kStream);
  kStream.WriteValue(m_fOuterSpotAngle);
  kStream.WriteValue(m_fInnerSpotAngle);
  kStream.WriteValue(m_fSpotExponent);
}

bool NiSpotLight::IsEqual(const NiObject* pkOther) const {
  if (!NiPointLight::IsEqual(pkOther)) return false;
  const auto* pkLight = static_cast<const NiSpotLight*>(pkOther);
  return m_fOuterSpotAngle == pkLight->m_fOuterSpotAngle && m_fSpotExponent == pkLight->m_fSpotExponent &&
         m_fInnerSpotAngle == pkLight->m_fInnerSpotAngle;
}

void NiSpotLight::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPointLight::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(m_kWorldDir.GetDebugString("m_kWorldDir"));
  kLines.Add(NiMakeDebugString("m_fOuterSpotAngle", m_fOuterSpotAngle));
  kLines.Add(NiMakeDebugString("m_fInnerSpotAngle", m_fInnerSpotAngle));
  kLines.Add(NiMakeDebugString("m_fSpotExponent", m_fSpotExponent));
}
