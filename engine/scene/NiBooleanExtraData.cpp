/*
 * Clones, streams and compares a single flag on top of what the base class handles.
 */
#include "engine/scene/NiBooleanExtraData.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBooleanExtraData, NiExtraData);

NiObject* NiBooleanExtraData::CreateClone(NiCloneContext& kContext) {
  // The constructor sets the value; CopyMembers brings over the inherited part.
  auto* pkClone = new NiBooleanExtraData(m_bValue);
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiBooleanExtraData::LoadFromStream(NiNIFStream& kStream) {
  // The inherited part comes first in the stream, in the same order as SaveToStream writes it.
  NiExtraData::LoadFromStream(kStream);
  kStream.ReadBool(m_bValue);
}

void NiBooleanExtraData::SaveToStream(NiNIFStream& kStream) {
  NiExtraData::SaveToStream(kStream);
  kStream.WriteBool(m_bValue);
}

bool NiBooleanExtraData::IsEqual(const NiObject* pkOther) const {
  const auto* pkBoolean = NiDynamicCast<const NiBooleanExtraData>(pkOther);
  // A null or an object of another type fails the cast and compares unequal.
  return pkBoolean && pkBoolean->m_bValue == m_bValue;
}

void NiBooleanExtraData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiExtraData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_bValue", m_bValue));
}
