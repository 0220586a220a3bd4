/*
 * Loads, links, clones and saves the name shared by extra data entries, and converts the older
 * unnamed layout. For old files, loading records a chain link and reads a payload size, and
 * linking then resolves the successor. Saving writes the named layout.
 */
#include "engine/scene/NiExtraData.h"

#include "engine/scene/NiBinaryExtraData.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMemory.h"

NiImplementTypeRecord(NiExtraData, NiObject);

namespace {

// From 5.0.0.11 on an entry has a name instead of a chain link and payload.
constexpr uint32_t VERSION_NAMED = 0x0500000B;

}  // namespace

// A second call returns null, since the first clears the link.
NiExtraData* NiExtraData::TakeOldChainNext() {
  NiExtraData* pkNext = m_pkOldChainNext;
  m_pkOldChainNext = nullptr;
  return pkNext;
}

NiObject* NiExtraData::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiExtraData;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiExtraData::CopyMembers(NiExtraData* pkDest, NiCloneContext& kContext) {
  RegisterClone(pkDest, kContext);
  pkDest->m_kName = m_kName;
}

void NiExtraData::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  if (kStream.GetFileVersion() >= VERSION_NAMED) {
    kStream.LoadFixedString(m_kName);
    return;
  }
  // LinkFromStream resolves this ID under the same version test; the two must stay in step or
  // later links would be mismatched.
  kStream.ReadLinkID();
  LoadOldPayload(kStream);
}

// Derived kinds read their own data after the size.
void NiExtraData::LoadOldPayload(NiNIFStream& kStream) {
  uint32_t uiSize = 0;
  kStream.ReadValue(uiSize);
  // A derived kind leaves here with the stream just past the size, ready to read its own data.
  if (uiSize == 0 || !NiIsExactClass(&ms_kTypeRecord, this) || !kStream.CheckArraySize(uiSize, 1)) return;
  auto* pcData = static_cast<char*>(NiMemAlloc(uiSize));
  if (!kStream.ReadValues(pcData, uiSize)) {
    // Until the read succeeds the buffer belongs to this method; afterwards it is handed to the
    // binary entry and not freed here.
    NiMemFree(pcData);
    return;
  }
  NiPointer<NiObject> spBinary = new NiBinaryExtraData(uiSize, pcData);
  kStream.ChangeObject(spBinary);
}

void NiExtraData::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  if (kStream.GetFileVersion() < VERSION_NAMED) m_pkOldChainNext = kStream.ResolveLinkIDAs<NiExtraData>();
}

bool NiExtraData::RegisterForSave(NiNIFStream& kStream) {
  if (!NiObject::RegisterForSave(kStream)) return false;
  return kStream.RegisterFixedString(m_kName);
}

void NiExtraData::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.SaveFixedString(m_kName);
}

bool NiExtraData::IsEqual(const NiObject* pkOther) const {
  return NiObject::IsEqual(pkOther) && static_cast<const NiExtraData*>(pkOther)->m_kName == m_kName;
}

void NiExtraData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_pcName", static_cast<const char*>(m_kName)));
}
