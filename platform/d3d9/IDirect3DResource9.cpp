#include "platform/d3d9/IDirect3DResource9.h"

#include "platform/d3d9/IDirect3DDevice9.h"

IDirect3DResource9::IDirect3DResource9(IDirect3DDevice9* pkDevice, uint32_t uiPool, uint32_t uiUsage)
    : m_pkDevice(pkDevice), m_uiPool(uiPool), m_uiUsage(uiUsage) {
  if (m_pkDevice) m_pkDevice->Track(this);
}

// Deleted without a last release (a creation that failed half way), it
// leaves the list here.
IDirect3DResource9::~IDirect3DResource9() {
  if (m_pkDevice) m_pkDevice->Untrack(this);
}

void IDirect3DResource9::Destroy() {
  if (m_pkDevice) m_pkDevice->Untrack(this);
  m_pkDevice = nullptr;
  delete this;
}
