/*
 * Implements a ring in which m_iHead is -1 when empty and equal to m_uiTail when full. Push wraps
 * the tail as soon as it reaches the capacity, and Pop resets both indices on taking the last
 * entry, which keeps the two cases apart.
 */
#include "engine/scene/NiTaskQueue.h"

void NiTaskQueue::Push(NiTask* pkTask) {
  if (IsEmpty()) {
    m_kItems[0] = pkTask;
    m_iHead = 0;
    m_uiTail = 1;
  } else {
    // Starting from capacity 1 and without pops, the second push grows the ring to 2 and the third
    // to 4.
    if (m_uiTail == static_cast<uint32_t>(m_iHead)) Grow();
    m_kItems[m_uiTail++] = pkTask;
  }
  if (m_uiTail == GetCapacity()) m_uiTail = 0;
}

NiTask* NiTaskQueue::Pop() {
  if (IsEmpty()) return nullptr;
  NiTask* pkTask = m_kItems[m_iHead];
  m_kItems[m_iHead] = nullptr;
  if (static_cast<uint32_t>(++m_iHead) == GetCapacity()) m_iHead = 0;
  if (static_cast<uint32_t>(m_iHead) == m_uiTail) {
    m_iHead = -1;
    m_uiTail = 0;
  }
  return pkTask;
}

uint32_t NiTaskQueue::GetCount() const {
  if (IsEmpty()) return 0;
  const uint32_t uiHead = static_cast<uint32_t>(m_iHead);
  // With capacity 4, head 3 and tail 1 the count is 1 + 4 - 3 = 2; a full ring gives the capacity.
  return uiHead < m_uiTail ? m_uiTail - uiHead : m_uiTail + GetCapacity() - uiHead;
}

// Only called when full: the entries move in queue order to the front of an
// array twice as large.
void NiTaskQueue::Grow() {
  const uint32_t uiCount = GetCapacity();
  std::vector<NiTask*> kItems(2 * uiCount, nullptr);
  for (uint32_t i = 0; i < uiCount; ++i) kItems[i] = m_kItems[(m_iHead + i) % uiCount];
  m_kItems.swap(kItems);
  m_iHead = 0;
  m_uiTail = uiCount;
}
