/*
 * Writes the constants of a vertex or pixel program into the renderer's constant cache. The plain
 * functions use the register already stored in the map entry; the table functions look the
 * variable up in a D3DX constant table and store its register and count in the entry. Both ways
 * end in CopyRegisters, which picks the register file from the data type and the program type. The
 * program holds a counted reference on the device, but plain pointers to the renderer and its
 * state cache.
 */
#include "engine/render/NiD3DShaderProgram.h"

#include <algorithm>
#include <cstring>

#include "engine/render/NiConstantMapEntry.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3dx/ID3DXConstantTable.h"

NiImplementTypeRecord(NiD3DShaderProgram, NiGPUProgram);

namespace {

// A 4x4 float matrix built from a constant's data: 36 bytes are a 3x3 read
// row by row, anything else is copied up to 64 bytes; the rest stays zero.
void PadProgramMatrix(const void* pvData, uint32_t uiSize, float afOut[16]) {
  std::fill(afOut, afOut + 16, 0.0f);
  if (!pvData) return;
  const auto* pfIn = static_cast<const float*>(pvData);
  if (uiSize == 9 * sizeof(float)) {
    // Input rows start every 3 floats and output rows every 4, so floats 3 to 5 land in 4 to 6.
    // The last element stays 0, not 1.
    for (int iRow = 0; iRow < 3; ++iRow) std::copy(pfIn + iRow * 3, pfIn + iRow * 3 + 3, afOut + iRow * 4);
    return;
  }
  // The limit keeps the copy inside the output. A source of 48 bytes fills three rows and leaves
  // the fourth zero.
  std::memcpy(afOut, pvData, std::min<uint32_t>(uiSize, 16 * sizeof(float)));
}

// The two arrays must not overlap: float 1 goes to 4 and float 4 to 1, so working in place would
// overwrite values not yet read.
void TransposeProgramMatrix(const float afIn[16], float afOut[16]) {
  for (int iRow = 0; iRow < 4; ++iRow) {
    for (int iColumn = 0; iColumn < 4; ++iColumn) afOut[iColumn * 4 + iRow] = afIn[iRow * 4 + iColumn];
  }
}

}  // namespace

NiD3DShaderProgram::NiD3DShaderProgram(NiDX9Renderer* pkRenderer, ProgramType eType) : NiGPUProgram(eType) {
  if (!pkRenderer) return;
  m_pkRenderer = pkRenderer;
  m_pkDevice = pkRenderer->GetD3DDevice();
  if (m_pkDevice) m_pkDevice->AddRef();
  m_pkRenderState = pkRenderer->GetRenderState();
}

NiD3DShaderProgram::~NiD3DShaderProgram() {
  if (m_pkDevice) m_pkDevice->Release();
}

bool NiD3DShaderProgram::CopyRegisters(uint32_t uiType, uint32_t uiRegister, const void* pvData, uint32_t uiCount) {
  if (!m_pkRenderState) return false;
  NiDX9ConstantCache& kCache = m_pkRenderState->GetConstantCache();
  // Added to the vertex file's value below, so the cache's enum must keep each pixel file directly
  // after its vertex file. Any program type other than pixel counts as vertex.
  const uint32_t uiKind = GetProgramType() == PROGRAM_PIXEL ? 1 : 0;
  const bool bIntegers = uiType == NiConstantMapEntry::ATTRIB_BOOL || uiType == NiConstantMapEntry::ATTRIB_UNSIGNEDINT;
  if (bIntegers && !pvData) return false;
  if (uiType == NiConstantMapEntry::ATTRIB_BOOL) {
    auto eFile = static_cast<NiDX9ConstantCache::File>(NiDX9ConstantCache::VERTEX_BOOL + uiKind);
    return kCache.SetInts(eFile, uiRegister, static_cast<const int32_t*>(pvData), uiCount);
  }
  if (uiType == NiConstantMapEntry::ATTRIB_UNSIGNEDINT) {
    auto eFile = static_cast<NiDX9ConstantCache::File>(NiDX9ConstantCache::VERTEX_INT + uiKind);
    return kCache.SetInts(eFile, uiRegister, static_cast<const int32_t*>(pvData), uiCount);
  }
  // All remaining types, points, colors and matrices included, go to the float registers.
  auto eFile = static_cast<NiDX9ConstantCache::File>(NiDX9ConstantCache::VERTEX_FLOAT + uiKind);
  return kCache.SetFloats(eFile, uiRegister, static_cast<const float*>(pvData), uiCount);
}

