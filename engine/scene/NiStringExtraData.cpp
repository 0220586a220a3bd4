/*
 * Carries one shared string through cloning, streaming, comparison and debug text. Saving takes
 * two steps: RegisterForSave hands the string to the stream, and SaveToStream then writes it. The
 * string should not change between the two, or the one written would not be the one registered.
 */
#include "engine/scene/NiStringExtraData.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiStringExtraData, NiExtraData);

NiObject* NiStringExtraData::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiStringExtraData;
  CopyMembers(pkClone, kContext);
  pkClone->m_kString = m_kString;
  return pkClone;
}

void NiStringExtraData::LoadFromStream(NiNIFStream& kStream) {
  NiExtraData::LoadFromStream(kStream);
  kStream.LoadFixedString(m_kString);
}

bool NiStringExtraData::RegisterForSave(NiNIFStream& kStream) {
  // A false from the base ends registration here, and the caller gets the same answer.
  if (!NiExtraData::RegisterForSave(kStream)) return false;
  kStream.RegisterFixedString(m_kString);
  return true;
}

void NiStringExtraData::SaveToStream(NiNIFStream& kStream) {
  NiExtraData::SaveToStream(kStream);
  kStream.SaveFixedString(m_kString);
}

bool NiStringExtraData::IsEqual(const NiObject* pkOther) const {
  const auto* pkString = NiDynamicCast<const NiStringExtraData>(pkOther);
  // A failed cast makes the objects unequal; the base comparison is not called.
  return pkString && pkString->m_kString == m_kString;
}

void NiStringExtraData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiExtraData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_kString", static_cast<const char*>(m_kString)));
}
