#include "platform/d3d9/IDirect3DResource9.h"

#include "platform/d3d9/IDirect3DDevice9.h"

IDirect3DResource9::IDirect3DResource9(IDirect3DDevice9* pkDevice, uint32_t uiPool, uint32_t uiUsage)
    : m_pkDevice(pkDevice), m_uiPool(uiPool), m_uiUsage(uiUsage) {
  if (m_pkDevice) m_pkDevice->Track(this);
}

IDirect3DResource9::~IDirect3DResource9() {
  if (m_pkDevice) m_pkDevice->Untrack(this);
}
