#include "platform/d3d9/IDirect3DIndexBuffer9.h"

HRESULT IDirect3DIndexBuffer9::GetDesc(D3DINDEXBUFFER_DESC* pkDesc) const {
  if (!pkDesc) return D3DERR_INVALIDCALL;
  *pkDesc = {m_eFormat, D3DRTYPE_INDEXBUFFER, GetUsage(), GetPool(), Size()};
  return D3D_OK;
}
