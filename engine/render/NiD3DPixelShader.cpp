/*
 * Counts references on a device pixel shader and can drop it and have the creator rebuild it, so
 * the program object outlives its device object.
 */
#include "engine/render/NiD3DPixelShader.h"

#include "engine/render/NiD3DShaderProgramCreator.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiDX9Renderer.h"
#include "platform/d3d9/IDirect3DPixelShader9.h"

NiImplementTypeRecord(NiD3DPixelShader, NiD3DShaderProgram);

NiD3DPixelShader::NiD3DPixelShader(NiDX9Renderer* pkRenderer) : NiD3DShaderProgram(pkRenderer, PROGRAM_PIXEL) {}

NiD3DPixelShader::~NiD3DPixelShader() {
  if (NiD3DShaderProgramFactory* pkFactory = NiD3DShaderProgramFactory::GetInstance()) {
    pkFactory->ReleasePixelShader(this);
  }
  NiD3DPixelShader::ReleaseDeviceShader();
}

void NiD3DPixelShader::SetPixelShader(IDirect3DPixelShader9* pkShader) {
  // Taking the new reference first keeps the shader alive when the same pointer is set again.
  if (pkShader) pkShader->AddRef();
  if (m_pkShader) m_pkShader->Release();
  m_pkShader = pkShader;
}

void NiD3DPixelShader::ReleaseDeviceShader() {
  if (!m_pkShader) return;
  // The purge comes while the pointer is still set, so the renderer can still read it.
  if (GetRenderer()) GetRenderer()->PurgePixelShader(this);
  SetPixelShader(nullptr);
}

bool NiD3DPixelShader::RestoreDeviceShader() {
  if (!NiD3DShaderProgramFactory::GetInstance()) return false;
  if (m_pkShader) return true;
  return GetCreator() && GetCreator()->RebuildPixelShader(this);
}
