/*
 * Answers constant queries and uploads of an HLSL pixel program by passing its D3DX constant table
 * to shared helpers.
 */
#include "engine/render/NiD3DHLSLPixelShader.h"

#include "platform/d3dx/ID3DXConstantTable.h"

NiImplementTypeRecord(NiD3DHLSLPixelShader, NiD3DPixelShader);

NiD3DHLSLPixelShader::~NiD3DHLSLPixelShader() { SetConstantTable(nullptr); }

uint32_t NiD3DHLSLPixelShader::GetConstantCount() const { return CountTableConstants(m_pkConstantTable); }

const char* NiD3DHLSLPixelShader::GetConstantName(uint32_t uiIndex) const {
  return TableConstantName(m_pkConstantTable, uiIndex);
}

// The count argument is ignored; the helper works from the table and the entry alone.
bool NiD3DHLSLPixelShader::SetShaderConstant(NiConstantMapEntry* pkEntry, const void* pvData, uint32_t) {
  return SetTableConstant(m_pkConstantTable, "NiD3DHLSLPixelShader", pkEntry, pvData);
}

bool NiD3DHLSLPixelShader::SetShaderConstantArray(NiConstantMapEntry* pkEntry, const void* pvData, uint32_t uiCount,
                                                  uint32_t uiRegistersPerElement, const uint16_t* puiIndices) {
  return SetTableConstantArray(m_pkConstantTable, "NiD3DHLSLPixelShader", pkEntry, pvData, uiCount,
                               uiRegistersPerElement, puiIndices);
}

// The table goes before the device shader. NiD3DHLSLProgramCreator::RebuildPixelShader reads a new
// one from the kept code.
void NiD3DHLSLPixelShader::ReleaseDeviceShader() {
  SetConstantTable(nullptr);
  NiD3DPixelShader::ReleaseDeviceShader();
}

// Takes the new reference before dropping the old, so setting the table already held cannot free
// it midway. Null just drops it.
void NiD3DHLSLPixelShader::SetConstantTable(ID3DXConstantTable* pkTable) {
  if (pkTable) pkTable->AddRef();
  if (m_pkConstantTable) m_pkConstantTable->Release();
  m_pkConstantTable = pkTable;
}
