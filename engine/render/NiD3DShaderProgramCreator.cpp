/*
 * Gives concrete program creators their common steps: compile flags, a code copy, and the Direct3D
 * shader object made on the system renderer's device. A missing renderer or device takes the same
 * path as a refused call, so both end in one report and a null result. The caller then has an
 * unfinished program on its hands, which Discard is there to remove.
 */
#include "engine/render/NiD3DShaderProgramCreator.h"

#include <cstring>

#include "engine/render/NiD3DPixelShader.h"
#include "engine/render/NiD3DShaderInterface.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiD3DVertexShader.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiShaderFactory.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "engine/system/NiMemcpy.h"

namespace {

// Looked up on each call rather than stored, so a renderer that goes away or is replaced leaves no
// stale device here.
IDirect3DDevice9* ProgramCreatorDevice() {
  NiDX9Renderer* pkRenderer = NiD3DShaderInterface::GetSystemRenderer();
  return pkRenderer ? pkRenderer->GetD3DDevice() : nullptr;
}

}  // namespace

uint32_t NiD3DShaderProgramCreator::CompileFlags() const {
  return m_uiCreationFlags | NiD3DShaderProgramFactory::GetUniversalShaderCreationFlags();
}

IDirect3DVertexShader9* NiD3DShaderProgramCreator::CreateDeviceVertexShader(const void* pvCode, uint32_t uiSize,
                                                                            bool bRecoverable) {
  IDirect3DDevice9* pkDevice = ProgramCreatorDevice();
  IDirect3DVertexShader9* pkShader = nullptr;
  // The code is a stream of 32-bit tokens while uiSize counts bytes: 400 bytes are passed as 100
  // tokens.
  HRESULT hResult = pkDevice ? pkDevice->CreateVertexShader(static_cast<const uint32_t*>(pvCode), &pkShader, uiSize / 4)
                             : D3DERR_INVALIDCALL;
  if (hResult == D3D_OK) return pkShader;
  NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable,
                               "Failed to create vertex shader\nError 0x%08x\n", static_cast<uint32_t>(hResult));
  return nullptr;
}

IDirect3DPixelShader9* NiD3DShaderProgramCreator::CreateDevicePixelShader(const void* pvCode, uint32_t uiSize,
                                                                          bool bRecoverable) {
  IDirect3DDevice9* pkDevice = ProgramCreatorDevice();
  IDirect3DPixelShader9* pkShader = nullptr;
  HRESULT hResult = pkDevice ? pkDevice->CreatePixelShader(static_cast<const uint32_t*>(pvCode), &pkShader, uiSize / 4)
                             : D3DERR_INVALIDCALL;
  if (hResult == D3D_OK) return pkShader;
  NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable,
                               "Failed to create pixel shader\nError 0x%08x\n", static_cast<uint32_t>(hResult));
  return nullptr;
}

// A new program starts with no reference, so dropping one directly would have nothing to count
// down. Raising the count to one first lets the drop reach zero and run the normal deletion. A
// program that someone else holds survives this.
void NiD3DShaderProgramCreator::Discard(NiRefObject* pkProgram) {
  pkProgram->IncRefCount();
  pkProgram->DecRefCount();
}

std::vector<uint8_t> NiD3DShaderProgramCreator::CopyCode(const void* pvCode, uint32_t uiSize) {
  std::vector<uint8_t> kCode(uiSize);
  // Code that cannot be copied gives an empty program.
  if (pvCode && uiSize && NiMemcpy(kCode.data(), kCode.size(), pvCode, uiSize) != 0) kCode.clear();
  return kCode;
}
