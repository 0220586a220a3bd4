#include "platform/d3d9/D3D9Object.h"

#include <cstdio>
#include <cstdlib>

uint32_t D3D9Object::AddRef() { return ++m_uiRefCount; }

uint32_t D3D9Object::Release() {
  if (m_uiRefCount == 0) {
    std::fprintf(stderr, "d3d9: Release of an object already destroyed\n");
    std::abort();
  }
  const uint32_t uiCount = --m_uiRefCount;
  if (uiCount == 0) delete this;
  return uiCount;
}
