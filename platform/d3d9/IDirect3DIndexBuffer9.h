#pragma once
#include <cstdint>

#include "platform/d3d9/D3D9Buffer.h"

class IDirect3DIndexBuffer9 : public D3D9Buffer {
 public:
  IDirect3DIndexBuffer9(IDirect3DDevice9* pkDevice, uint32_t uiSize, uint32_t uiUsage, D3DFORMAT eFormat,
                        uint32_t uiPool)
      : D3D9Buffer(pkDevice, uiSize, uiUsage, uiPool), m_eFormat(eFormat) {}

  HRESULT GetDesc(D3DINDEXBUFFER_DESC* pkDesc) const;
  D3DFORMAT Format() const { return m_eFormat; }

 private:
  D3DFORMAT m_eFormat;
};
