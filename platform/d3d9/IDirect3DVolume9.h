#pragma once
// One level of a volume texture: slices of real pixel memory with lock rules.
// It shares its texture's reference count.
#include <cstdint>
#include <vector>

#include "platform/d3d9/D3D9Types.h"
#include "platform/d3d9/IDirect3DResource9.h"

class IDirect3DVolume9 : public IDirect3DResource9 {
 public:
  uint32_t AddRef() override;
  uint32_t Release() override;
  HRESULT GetDesc(D3DVOLUME_DESC* pkDesc) const;
  // A null box locks the whole volume; block-compressed volumes lock whole.
  HRESULT LockBox(D3DLOCKED_BOX* pkLocked, const D3DBOX* pkBox, uint32_t uiFlags);
  HRESULT UnlockBox();

  // For the device, backends and tests.
  const D3DVOLUME_DESC& Desc() const { return m_kDesc; }
  uint8_t* Bits() { return m_kBits.data(); }
  const uint8_t* Bits() const { return m_kBits.data(); }
  uint32_t RowPitch() const { return m_uiRowPitch; }
  uint32_t SlicePitch() const { return m_uiSlicePitch; }
  uint32_t ByteSize() const { return static_cast<uint32_t>(m_kBits.size()); }
  bool IsLocked() const { return m_bLocked; }

 private:
  // The texture makes and deletes its volumes: they share its count.
  friend class IDirect3DVolumeTexture9;

  // Null when the format or size cannot be held.
  static IDirect3DVolume9* Create(D3D9Object* pkContainer, const D3DVOLUME_DESC& kDesc, bool bLockable);
  IDirect3DVolume9(D3D9Object* pkContainer, const D3DVOLUME_DESC& kDesc, bool bLockable, uint32_t uiRowPitch,
                   uint32_t uiSlicePitch);

  D3D9Object* m_pkContainer;
  D3DVOLUME_DESC m_kDesc;
  bool m_bLockable;
  bool m_bLocked = false;
  uint32_t m_uiRowPitch;
  uint32_t m_uiSlicePitch;
  std::vector<uint8_t> m_kBits;
};
