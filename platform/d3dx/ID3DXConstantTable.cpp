/*
 * Turns the constants of a compiled shader into a table whose entries own the items that serve as
 * handles. The constructor fills it once. Lookups by index or name give the address of an entry's
 * item, and GetConstantDesc finds the entry again by comparing that address, so a handle lives no
 * longer than its table.
 */
#include "platform/d3dx/ID3DXConstantTable.h"

#include "platform/d3dx/D3DXEffectSource.h"

struct ID3DXConstantTable::Entry {
  D3DXEffectItem handle;
  D3DXShaderConstant constant;
};

ID3DXConstantTable::~ID3DXConstantTable() = default;

ID3DXConstantTable::ID3DXConstantTable(const D3DXShaderInfo& info, std::vector<uint32_t> code)
    : m_uiVersion(info.version), m_kCode(std::move(code)) {
  for (const D3DXShaderConstant& constant : info.constants) {
    auto entry = std::make_unique<Entry>();
    entry->handle.name = constant.name;
    entry->constant = constant;
    // Each entry is allocated on its own so that handle addresses survive growth of the vector.
    m_kEntries.push_back(std::move(entry));
  }
}

uint32_t ID3DXConstantTable::Release() {
  uint32_t left = --m_uiReferences;
  if (left == 0) delete this;
  return left;
}

HRESULT ID3DXConstantTable::GetDesc(D3DXCONSTANTTABLE_DESC* desc) const {
  if (!desc) return D3DERR_INVALIDCALL;
  desc->Creator = "vaelorn shader compiler stand-in";
  desc->Version = m_uiVersion;
  desc->Constants = static_cast<uint32_t>(m_kEntries.size());
  return D3D_OK;
}

D3DXHANDLE ID3DXConstantTable::GetConstant(D3DXHANDLE parent, uint32_t index) const {
  if (parent || index >= m_kEntries.size()) return nullptr;
  return &m_kEntries[index]->handle;
}

D3DXHANDLE ID3DXConstantTable::GetConstantByName(D3DXHANDLE parent, const char* name) const {
  if (parent || !name) return nullptr;
  for (const auto& entry : m_kEntries) {
    if (entry->constant.name == name) return &entry->handle;
  }
  return nullptr;
}

HRESULT ID3DXConstantTable::GetConstantDesc(D3DXHANDLE constant, D3DXCONSTANT_DESC* desc, uint32_t* count) const {
  if (!constant || !count) return D3DERR_INVALIDCALL;
  for (const auto& entry : m_kEntries) {
    if (&entry->handle != constant) continue;
    // With no desc or no room the description is skipped, yet the call succeeds and count becomes
    // 1.
    if (desc && *count >= 1) {
      const D3DXShaderConstant& c = entry->constant;
      // Zero elements count as one: 4 rows by 4 columns give 4 * 4 * 1 * 4 = 64 bytes.
      uint32_t elements = c.elements == 0 ? 1 : c.elements;
      *desc = {entry->handle.name.c_str(), c.set, c.index, c.count, c.parameterClass, c.type, c.rows, c.columns,
               elements, 0, c.rows * c.columns * elements * 4, nullptr};
    }
    *count = 1;
    return D3D_OK;
  }
  return D3DERR_INVALIDCALL;
}
