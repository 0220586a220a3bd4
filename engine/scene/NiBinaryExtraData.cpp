/*
 * Keeps an owned copy of raw bytes and carries it through cloning, streaming and comparison.
 * SetData is the one place here that replaces the block, and it keeps pointer and size in step: a
 * null block goes with size 0. Cloning hands it the source bytes, while loading asks for an empty
 * block and fills it from the stream.
 */
#include "engine/scene/NiBinaryExtraData.h"

#include <cstring>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMemcpy.h"
#include "engine/system/NiMemory.h"

NiImplementTypeRecord(NiBinaryExtraData, NiExtraData);

NiBinaryExtraData::~NiBinaryExtraData() { NiMemFree(m_pcBinaryData); }

// The old block is freed first, so pcSource must not point into it. With a null source the new
// bytes are left for the caller to fill.
void NiBinaryExtraData::SetData(uint32_t uiSize, const char* pcSource) {
  NiMemFree(m_pcBinaryData);
  m_pcBinaryData = uiSize ? static_cast<char*>(NiMemAlloc(uiSize)) : nullptr;
  m_uiSize = m_pcBinaryData ? uiSize : 0;
  // A failed copy leaves the object empty rather than holding a partly filled block.
  if (m_pcBinaryData && pcSource && NiMemcpy(m_pcBinaryData, m_uiSize, pcSource, uiSize) != 0) {
    NiMemFree(m_pcBinaryData);
    m_pcBinaryData = nullptr;
    m_uiSize = 0;
  }
}

NiObject* NiBinaryExtraData::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBinaryExtraData;
  CopyMembers(pkClone, kContext);
  pkClone->SetData(m_uiSize, m_pcBinaryData);
  return pkClone;
}

void NiBinaryExtraData::LoadFromStream(NiNIFStream& kStream) {
  NiExtraData::LoadFromStream(kStream);
  uint32_t uiSize = 0;
  // The size is checked before anything is allocated; an unreadable or refused size loads as an
  // empty block.
  if (!kStream.ReadValue(uiSize) || !kStream.CheckArraySize(uiSize, 1)) uiSize = 0;
  SetData(uiSize, nullptr);
  if (m_pcBinaryData) kStream.ReadValues(m_pcBinaryData, m_uiSize);
}

void NiBinaryExtraData::SaveToStream(NiNIFStream& kStream) {
  NiExtraData::SaveToStream(kStream);
  kStream.WriteValue(m_uiSize);
  kStream.WriteValues(m_pcBinaryData, m_uiSize);
}

bool NiBinaryExtraData::IsEqual(const NiObject* pkOther) const {
  auto* pkData = NiDynamicCast<const NiBinaryExtraData>(pkOther);
  if (pkData == nullptr || pkData->m_uiSize != m_uiSize) return false;
  // The size test comes first because empty objects have no block to hand to memcmp.
  return m_uiSize == 0 || std::memcmp(pkData->m_pcBinaryData, m_pcBinaryData, m_uiSize) == 0;
}

void NiBinaryExtraData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiExtraData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_uiSize", static_cast<unsigned int>(m_uiSize)));
}
