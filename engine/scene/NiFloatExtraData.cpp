/*
 * Adds one float to the named entry when it is cloned, loaded, saved and compared.
 */
#include "engine/scene/NiFloatExtraData.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiFloatExtraData, NiExtraData);

NiObject* NiFloatExtraData::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiFloatExtraData(m_fValue);
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiFloatExtraData::LoadFromStream(NiNIFStream& kStream) {
  // The base part comes first in the stream. In old files it stops after the payload size, so the
  // next value is this float.
  NiExtraData::LoadFromStream(kStream);
  kStream.ReadValue(m_fValue);
}

void NiFloatExtraData::SaveToStream(NiNIFStream& kStream) {
  NiExtraData::SaveToStream(kStream);
  kStream.WriteValue(m_fValue);
}

bool NiFloatExtraData::IsEqual(const NiObject* pkOther) const {
  const auto* pkFloat = NiDynamicCast<const NiFloatExtraData>(pkOther);
  // Comparison is exact, without tolerance, and a NaN value is unequal even to itself.
  return pkFloat && pkFloat->m_fValue == m_fValue;
}

void NiFloatExtraData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiExtraData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_fValue", m_fValue));
}
