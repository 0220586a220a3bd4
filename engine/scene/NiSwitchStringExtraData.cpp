/*
 * Adds a selected index to the texts that the base template stores. SetArray replaces the texts
 * first and then checks the index against their new count; an index of -1 means that none is
 * selected. Cloning, streaming, comparing and debug output each do the base's part and then deal
 * with the index.
 */
#include "engine/scene/NiSwitchStringExtraData.h"

NiImplementTypeRecord(NiSwitchStringExtraData, NiExtraData);

NiSwitchStringExtraData::NiSwitchStringExtraData(uint32_t uiSize, const char* const* ppcValues, int32_t iIndex) {
  SetArray(uiSize, ppcValues, iIndex);
}

void NiSwitchStringExtraData::SetArray(uint32_t uiSize, const char* const* ppcValues, int32_t iIndex) {
  NiTTextsExtraData::SetArray(uiSize, ppcValues);
  SelectIndex(iIndex);
}

void NiSwitchStringExtraData::SelectIndex(int32_t iIndex) {
  // With 3 texts, 2 stays, while 3 and -4 both become -1.
  m_iIndex = iIndex >= 0 && static_cast<uint32_t>(iIndex) < GetSize() ? iIndex : -1;
}

NiObject* NiSwitchStringExtraData::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = static_cast<NiSwitchStringExtraData*>(NiTTextsExtraData::CreateClone(kContext));
  // The base fills in the texts but cannot reach the index, which is still -1 in the new object.
  pkClone->SelectIndex(m_iIndex);
  return pkClone;
}

void NiSwitchStringExtraData::LoadFromStream(NiNIFStream& kStream) {
  NiTTextsExtraData::LoadFromStream(kStream);
  kStream.ReadValue(m_iIndex);
}

void NiSwitchStringExtraData::SaveToStream(NiNIFStream& kStream) {
  NiTTextsExtraData::SaveToStream(kStream);
  kStream.WriteValue(m_iIndex);
}

bool NiSwitchStringExtraData::IsEqual(const NiObject* pkOther) const {
  return NiTTextsExtraData::IsEqual(pkOther) && static_cast<const NiSwitchStringExtraData*>(pkOther)->m_iIndex == m_iIndex;
}

void NiSwitchStringExtraData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTTextsExtraData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugString("m_iIndex", static_cast<int>(m_iIndex)));
}
