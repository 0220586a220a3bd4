#pragma once
#include <cstdint>

#include "platform/d3d9/D3D9Buffer.h"

class IDirect3DVertexBuffer9 : public D3D9Buffer {
 public:
  IDirect3DVertexBuffer9(IDirect3DDevice9* pkDevice, uint32_t uiSize, uint32_t uiUsage, uint32_t uiFVF,
                         uint32_t uiPool)
      : D3D9Buffer(pkDevice, uiSize, uiUsage, uiPool), m_uiFVF(uiFVF) {}

  HRESULT GetDesc(D3DVERTEXBUFFER_DESC* pkDesc) const;

 private:
  uint32_t m_uiFVF;
};
