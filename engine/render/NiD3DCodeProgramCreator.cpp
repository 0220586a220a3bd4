/*
 * Builds vertex and pixel programs from shader code and rebuilds their device shaders later. Each
 * Create method gets the byte code through LoadCodeFromFile or LoadCodeFromBuffer, which a derived
 * creator supplies for its kind of source, and passes it to FinishVertex or FinishPixel. Those
 * create the device shader and fill in the program object, which keeps the code. The Rebuild
 * methods need only that kept code, so they neither look up the file nor load the source again.
 */
#include "engine/render/NiD3DCodeProgramCreator.h"

#include "engine/render/NiD3DPixelShader.h"
#include "engine/render/NiD3DShaderInterface.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiD3DVertexShader.h"
#include "engine/scene/NiShaderFactory.h"
#include "platform/d3d9/IDirect3DPixelShader9.h"
#include "platform/d3d9/IDirect3DVertexShader9.h"

// Writes the resolved path into pcPath, which holds stPathSize bytes. A null or empty name and a
// file that is not found are both reported here, so callers only pass the false on.
bool NiD3DCodeProgramCreator::FindProgramFile(const char* pcFileName, char* pcPath, size_t stPathSize,
                                              bool bRecoverable) {
  if (!pcFileName || !pcFileName[0]) {
    NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable, "Invalid shader file name\n");
    return false;
  }
  if (NiD3DShaderProgramFactory::ResolveProgramFileName(pcFileName, pcPath, stPathSize)) return true;
  NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable, "Failed to find shader program file %s\n",
                               pcFileName);
  return false;
}

// Takes the code by value so that callers can move it in and the program can keep it without
// another copy. Returns null when the device refuses the code; no half-filled program is handed
// out.
NiD3DVertexShader* NiD3DCodeProgramCreator::FinishVertex(std::vector<uint8_t> kCode, uint32_t uiSize, const char* pcName,
                                                         const char* pcFileName,
                                                         IDirect3DVertexDeclaration9* pkDeclaration, uint32_t uiUsage,
                                                         bool bSoftwareVP, bool bRecoverable) {
  auto* pkProgram = new NiD3DVertexShader(NiD3DShaderInterface::GetSystemRenderer());
  // The device reads the code from kCode, so this must come before the move into the program
  // below.
  IDirect3DVertexShader9* pkShader =
      CreateDeviceVertexShader(kCode.data(), uiSize, bRecoverable);
  if (!pkShader) {
    // The name may be null, and a null must not reach the %s of the message.
    NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable, "Failed CreateVertexShader call on %s\n",
                                 pcName ? pcName : "");
    Discard(pkProgram);
    return nullptr;
  }
  pkProgram->SetName(pcName);
  // Null for a program made from a buffer.
  pkProgram->SetProgramFileName(pcFileName);
  // Cuts off anything past uiSize, so the kept code is exactly what the device was given.
  // RebuildVertexShader later passes the program's own code size to the device.
  kCode.resize(uiSize);
  pkProgram->SetCode(std::move(kCode));
  pkProgram->SetCreator(this);
  pkProgram->SetVertexShader(pkShader);
  // Gives up the reference that creation returned. It must come after SetVertexShader, while the
  // shader is still held here.
  pkShader->Release();
  // Usage, declaration and software processing exist only for vertex programs; FinishPixel has no
  // such step.
  pkProgram->SetUsage(uiUsage);
  pkProgram->SetDeclarationValue(pkDeclaration);
  pkProgram->SetSoftwareVertexProcessing(bSoftwareVP);
  return pkProgram;
}

// Works as FinishVertex does: create the device shader first, then name the program, move the code
// in and hand over the shader. The order matters for the same reasons.
NiD3DPixelShader* NiD3DCodeProgramCreator::FinishPixel(std::vector<uint8_t> kCode, uint32_t uiSize, const char* pcName,
                                                       const char* pcFileName, bool bRecoverable) {
  auto* pkProgram = new NiD3DPixelShader(NiD3DShaderInterface::GetSystemRenderer());
  IDirect3DPixelShader9* pkShader =
      CreateDevicePixelShader(kCode.data(), uiSize, bRecoverable);
  if (!pkShader) {
    NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable, "Failed CreatePixelShader call on %s\n",
                                 pcName ? pcName : "");
    Discard(pkProgram);
    return nullptr;
  }
  pkProgram->SetName(pcName);
  pkProgram->SetProgramFileName(pcFileName);
  // Keeps the stored size equal to the size the device accepted, for RebuildPixelShader.
  kCode.resize(uiSize);
  pkProgram->SetCode(std::move(kCode));
  pkProgram->SetCreator(this);
  pkProgram->SetPixelShader(pkShader);
  pkShader->Release();
  return pkProgram;
}

