#include "platform/d3d9/IDirect3DVertexBuffer9.h"

HRESULT IDirect3DVertexBuffer9::GetDesc(D3DVERTEXBUFFER_DESC* pkDesc) const {
  if (!pkDesc) return D3DERR_INVALIDCALL;
  *pkDesc = {D3DFMT_VERTEXDATA, D3DRTYPE_VERTEXBUFFER, GetUsage(), GetPool(), Size(), m_uiFVF};
  return D3D_OK;
}
