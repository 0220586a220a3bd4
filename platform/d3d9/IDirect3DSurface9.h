#pragma once
// A surface: real pixel memory with lock rules. A surface inside a texture
// or swap chain shares its container's reference count.
#include <cstdint>
#include <vector>

#include "platform/d3d9/D3D9Types.h"
#include "platform/d3d9/IDirect3DResource9.h"

class IDirect3DSurface9 : public IDirect3DResource9 {
 public:
  // Null when the format or size cannot be held.
  static IDirect3DSurface9* Create(IDirect3DDevice9* pkDevice, D3D9Object* pkContainer, const D3DSURFACE_DESC& kDesc,
                                   bool bLockable);

  uint32_t AddRef() override;
  uint32_t Release() override;
  HRESULT GetDesc(D3DSURFACE_DESC* pkDesc) const;
  // A null rectangle locks the whole surface.
  HRESULT LockRect(D3DLOCKED_RECT* pkLocked, const RECT* pkRect, uint32_t uiFlags);
  HRESULT UnlockRect();

  // For the device, backends and tests.
  const D3DSURFACE_DESC& Desc() const { return m_kDesc; }
  uint8_t* Bits() { return m_kBits.data(); }
  const uint8_t* Bits() const { return m_kBits.data(); }
  uint32_t Pitch() const { return m_uiPitch; }
  bool IsLocked() const { return m_bLocked; }
  // The device's own back buffer or depth surface.
  void MarkImplicit() { m_bImplicit = true; }
  bool IsImplicit() const { return m_bImplicit; }
  bool BlocksReset() const override;
  // References beyond the one the device keeps on its own surfaces.
  uint32_t ExternalReferences() const { return RefCount() - 1; }

 private:
  // Containers delete their surfaces themselves: the surfaces share their count.
  friend class IDirect3DBaseTexture9;
  friend class IDirect3DSwapChain9;

  IDirect3DSurface9(IDirect3DDevice9* pkDevice, D3D9Object* pkContainer, const D3DSURFACE_DESC& kDesc, bool bLockable,
                    uint32_t uiPitch, uint32_t uiBytes);

  D3D9Object* m_pkContainer;
  D3DSURFACE_DESC m_kDesc;
  bool m_bLockable;
  bool m_bLocked = false;
  bool m_bImplicit = false;
  uint32_t m_uiPitch;
  std::vector<uint8_t> m_kBits;
};