bool NiD3DShaderProgram::SetShaderConstant(NiConstantMapEntry* pkEntry, const void* pvData, uint32_t uiCount) {
  if (!pkEntry) return false;
  // Null data stands for the entry's own data, and a count of 0 for the entry's register count,
  // raised to 1 if that is 0 too.
  if (!pvData) pvData = pkEntry->GetDataSource();
  if (uiCount == 0) uiCount = std::max<uint32_t>(pkEntry->GetRegisterCount(), 1);
  return CopyRegisters(pkEntry->GetAttributeType(), pkEntry->GetShaderRegister(), pvData, uiCount);
}

bool NiD3DShaderProgram::SetShaderConstantArray(NiConstantMapEntry* pkEntry, const void* pvData, uint32_t uiCount,
                                                uint32_t uiRegistersPerElement, const uint16_t* puiIndices) {
  if (!pkEntry || !pvData) return false;
  const auto* pfData = static_cast<const float*>(pvData);
  for (uint32_t i = 0; i < uiCount; ++i) {
    // The indices choose the source only; the target registers stay consecutive. With 3 registers
    // per element and indices 5 and 2, floats 60 to 71 go to the first three registers and floats
    // 24 to 35 to the next three.
    const uint32_t uiSource = puiIndices ? puiIndices[i] : i;
    const uint32_t uiRegister = pkEntry->GetShaderRegister() + i * uiRegistersPerElement;
    // An element that does not fit is skipped.
    CopyRegisters(NiConstantMapEntry::ATTRIB_FLOAT, uiRegister,
                  pfData + static_cast<size_t>(uiSource) * uiRegistersPerElement * 4, uiRegistersPerElement);
  }
  // Skipped elements do not change the result.
  return true;
}

uint32_t NiD3DShaderProgram::CountTableConstants(ID3DXConstantTable* pkTable) {
  D3DXCONSTANTTABLE_DESC kDesc{};
  if (!pkTable || pkTable->GetDesc(&kDesc) != D3D_OK) return 0;
  return kDesc.Constants;
}

const char* NiD3DShaderProgram::TableConstantName(ID3DXConstantTable* pkTable, uint32_t uiIndex) {
  if (!pkTable) return nullptr;
  D3DXHANDLE hConstant = pkTable->GetConstant(nullptr, uiIndex);
  D3DXCONSTANT_DESC kDesc{};
  // Goes in as the room for descriptions, here a single one, and comes back as the number written.
  uint32_t uiCount = 1;
  if (!hConstant || pkTable->GetConstantDesc(hConstant, &kDesc, &uiCount) != D3D_OK) return nullptr;
  // The string is not copied. It belongs to the constant table and must not be used after the
  // table is released.
  return kDesc.Name;
}

bool NiD3DShaderProgram::Resolve(ID3DXConstantTable* pkTable, const char* pcClass, const char* pcOperation,
                                 NiConstantMapEntry* pkEntry, bool& bColumnMajor) {
  // An entry without a variable name (none, or an empty one as binary
  // shader files store it) takes its key.
  if (!pkEntry->GetVariableName().Exists() || pkEntry->GetVariableName().GetLength() == 0)
    pkEntry->SetVariableName(pkEntry->GetKey());
  const char* pcVariable = pkEntry->GetVariableName();
  D3DXHANDLE hConstant = pkTable->GetConstantByName(nullptr, pcVariable);
  D3DXCONSTANT_DESC kDesc{};
  uint32_t uiCount = 1;
  if (!hConstant || pkTable->GetConstantDesc(hConstant, &kDesc, &uiCount) != D3D_OK) {
    NiRenderer::ReportWarning("%s::%s - %s - variable %s not found\n", pcClass, pcOperation,
                              GetName() ? GetName() : "", pcVariable ? pcVariable : "");
    return false;
  }
  bColumnMajor = kDesc.Class == D3DXPC_MATRIX_COLUMNS;
  // Register and count are stored only once. The table is still searched on later calls, because
  // the matrix order is not kept in the entry and SetTableConstantArray needs it each time.
  if (!pkEntry->IsResolved()) {
    pkEntry->SetShaderRegister(kDesc.RegisterIndex);
    pkEntry->SetRegisterCount(kDesc.RegisterCount);
    pkEntry->SetResolved(true);
  }
  return true;
}

