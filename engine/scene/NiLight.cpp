/*
 * Carries the state that the light kinds share, a dimmer and three colours, through cloning,
 * streaming, comparison and debug output. Each of those methods runs the NiDynamicEffect version
 * first and then handles its own four values. The renderer's pointer takes part in none of them;
 * the destructor tells the renderer that the light is going.
 */
#include "engine/scene/NiLight.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiLight, NiDynamicEffect);

// The derived light's part is already gone here, but this class's members still stand, so
// m_pvRendererData can be read during the call.
NiLight::~NiLight() { NiRenderer::ReleaseEffect(this); }

// Leaves m_pvRendererData out: with a shared pointer, two lights would each ask for the same data
// to be dropped.
void NiLight::CopyMembers(NiLight* pkDest, NiCloneContext& kContext) {
  NiDynamicEffect::CopyMembers(pkDest, kContext);
  pkDest->m_fDimmer = m_fDimmer;
  pkDest->m_kAmb = m_kAmb;
  pkDest->m_kDiff = m_kDiff;
  pkDest->m_kSpec = m_kSpec;
}

void NiLight::LoadFromStream(NiNIFStream& kStream) {
  NiDynamicEffect::LoadFromStream(kStream);
  // The order dimmer, ambient, diffuse, specular must match SaveToStream, since nothing here marks
  // which value comes next.
  kStream.ReadValue(m_fDimmer);
  NiLoadColor(kStream, m_kAmb);
  NiLoadColor(kStream, m_kDiff);
  NiLoadColor(kStream, m_kSpec);
}

void NiLight::SaveToStream(NiNIFStream& kStream) {
  NiDynamicEffect::SaveToStream(kStream);
  kStream.WriteValue(m_fDimmer);
  NiSaveColor(kStream, m_kAmb);
  NiSaveColor(kStream, m_kDiff);
  NiSaveColor(kStream, m_kSpec);
}

bool NiLight::IsEqual(const NiObject* pkOther) const {
  if (!NiDynamicEffect::IsEqual(pkOther)) return false;
  // The cast relies on the base comparison having turned away objects of another type. The values
  // are then compared exactly, without a tolerance.
  const auto* pkLight = static_cast<const NiLight*>(pkOther);
  return m_fDimmer == pkLight->m_fDimmer && m_kAmb == pkLight->m_kAmb && m_kDiff == pkLight->m_kDiff &&
         m_kSpec == pkLight->m_kSpec;
}

void NiLight::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiDynamicEffect::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_fDimmer", m_fDimmer));
  kLines.Add(m_kAmb.GetDebugString("m_kAmb"));
  kLines.Add(m_kDiff.GetDebugString("m_kDiff"));
  kLines.Add(m_kSpec.GetDebugString("m_kSpec"));
}
