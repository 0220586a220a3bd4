/*
 * Turns shader assembly, from a file or from memory, into the byte code that the base class makes
 * device shaders from. Both loaders call the D3DX assembler and hand its result and buffers to one
 * helper, which copies the code out or reports the error, and releases the buffers either way.
 * Callers get only true or false; the text of a failure goes to NiShaderFactory.
 */
#include "engine/render/NiD3DAssemblyProgramCreator.h"

#include <string>

#include "engine/scene/NiShaderFactory.h"
#include "platform/d3dx/D3DXShader.h"
#include "platform/d3dx/ID3DXBuffer.h"

namespace {

constexpr size_t kAssemblyPathCapacity = 260;

// Takes the code out of the assembler's buffer, or reports its error.
bool TakeAssembledCode(HRESULT hResult, ID3DXBuffer* pkCode, ID3DXBuffer* pkErrors, const char* pcFileName,
                       bool bRecoverable, std::vector<uint8_t>& kCode, uint32_t& uiSize) {
  // Success needs both the result and a code buffer. An error buffer may come along even then, so
  // it is released here too.
  if (hResult == D3D_OK && pkCode) {
    const auto* pucBytes = static_cast<const uint8_t*>(pkCode->GetBufferPointer());
    // The bytes belong to the assembler's buffer and must be copied before the Release below.
    kCode.assign(pucBytes, pucBytes + pkCode->GetBufferSize());
    uiSize = pkCode->GetBufferSize();
    pkCode->Release();
    if (pkErrors) pkErrors->Release();
    return true;
  }
  if (pkCode) pkCode->Release();
  // Stands in when the assembler fails without giving an error buffer.
  std::string kText = "NONE REPORTED";
  if (pkErrors) {
    kText = static_cast<const char*>(pkErrors->GetBufferPointer());
    pkErrors->Release();
  }
  // A null name means the source came from memory, so the message names no file.
  if (pcFileName) {
    NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable, "Failed to assemble shader %s\nError: %s\n",
                                 pcFileName, kText.c_str());
  } else {
    NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable,
                                 "Failed to assemble shader from memory\nError: %s\n", kText.c_str());
  }
  return false;
}

}  // namespace

bool NiD3DAssemblyProgramCreator::LoadCodeFromFile(const char* pcFileName, std::vector<uint8_t>& kCode,
                                                   uint32_t& uiSize, bool bRecoverable) {
  char acPath[kAssemblyPathCapacity];
  // FindProgramFile has already reported the failure, so nothing is added here.
  if (!FindProgramFile(pcFileName, acPath, sizeof(acPath), bRecoverable)) return false;
  ID3DXBuffer* pkCode = nullptr;
  ID3DXBuffer* pkErrors = nullptr;
  HRESULT hResult = D3DXAssembleShaderFromFileA(acPath, nullptr, nullptr, AssemblerFlags(), &pkCode, &pkErrors);
  return TakeAssembledCode(hResult, pkCode, pkErrors, pcFileName, bRecoverable, kCode, uiSize);
}

bool NiD3DAssemblyProgramCreator::LoadCodeFromBuffer(const void* pvBuffer, uint32_t uiSize,
                                                     std::vector<uint8_t>& kCode, uint32_t& uiCodeSize,
                                                     bool bRecoverable) {
  // An empty source is refused before the assembler runs, with its own message.
  if (!pvBuffer || uiSize == 0) {
    NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable, "Invalid shader buffer\n");
    return false;
  }
  ID3DXBuffer* pkCode = nullptr;
  ID3DXBuffer* pkErrors = nullptr;
  HRESULT hResult = D3DXAssembleShader(static_cast<const char*>(pvBuffer), uiSize, nullptr, nullptr, AssemblerFlags(),
                                       &pkCode, &pkErrors);
  return TakeAssembledCode(hResult, pkCode, pkErrors, nullptr, bRecoverable, kCode, uiCodeSize);
}
