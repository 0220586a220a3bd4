/*
 * Clones, streams, compares and prints a single integer on top of what NiExtraData handles.
 */
#include "engine/scene/NiIntegerExtraData.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiIntegerExtraData, NiExtraData);

NiObject* NiIntegerExtraData::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiIntegerExtraData;
  CopyMembers(pkClone, kContext);
  // CopyMembers is inherited, so this class copies its own value.
  pkClone->m_iValue = m_iValue;
  return pkClone;
}

// The base part comes first in the file, and SaveToStream writes in the same order; changing one
// alone would misread the value.
void NiIntegerExtraData::LoadFromStream(NiNIFStream& kStream) {
  NiExtraData::LoadFromStream(kStream);
  kStream.ReadValue(m_iValue);
}

void NiIntegerExtraData::SaveToStream(NiNIFStream& kStream) {
  NiExtraData::SaveToStream(kStream);
  kStream.WriteValue(m_iValue);
}

bool NiIntegerExtraData::IsEqual(const NiObject* pkOther) const {
  const auto* pkInteger = NiDynamicCast<const NiIntegerExtraData>(pkOther);
  // An object of an unrelated type casts to null and so compares unequal.
  return pkInteger && pkInteger->m_iValue == m_iValue;
}

void NiIntegerExtraData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiExtraData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_iValue", static_cast<int>(m_iValue)));
}
