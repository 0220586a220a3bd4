/*
 * Answers constant queries and uploads of an HLSL vertex program through its D3DX constant table,
 * which it holds by reference count.
 */
#include "engine/render/NiD3DHLSLVertexShader.h"

#include "platform/d3dx/ID3DXConstantTable.h"

NiImplementTypeRecord(NiD3DHLSLVertexShader, NiD3DVertexShader);

// Gives up the program's reference on the table; other holders keep theirs.
NiD3DHLSLVertexShader::~NiD3DHLSLVertexShader() { SetConstantTable(nullptr); }

uint32_t NiD3DHLSLVertexShader::GetConstantCount() const { return CountTableConstants(m_pkConstantTable); }

const char* NiD3DHLSLVertexShader::GetConstantName(uint32_t uiIndex) const {
  return TableConstantName(m_pkConstantTable, uiIndex);
}

bool NiD3DHLSLVertexShader::SetShaderConstant(NiConstantMapEntry* pkEntry, const void* pvData, uint32_t) {
  return SetTableConstant(m_pkConstantTable, "NiD3DHLSLVertexShader", pkEntry, pvData);
}

// Passes the indices and register count on unchanged; the class name tells the helper who is
// calling.
bool NiD3DHLSLVertexShader::SetShaderConstantArray(NiConstantMapEntry* pkEntry, const void* pvData, uint32_t uiCount,
                                                  uint32_t uiRegistersPerElement, const uint16_t* puiIndices) {
  return SetTableConstantArray(m_pkConstantTable, "NiD3DHLSLVertexShader", pkEntry, pvData, uiCount,
                               uiRegistersPerElement, puiIndices);
}

// Afterwards no constant can be found until RebuildVertexShader sets a fresh table.
void NiD3DHLSLVertexShader::ReleaseDeviceShader() {
  SetConstantTable(nullptr);
  NiD3DVertexShader::ReleaseDeviceShader();
}

void NiD3DHLSLVertexShader::SetConstantTable(ID3DXConstantTable* pkTable) {
  // Adding before releasing keeps a table alive when it is set again on its only holder.
  if (pkTable) pkTable->AddRef();
  if (m_pkConstantTable) m_pkConstantTable->Release();
  m_pkConstantTable = pkTable;
}
