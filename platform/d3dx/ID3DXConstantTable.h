#pragma once
// The constant table of compiled code: each constant with its register set,
// first register, register count, class, type and shape. A constant is
// named by a handle the table gave out; any other handle fails.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/d3dx/D3DXShaderCode.h"
#include "platform/d3dx/D3DXShaderTypes.h"

class ID3DXConstantTable {
 public:
  // Keeps a copy of the code it was read from.
  ID3DXConstantTable(const D3DXShaderInfo& info, std::vector<uint32_t> code);
  ID3DXConstantTable(const ID3DXConstantTable&) = delete;
  ID3DXConstantTable& operator=(const ID3DXConstantTable&) = delete;

  uint32_t AddRef() { return ++m_uiReferences; }
  uint32_t Release();
  void* GetBufferPointer() { return m_kCode.data(); }
  uint32_t GetBufferSize() const { return static_cast<uint32_t>(m_kCode.size() * sizeof(uint32_t)); }

  HRESULT GetDesc(D3DXCONSTANTTABLE_DESC* desc) const;
  // Top-level constants only: a parent handle answers null.
  D3DXHANDLE GetConstant(D3DXHANDLE parent, uint32_t index) const;
  D3DXHANDLE GetConstantByName(D3DXHANDLE parent, const char* name) const;
  // count holds the room of desc on entry and the number written on return.
  HRESULT GetConstantDesc(D3DXHANDLE constant, D3DXCONSTANT_DESC* desc, uint32_t* count) const;

 private:
  ~ID3DXConstantTable();

  // A constant and the item whose address is its handle.
  struct Entry;

  uint32_t m_uiReferences = 1;
  uint32_t m_uiVersion;
  std::vector<std::unique_ptr<Entry>> m_kEntries;
  std::vector<uint32_t> m_kCode;
};