bool NiD3DShaderProgram::SetTableConstant(ID3DXConstantTable* pkTable, const char* pcClass,
                                          NiConstantMapEntry* pkEntry, const void* pvData) {
  if (!pkTable || !m_pkDevice || !pkEntry) return false;
  const bool bOwnData = !pvData;
  if (bOwnData) pvData = pkEntry->GetDataSource();
  bool bColumnMajor = false;
  // A resolved entry skips the search by name and uses the register stored in it.
  if (!pkEntry->IsResolved() && !Resolve(pkTable, pcClass, "SetShaderConstant", pkEntry, bColumnMajor)) return false;
  const uint32_t uiType = pkEntry->GetAttributeType();
  const uint32_t uiCount = pkEntry->GetRegisterCount();
  switch (uiType) {
    case NiConstantMapEntry::ATTRIB_BOOL:
    case NiConstantMapEntry::ATTRIB_UNSIGNEDINT:
    case NiConstantMapEntry::ATTRIB_FLOAT:
    case NiConstantMapEntry::ATTRIB_POINT2:
    case NiConstantMapEntry::ATTRIB_POINT3:
    case NiConstantMapEntry::ATTRIB_POINT4:
    case NiConstantMapEntry::ATTRIB_COLOR:
      return CopyRegisters(uiType, pkEntry->GetShaderRegister(), pvData, uiCount);
    case NiConstantMapEntry::ATTRIB_MATRIX3:
    case NiConstantMapEntry::ATTRIB_MATRIX4: {
      // The source may be a 3x3 of 36 bytes: it is padded before the
      // transpose, which reads a whole 4x4.
      float afSource[16], afTransposed[16];
      // Data passed by the caller is taken as a full 4x4, so it must supply 64 bytes. Only the
      // entry's own data, whose size is known, can be a 3x3.
      PadProgramMatrix(pvData, bOwnData ? pkEntry->GetDataSize() : 16 * sizeof(float), afSource);
      // Done whatever matrix order the table reports: floats 12 to 14 of the source end up in 3, 7
      // and 11.
      TransposeProgramMatrix(afSource, afTransposed);
      // The buffer holds four registers, so no more are sent. A variable with 3 registers gets the
      // first three transposed rows.
      return CopyRegisters(uiType, pkEntry->GetShaderRegister(), afTransposed, std::min<uint32_t>(uiCount, 4));
    }
    default:
      return false;
  }
}

bool NiD3DShaderProgram::SetTableConstantArray(ID3DXConstantTable* pkTable, const char* pcClass,
                                               NiConstantMapEntry* pkEntry, const void* pvData, uint32_t uiCount,
                                               uint32_t uiRegistersPerElement, const uint16_t* puiIndices) {
  // Zero registers per element would divide by zero below, and more than 4 would overrun the 16
  // floats of afSource.
  if (!pkTable || !m_pkDevice || !pkEntry || uiRegistersPerElement == 0 || uiRegistersPerElement > 4) return false;
  if (!pvData) pvData = pkEntry->GetDataSource();
  if (!pvData) return false;
  bool bColumnMajor = false;
  if (!Resolve(pkTable, pcClass, "SetShaderConstantArray", pkEntry, bColumnMajor)) return false;
  // Keeps the writes inside the variable: 30 registers at 3 per element take 10 elements even if
  // the caller passes 12. Registers left over by the division are not written.
  const uint32_t uiElements = std::min(pkEntry->GetRegisterCount() / uiRegistersPerElement, uiCount);
  const auto* pfData = static_cast<const float*>(pvData);
  const uint32_t uiElementFloats = uiRegistersPerElement * 4;
  for (uint32_t i = 0; i < uiElements; ++i) {
    const float* pfElement = pfData + static_cast<size_t>(puiIndices ? puiIndices[i] : i) * uiElementFloats;
    float afSource[16] = {}, afTransposed[16];
    std::copy(pfElement, pfElement + uiElementFloats, afSource);
    // A column-major 4x4 element is sent transposed. An element of fewer
    // registers can only be a palette the renderer laid out for vertex
    // programs already (a 4x3 bone matrix by its columns): transposed, it
    // would lose its translation.
    if (bColumnMajor && uiRegistersPerElement == 4) {
      TransposeProgramMatrix(afSource, afTransposed);
      pfElement = afTransposed;
    }
    const uint32_t uiRegister = pkEntry->GetShaderRegister() + i * uiRegistersPerElement;
    // Unlike SetShaderConstantArray, this stops at the first element that fails; the ones before
    // it stay written.
    if (!CopyRegisters(NiConstantMapEntry::ATTRIB_FLOAT, uiRegister, pfElement, uiRegistersPerElement)) return false;
  }
  return true;
}
