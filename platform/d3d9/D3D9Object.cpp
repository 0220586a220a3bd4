/*
 * Release uses a compare-exchange loop so that a count of 0 aborts instead of wrapping, and just
 * one thread sees 1 and destroys the object.
 */
#include "platform/d3d9/D3D9Object.h"

#include <cstdio>
#include <cstdlib>

uint32_t D3D9Object::AddRef() { return ++m_uiRefCount; }

uint32_t D3D9Object::Release() {
  uint32_t uiCount = m_uiRefCount.load();
  do {
    if (uiCount == 0) {
      std::fprintf(stderr, "d3d9: Release of an object already destroyed\n");
      std::abort();
    }
  } while (!m_uiRefCount.compare_exchange_weak(uiCount, uiCount - 1));
  if (uiCount == 1) Destroy();
  return uiCount - 1;
}
