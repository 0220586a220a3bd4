#include "platform/d3d9/IDirect3DSurface9.h"

#include "platform/d3d9/D3D9Format.h"
#include "platform/d3d9/D3D9Machine.h"

IDirect3DSurface9* IDirect3DSurface9::Create(IDirect3DDevice9* pkDevice, D3D9Object* pkContainer,
                                             const D3DSURFACE_DESC& kDesc, bool bLockable) {
  uint32_t uiPitch = 0, uiBytes = 0;
  if (!D3D9SurfaceLayout(kDesc.Format, kDesc.Width, kDesc.Height, uiPitch, uiBytes)) return nullptr;
  return new IDirect3DSurface9(pkDevice, pkContainer, kDesc, bLockable, uiPitch, uiBytes);
}

IDirect3DSurface9::IDirect3DSurface9(IDirect3DDevice9* pkDevice, D3D9Object* pkContainer, const D3DSURFACE_DESC& kDesc,
                                     bool bLockable, uint32_t uiPitch, uint32_t uiBytes)
    : IDirect3DResource9(pkContainer ? nullptr : pkDevice, kDesc.Pool, kDesc.Usage),
      m_pkContainer(pkContainer),
      m_kDesc(kDesc),
      m_bLockable(bLockable),
      m_uiPitch(uiPitch),
      m_kBits(uiBytes, 0) {}

uint32_t IDirect3DSurface9::AddRef() {
  if (m_pkContainer) return m_pkContainer->AddRef();
  return D3D9Object::AddRef();
}

uint32_t IDirect3DSurface9::Release() {
  if (m_pkContainer) return m_pkContainer->Release();
  return D3D9Object::Release();
}

bool IDirect3DSurface9::BlocksReset() const { return !m_bImplicit && IDirect3DResource9::BlocksReset(); }

HRESULT IDirect3DSurface9::GetDesc(D3DSURFACE_DESC* pkDesc) const {
  if (!pkDesc) return D3DERR_INVALIDCALL;
  *pkDesc = m_kDesc;
  return D3D_OK;
}

HRESULT IDirect3DSurface9::LockRect(D3DLOCKED_RECT* pkLocked, const RECT* pkRect, uint32_t uiFlags) {
  if (!pkLocked || !m_bLockable || m_bLocked) return D3DERR_INVALIDCALL;
  if ((uiFlags & D3DLOCK_DISCARD) && !(m_kDesc.Usage & D3DUSAGE_DYNAMIC)) return D3DERR_INVALIDCALL;
  const HRESULT hr = D3D9Machine::Get().m_kFaults.Check(D3D9Call::Lock);
  if (FAILED(hr)) return hr;
  uint32_t uiOffset = 0;
  if (pkRect) {
    if (pkRect->left < 0 || pkRect->top < 0 || pkRect->left >= pkRect->right || pkRect->top >= pkRect->bottom ||
        static_cast<uint32_t>(pkRect->right) > m_kDesc.Width || static_cast<uint32_t>(pkRect->bottom) > m_kDesc.Height)
      return D3DERR_INVALIDCALL;
    const uint32_t uiBits = D3D9FormatBits(m_kDesc.Format);
    if (uiBits == 0) return D3DERR_INVALIDCALL;  // block formats lock whole
    uiOffset = static_cast<uint32_t>(pkRect->top) * m_uiPitch + static_cast<uint32_t>(pkRect->left) * (uiBits / 8);
  }
  m_bLocked = true;
  pkLocked->Pitch = static_cast<int32_t>(m_uiPitch);
  pkLocked->pBits = m_kBits.data() + uiOffset;
  return D3D_OK;
}

HRESULT IDirect3DSurface9::UnlockRect() {
  if (!m_bLocked) return D3DERR_INVALIDCALL;
  m_bLocked = false;
  return D3D_OK;
}
