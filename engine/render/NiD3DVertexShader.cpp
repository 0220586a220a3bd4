/*
 * Owns one counted reference to a Direct3D vertex shader and drops or rebuilds it on request.
 * Releasing purges this program from the renderer first; restoring asks the creator to rebuild it,
 * and needs the shader program factory to exist.
 */
#include "engine/render/NiD3DVertexShader.h"

#include "engine/render/NiD3DShaderProgramCreator.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiDX9Renderer.h"
#include "platform/d3d9/IDirect3DVertexShader9.h"

NiImplementTypeRecord(NiD3DVertexShader, NiD3DShaderProgram);

NiD3DVertexShader::NiD3DVertexShader(NiDX9Renderer* pkRenderer) : NiD3DShaderProgram(pkRenderer, PROGRAM_VERTEX) {}

NiD3DVertexShader::~NiD3DVertexShader() {
  if (NiD3DShaderProgramFactory* pkFactory = NiD3DShaderProgramFactory::GetInstance()) {
    pkFactory->ReleaseVertexShader(this);
  }
  NiD3DVertexShader::ReleaseDeviceShader();
}

void NiD3DVertexShader::SetVertexShader(IDirect3DVertexShader9* pkShader) {
  // Taking the new reference first keeps the shader alive when the same pointer is set again.
  if (pkShader) pkShader->AddRef();
  if (m_pkShader) m_pkShader->Release();
  m_pkShader = pkShader;
}

void NiD3DVertexShader::ReleaseDeviceShader() {
  if (!m_pkShader) return;
  if (GetRenderer()) GetRenderer()->PurgeVertexShader(this);
  SetVertexShader(nullptr);
}

bool NiD3DVertexShader::RestoreDeviceShader() {
  if (!NiD3DShaderProgramFactory::GetInstance()) return false;
  if (m_pkShader) return true;
  return GetCreator() && GetCreator()->RebuildVertexShader(this);
}
