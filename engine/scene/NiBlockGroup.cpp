/*
 * Hands out consecutive pieces of one block by moving a cursor and counts them; the release that
 * brings the count to zero deletes the group.
 */
#include "engine/scene/NiBlockGroup.h"

#include "engine/system/NiMemory.h"

NiBlockGroup::NiBlockGroup(uint32_t uiSize)
    : m_uiSize(uiSize),
      m_pcBlock(uiSize ? static_cast<char*>(NiMemAlloc(uiSize)) : nullptr),
      m_pcCursor(m_pcBlock),
      m_uiCapacity(m_pcBlock ? uiSize : 0) {}

NiBlockGroup::~NiBlockGroup() { NiMemFree(m_pcBlock); }

void* NiBlockGroup::TakeArray(uint32_t uiBytes) {
  uint32_t uiUsed = static_cast<uint32_t>(m_pcCursor - m_pcBlock);
  // Comparing with the room left, instead of adding to the bytes used, cannot overflow.
  if (m_pcBlock == nullptr || uiBytes > m_uiCapacity - uiUsed) return nullptr;
  void* pvArray = m_pcCursor;
  m_pcCursor += uiBytes;
  ++m_uiUseCount;
  return pvArray;
}

void NiBlockGroup::ReleaseArray() {
  if (m_uiUseCount == 0) return;
  // The caller must not touch the group after this.
  if (--m_uiUseCount == 0) delete this;
}
