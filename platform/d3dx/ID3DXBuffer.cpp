/*
 * Hands out byte buffers with one reference for the caller; the last Release deletes them.
 */
#include "platform/d3dx/ID3DXBuffer.h"

uint32_t ID3DXBuffer::Release() {
  uint32_t left = --m_uiReferences;
  if (left == 0) delete this;
  return left;
}

HRESULT D3DXCreateBuffer(uint32_t size, ID3DXBuffer** buffer) {
  if (!buffer) return D3DERR_INVALIDCALL;
  *buffer = new ID3DXBuffer(size);
  return D3D_OK;
}
