/*
 * Counts references and live objects atomically; the release that finds a count of 1 deletes the
 * object.
 */
#include "engine/scene/NiRefObject.h"

std::atomic<uint32_t> NiRefObject::ms_uiObjects{0};

NiRefObject::NiRefObject() { ms_uiObjects.fetch_add(1); }

NiRefObject::~NiRefObject() { ms_uiObjects.fetch_sub(1); }

void NiRefObject::DecRefCount() {
  if (m_uiRefCount.fetch_sub(1) == 1) DeleteSelf();
}

bool NiRefObject::TryIncRefCount() {
  uint32_t uiCount = m_uiRefCount.load();
  while (uiCount != 0) {
    // A failed exchange reloads uiCount, so the loop tests for 0 again before each retry.
    if (m_uiRefCount.compare_exchange_weak(uiCount, uiCount + 1)) return true;
  }
  return false;
}

void NiRefObject::DeleteSelf() { delete this; }
