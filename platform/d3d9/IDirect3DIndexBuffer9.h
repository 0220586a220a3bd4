#pragma once
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "platform/d3d9/D3D9Buffer.h"

class IDirect3DIndexBuffer9 : public D3D9Buffer {
 public:
  IDirect3DIndexBuffer9(IDirect3DDevice9* pkDevice, uint32_t uiSize, uint32_t uiUsage, D3DFORMAT eFormat,
                        uint32_t uiPool)
      : D3D9Buffer(pkDevice, uiSize, uiUsage, uiPool), m_eFormat(eFormat) {}

  HRESULT GetDesc(D3DINDEXBUFFER_DESC* pkDesc) const;
  D3DFORMAT Format() const { return m_eFormat; }
  // The lowest and highest of uiCount (at least one) indices from uiStart,
  // which the caller has checked lie within the buffer. Kept until the next
  // lock: every draw checks the indices it reads, and a frame redraws the
  // ranges of the last.
  std::pair<uint32_t, uint32_t> Bounds(uint32_t uiStart, uint32_t uiCount) const;

 private:
  D3DFORMAT m_eFormat;
  mutable std::unordered_map<uint64_t, std::pair<uint32_t, uint32_t>> m_kBounds;
  mutable uint64_t m_uiBoundsVersion = 0;
};