// The two unnamed strings are not used: the code is complete once loaded, so nothing remains to be
// chosen by them.
NiD3DVertexShader* NiD3DCodeProgramCreator::CreateVertexShaderFromFile(const char* pcFileName, const char* pcName,
                                                                       const char*, const char*,
                                                                       IDirect3DVertexDeclaration9* pkDeclaration,
                                                                       uint32_t uiUsage, bool bSoftwareVP,
                                                                       bool bRecoverable) {
  std::vector<uint8_t> kCode;
  uint32_t uiSize = 0;
  // The loader reports its own failures, so a null return needs no further message.
  if (!LoadCodeFromFile(pcFileName, kCode, uiSize, bRecoverable)) return nullptr;
  return FinishVertex(std::move(kCode), uiSize, pcName, pcFileName, pkDeclaration, uiUsage, bSoftwareVP, bRecoverable);
}

// Differs from the file form only in the loader and in passing a null file name on. uiSize is the
// size of the source, while uiCodeSize is the size of the resulting code; only the second may go
// to FinishVertex.
NiD3DVertexShader* NiD3DCodeProgramCreator::CreateVertexShaderFromBuffer(const void* pvBuffer, uint32_t uiSize,
                                                                         const char* pcName, const char*, const char*,
                                                                         IDirect3DVertexDeclaration9* pkDeclaration,
                                                                         uint32_t uiUsage, bool bSoftwareVP,
                                                                         bool bRecoverable) {
  std::vector<uint8_t> kCode;
  uint32_t uiCodeSize = 0;
  if (!LoadCodeFromBuffer(pvBuffer, uiSize, kCode, uiCodeSize, bRecoverable)) return nullptr;
  return FinishVertex(std::move(kCode), uiCodeSize, pcName, nullptr, pkDeclaration, uiUsage, bSoftwareVP, bRecoverable);
}

NiD3DPixelShader* NiD3DCodeProgramCreator::CreatePixelShaderFromFile(const char* pcFileName, const char* pcName,
                                                                     const char*, const char*, bool bRecoverable) {
  std::vector<uint8_t> kCode;
  uint32_t uiSize = 0;
  if (!LoadCodeFromFile(pcFileName, kCode, uiSize, bRecoverable)) return nullptr;
  return FinishPixel(std::move(kCode), uiSize, pcName, pcFileName, bRecoverable);
}

NiD3DPixelShader* NiD3DCodeProgramCreator::CreatePixelShaderFromBuffer(const void* pvBuffer, uint32_t uiSize,
                                                                       const char* pcName, const char*, const char*,
                                                                       bool bRecoverable) {
  std::vector<uint8_t> kCode;
  uint32_t uiCodeSize = 0;
  // The code size can differ from the size of the source buffer, so it is kept in a variable of
  // its own.
  if (!LoadCodeFromBuffer(pvBuffer, uiSize, kCode, uiCodeSize, bRecoverable)) return nullptr;
  return FinishPixel(std::move(kCode), uiCodeSize, pcName, nullptr, bRecoverable);
}

// Makes a new device shader from the code the program kept. Returns false for a null program or
// one without code. If creation fails, the program is left unchanged, since its shader is replaced
// only after the new one exists.
bool NiD3DCodeProgramCreator::RebuildVertexShader(NiD3DVertexShader* pkProgram) {
  if (!pkProgram || !pkProgram->GetCode()) return false;
  // Passed as recoverable: the failure goes back to the caller as false.
  IDirect3DVertexShader9* pkShader = CreateDeviceVertexShader(pkProgram->GetCode(), pkProgram->GetCodeSize(), true);
  if (!pkShader) return false;
  pkProgram->SetVertexShader(pkShader);
  pkShader->Release();
  return true;
}

// The pixel counterpart of RebuildVertexShader, with the same conditions and the same result on
// failure.
bool NiD3DCodeProgramCreator::RebuildPixelShader(NiD3DPixelShader* pkProgram) {
  if (!pkProgram || !pkProgram->GetCode()) return false;
  IDirect3DPixelShader9* pkShader = CreateDevicePixelShader(pkProgram->GetCode(), pkProgram->GetCodeSize(), true);
  if (!pkShader) return false;
  pkProgram->SetPixelShader(pkShader);
  // Drops only the creation reference, after the program has been given the shader.
  pkShader->Release();
  return true;
}
