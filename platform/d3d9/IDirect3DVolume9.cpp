#include "platform/d3d9/IDirect3DVolume9.h"

#include "platform/d3d9/D3D9Format.h"
#include "platform/d3d9/D3D9Machine.h"

namespace {

bool VolumeBoxInside(const D3DBOX& kBox, const D3DVOLUME_DESC& kDesc) {
  return kBox.Left < kBox.Right && kBox.Top < kBox.Bottom && kBox.Front < kBox.Back && kBox.Right <= kDesc.Width &&
         kBox.Bottom <= kDesc.Height && kBox.Back <= kDesc.Depth;
}

}  // namespace

IDirect3DVolume9* IDirect3DVolume9::Create(D3D9Object* pkContainer, const D3DVOLUME_DESC& kDesc, bool bLockable) {
  uint32_t uiRowPitch = 0, uiSlicePitch = 0;
  if (kDesc.Depth == 0 || !D3D9SurfaceLayout(kDesc.Format, kDesc.Width, kDesc.Height, uiRowPitch, uiSlicePitch))
    return nullptr;
  return new IDirect3DVolume9(pkContainer, kDesc, bLockable, uiRowPitch, uiSlicePitch);
}

IDirect3DVolume9::IDirect3DVolume9(D3D9Object* pkContainer, const D3DVOLUME_DESC& kDesc, bool bLockable,
                                   uint32_t uiRowPitch, uint32_t uiSlicePitch)
    : IDirect3DResource9(nullptr, kDesc.Pool, kDesc.Usage),
      m_pkContainer(pkContainer),
      m_kDesc(kDesc),
      m_bLockable(bLockable),
      m_uiRowPitch(uiRowPitch),
      m_uiSlicePitch(uiSlicePitch),
      m_kBits(static_cast<size_t>(uiSlicePitch) * kDesc.Depth, 0) {}

uint32_t IDirect3DVolume9::AddRef() { return m_pkContainer->AddRef(); }

uint32_t IDirect3DVolume9::Release() { return m_pkContainer->Release(); }

HRESULT IDirect3DVolume9::GetDesc(D3DVOLUME_DESC* pkDesc) const {
  if (!pkDesc) return D3DERR_INVALIDCALL;
  *pkDesc = m_kDesc;
  return D3D_OK;
}

HRESULT IDirect3DVolume9::LockBox(D3DLOCKED_BOX* pkLocked, const D3DBOX* pkBox, uint32_t uiFlags) {
  if (!pkLocked || !m_bLockable || m_bLocked) return D3DERR_INVALIDCALL;
  if ((uiFlags & D3DLOCK_DISCARD) && !(m_kDesc.Usage & D3DUSAGE_DYNAMIC)) return D3DERR_INVALIDCALL;
  if (uiFlags & D3DLOCK_NOOVERWRITE) return D3DERR_INVALIDCALL;
  size_t uiOffset = 0;
  if (pkBox) {
    const uint32_t uiBits = D3D9FormatBits(m_kDesc.Format);
    if (!VolumeBoxInside(*pkBox, m_kDesc) || uiBits == 0) return D3DERR_INVALIDCALL;
    uiOffset = static_cast<size_t>(pkBox->Front) * m_uiSlicePitch + static_cast<size_t>(pkBox->Top) * m_uiRowPitch +
               static_cast<size_t>(pkBox->Left) * (uiBits / 8);
  }
  const HRESULT hr = D3D9Machine::Get().m_kFaults.Check(D3D9Call::Lock);
  if (FAILED(hr)) return hr;
  m_bLocked = true;
  pkLocked->RowPitch = static_cast<int32_t>(m_uiRowPitch);
  pkLocked->SlicePitch = static_cast<int32_t>(m_uiSlicePitch);
  pkLocked->pBits = m_kBits.data() + uiOffset;
  return D3D_OK;
}

HRESULT IDirect3DVolume9::UnlockBox() {
  if (!m_bLocked) return D3DERR_INVALIDCALL;
  m_bLocked = false;
  return D3D_OK;
}
