/*
 * Connects a shader to the running Direct3D renderer and undoes the connection when the shader is
 * destroyed. The static functions create and destroy the program factory and pass the renderer, or
 * null at shutdown, to the shader factory if there is one.
 */
#include "engine/render/NiD3DShaderInterface.h"

#include "engine/render/NiD3DShaderFactory.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiDX9Renderer.h"
#include "platform/d3d9/IDirect3DDevice9.h"

const NiTypeRecord NiD3DShaderInterface::ms_kTypeRecord("NiD3DShaderInterface", &NiShader::ms_kTypeRecord);
NiDX9Renderer* NiD3DShaderInterface::ms_pkRenderer = nullptr;

NiD3DShaderInterface::~NiD3DShaderInterface() {
  if (NiD3DShaderFactory* pkFactory = NiD3DShaderFactory::GetD3DShaderFactory()) pkFactory->ForgetShader(this);
  // Must come before SetD3DRenderer(nullptr), which clears the renderer pointer used here.
  if (m_pkRenderer) m_pkRenderer->ReleaseD3DShader(this);
  SetD3DRenderer(nullptr);
}

bool NiD3DShaderInterface::Initialize() {
  auto* pkRenderer = NiDynamicCast<NiDX9Renderer>(NiRenderer::GetRenderer());
  if (!pkRenderer) return false;
  SetD3DRenderer(pkRenderer);
  // Known to the renderer, so that loss, reset and its end reach the shader.
  pkRenderer->RegisterD3DShader(this);
  m_bInitialized = true;
  return true;
}

void NiD3DShaderInterface::SetD3DRenderer(NiDX9Renderer* pkRenderer) {
  IDirect3DDevice9* pkDevice = pkRenderer ? pkRenderer->GetD3DDevice() : nullptr;
  // The new device is referenced before the old one is released, so setting the same renderer
  // again cannot drop the last reference in between.
  if (pkDevice) pkDevice->AddRef();
  if (m_pkDevice) m_pkDevice->Release();
  m_pkDevice = pkDevice;
  m_pkRenderer = pkRenderer;
  m_pkRenderState = pkRenderer ? pkRenderer->GetRenderState() : nullptr;
}

void NiD3DShaderInterface::SetupShaderSystem(NiDX9Renderer* pkRenderer) {
  ms_pkRenderer = pkRenderer;
  NiD3DShaderProgramFactory::Create();
  if (NiD3DShaderFactory* pkFactory = NiD3DShaderFactory::GetD3DShaderFactory()) pkFactory->SetRenderer(pkRenderer);
}

void NiD3DShaderInterface::ShutdownShaderSystem() {
  if (NiD3DShaderFactory* pkFactory = NiD3DShaderFactory::GetD3DShaderFactory()) pkFactory->SetRenderer(nullptr);
  NiD3DShaderProgramFactory::Destroy();
  ms_pkRenderer = nullptr;
}
