#include "engine/scene/NiExtraData.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiExtraData, NiObject);

NiObject* NiExtraData::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiExtraData;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiExtraData::CopyMembers(NiExtraData* pkDest, NiCloneContext& kContext) {
  RegisterClone(pkDest, kContext);
  pkDest->m_kName = m_kName;
}

bool NiExtraData::IsEqual(const NiObject* pkOther) const {
  return NiObject::IsEqual(pkOther) && static_cast<const NiExtraData*>(pkOther)->m_kName == m_kName;
}

void NiExtraData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_pcName", static_cast<const char*>(m_kName)));
}
