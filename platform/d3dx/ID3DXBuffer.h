#pragma once
// A reference-counted block of bytes: compiled code or compiler messages.
#include <cstdint>
#include <vector>

#include "platform/d3d9/D3D9Types.h"

class ID3DXBuffer {
 public:
  explicit ID3DXBuffer(uint32_t size) : m_kBytes(size) {}
  ID3DXBuffer(const ID3DXBuffer&) = delete;
  ID3DXBuffer& operator=(const ID3DXBuffer&) = delete;

  uint32_t AddRef() { return ++m_uiReferences; }
  // Deletes the buffer with the last reference.
  uint32_t Release();
  void* GetBufferPointer() { return m_kBytes.data(); }
  uint32_t GetBufferSize() const { return static_cast<uint32_t>(m_kBytes.size()); }

 private:
  ~ID3DXBuffer() = default;

  uint32_t m_uiReferences = 1;
  std::vector<uint8_t> m_kBytes;
};

HRESULT D3DXCreateBuffer(uint32_t size, ID3DXBuffer** buffer);
