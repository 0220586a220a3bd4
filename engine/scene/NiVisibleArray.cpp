/*
 * Keeps an append-only list of geometry pointers that enlarges its buffer by a fixed step when
 * full.
 */
#include "engine/scene/NiVisibleArray.h"

#include <algorithm>

// A growth step of 0 becomes 1, so a full array still gains a slot.
NiVisibleArray::NiVisibleArray(uint32_t uiCapacity, uint32_t uiGrowBy)
    : m_apkItems(new NiGeometry*[uiCapacity]), m_uiCapacity(uiCapacity), m_uiGrowBy(uiGrowBy ? uiGrowBy : 1) {}

void NiVisibleArray::Add(NiGeometry& kGeometry) {
  if (m_uiCount == m_uiCapacity) {
    uint32_t uiCapacity = m_uiCapacity + m_uiGrowBy;
    std::unique_ptr<NiGeometry*[]> apkGrown(new NiGeometry*[uiCapacity]);
    std::copy(m_apkItems.get(), m_apkItems.get() + m_uiCount, apkGrown.get());
    m_apkItems = std::move(apkGrown);
    m_uiCapacity = uiCapacity;
  }
  m_apkItems[m_uiCount++] = &kGeometry;
}
