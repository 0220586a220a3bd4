/*
 * Wraps one key channel as a streamable object: loading, saving, comparing and the key getters
 * handle the base object's part where there is one, then hand over to the channel.
 */
#include "engine/animation/NiKeyArrayData.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiKeyArrayData, NiObject);

NiAnimationKey* NiKeyArrayData::GetKeys(uint32_t& uiCount, KeyType& eType, uint8_t& ucSize) const {
  uiCount = m_kKeys.GetNumKeys();
  eType = m_kKeys.GetKeyType();
  ucSize = m_kKeys.GetKeySize();
  return m_kKeys.GetKeys();
}

void NiKeyArrayData::LoadFromStream(NiNIFStream& kStream) {
  // The base part comes first here and in SaveToStream; the two orders must stay the same or the
  // channel would read its key count from the wrong bytes.
  NiObject::LoadFromStream(kStream);
  m_kKeys.Load(kStream);
}

void NiKeyArrayData::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  m_kKeys.Save(kStream);
}

bool NiKeyArrayData::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkData = NiDynamicCast<const NiKeyArrayData>(pkOther);
  return pkData && m_kKeys.IsEqual(pkData->m_kKeys);
}

void NiKeyArrayData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(GetTypeRecord()->GetName()));
  kLines.Add(NiMakeDebugString("m_uiNumKeys", m_kKeys.GetNumKeys()));
}
