#include "engine/scene/NiVertexColorProperty.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiVertexColorProperty, NiProperty);

NiObject* NiVertexColorProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiVertexColorProperty;
  CopyMembers(pkClone, kContext);
  pkClone->m_usFlags = m_usFlags;
  return pkClone;
}

bool NiVertexColorProperty::IsEqual(const NiObject* pkOther) const {
  if (!NiProperty::IsEqual(pkOther)) return false;
  const auto* pkVertexColor = static_cast<const NiVertexColorProperty*>(pkOther);
  return GetSourceMode() == pkVertexColor->GetSourceMode() && GetLightingMode() == pkVertexColor->GetLightingMode();
}

void NiVertexColorProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
  static const char* const s_apcSourceNames[] = {"SOURCE_IGNORE", "SOURCE_EMISSIVE", "SOURCE_AMB_DIFF"};
  static const char* const s_apcLightingNames[] = {"LIGHTING_E", "LIGHTING_E_A_D"};
  NiProperty::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugEnumString("Source Mode", GetSourceMode(), s_apcSourceNames));
  kLines.Add(NiMakeDebugEnumString("Lighting Mode", GetLightingMode(), s_apcLightingNames));
}
