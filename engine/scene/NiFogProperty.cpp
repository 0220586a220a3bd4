/*
 * Streams, clones and compares fog settings, translating older flag layouts into the present one
 * on load. Only flags, depth and colour reach the stream; start, end and density are copied to
 * clones but neither saved nor compared.
 */
#include "engine/scene/NiFogProperty.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiFileVersions.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiFogProperty, NiProperty);

namespace {

constexpr uint32_t VERSION_LOW_LAYOUT = 0x05000016;  // 5.0.0.22

const char* FogFunctionName(uint32_t uiFunction) {
  static const char* const s_apcNames[NiFogProperty::FOG_MAX_MODES] = {"FOG_Z_LINEAR", "FOG_RANGE_SQ",
                                                                       "FOG_VERTEX_ALPHA"};
  // The two function bits can hold 3, which has no name and gives null.
  return uiFunction < NiFogProperty::FOG_MAX_MODES ? s_apcNames[uiFunction] : nullptr;
}

}  // namespace

NiObject* NiFogProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiFogProperty;
  CopyMembers(pkClone, kContext);
  pkClone->m_usFlags = m_usFlags;
  pkClone->m_fDepth = m_fDepth;
  pkClone->m_kColor = m_kColor;
  pkClone->m_fStart = m_fStart;
  pkClone->m_fEnd = m_fEnd;
  pkClone->m_fDensity = m_fDensity;
  return pkClone;
}

void NiFogProperty::LoadFromStream(NiNIFStream& kStream) {
  NiProperty::LoadFromStream(kStream);
  uint32_t uiVersion = kStream.GetFileVersion();
  if (uiVersion >= VERSION_OWN_FLAGS) {
    kStream.ReadValue(m_usFlags);
  } else {
    uint16_t usOld = kStream.GetLegacyFlags();
    // Before 5.0.0.22 the switch was bit 1 and the function bits 3-4.
    m_usFlags = uiVersion >= VERSION_LOW_LAYOUT ? usOld & 7 : ((usOld >> 1) & 1) | ((usOld >> 2) & 6);
  }
  kStream.ReadValue(m_fDepth);
  kStream.ReadValue(m_kColor.r);
  kStream.ReadValue(m_kColor.g);
  kStream.ReadValue(m_kColor.b);
}

void NiFogProperty::SaveToStream(NiNIFStream& kStream) {
  NiProperty::SaveToStream(kStream);
  // The order of these writes must match the reads in LoadFromStream.
  kStream.WriteValue(m_usFlags);
  kStream.WriteValue(m_fDepth);
  kStream.WriteValue(m_kColor.r);
  kStream.WriteValue(m_kColor.g);
  kStream.WriteValue(m_kColor.b);
}

bool NiFogProperty::IsEqual(const NiObject* pkOther) const {
  if (!NiProperty::IsEqual(pkOther)) return false;
  const auto* pkFog = static_cast<const NiFogProperty*>(pkOther);
  // The switch and function are compared decoded, so other bits of the flag word do not matter.
  return GetFog() == pkFog->GetFog() && m_fDepth == pkFog->m_fDepth && GetFogFunction() == pkFog->GetFogFunction() &&
         m_kColor == pkFog->m_kColor;
}

void NiFogProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiProperty::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Enable", GetFog()));
  kLines.Add(NiMakeDebugString("Depth", m_fDepth));
  kLines.Add(NiMakeEnumDebugString("Function", FogFunctionName(GetFogFunction())));
  kLines.Add(m_kColor.GetDebugString("Color"));
}
