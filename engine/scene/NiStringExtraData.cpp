#include "engine/scene/NiStringExtraData.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiStringExtraData, NiExtraData);

NiObject* NiStringExtraData::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiStringExtraData;
  CopyMembers(pkClone, kContext);
  pkClone->m_kString = m_kString;
  return pkClone;
}

bool NiStringExtraData::IsEqual(const NiObject* pkOther) const {
  const auto* pkString = NiDynamicCast<const NiStringExtraData>(pkOther);
  return pkString && pkString->m_kString == m_kString;
}

void NiStringExtraData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiExtraData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_kString", static_cast<const char*>(m_kString)));
}
