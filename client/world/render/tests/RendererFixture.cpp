#include "client/world/render/tests/RendererFixture.h"

#include <cstring>

#include "client/world/render/QdDynamicTextureMgr.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiDevImageConverter.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9gl/D3D9DrawingBackend.h"

namespace vtest {

ClientRenderer::ClientRenderer(uint32_t uiWidth, uint32_t uiHeight, bool bDrawing) {
  D3D9Machine::Get().Reset();
  NiDX9Renderer::ShutdownDirect3D();
  if (bDrawing) D3D9Machine::Get().m_kBackendFactory = D3D9MakeDrawingBackend;
  NiDX9Renderer::CreationParameters kParams;
  kParams.uiWidth = uiWidth;
  kParams.uiHeight = uiHeight;
  kParams.uiMultisample = 1;  // lockable back buffer
  m_spRenderer = NiDX9Renderer::Create(kParams);
  NiBaseImageConverter::SetImageConverter(new NiDevImageConverter);
  m_pkWrapper = new QdRenderer(m_spRenderer);
  QdDynamicTextureMgr::Instance().SetActive(true);
}

ClientRenderer::~ClientRenderer() {
  QdDynamicTextureMgr::Instance().SetActive(false);
  QdNifMan::Instance().Clear();
  delete m_pkWrapper;
  m_spRenderer = nullptr;
  NiDX9Renderer::ShutdownDirect3D();
  D3D9Machine::Get().Reset();
}

bool ClientRenderer::IsReady() const { return m_spRenderer != nullptr && m_spRenderer->GetD3DDevice() != nullptr; }

D3D9RecordingBackend& ClientRenderer::Log() const {
  return static_cast<D3D9RecordingBackend&>(m_spRenderer->GetD3DDevice()->Backend());
}

uint32_t ClientRenderer::Pixel(uint32_t x, uint32_t y) const {
  const IDirect3DSurface9* pkBack = m_spRenderer->GetD3DDevice()->BackBufferRaw();
  uint32_t uiPixel = 0;
  std::memcpy(&uiPixel, pkBack->Bits() + y * pkBack->Pitch() + x * 4, 4);
  return uiPixel & 0xFFFFFF;
}

std::string TgaBytes(uint16_t usWidth, uint16_t usHeight, const std::string& kPixels) {
  std::string kBytes(18, '\0');
  kBytes[2] = 2;  // uncompressed true colour
  kBytes[12] = static_cast<char>(usWidth & 0xFF);
  kBytes[13] = static_cast<char>(usWidth >> 8);
  kBytes[14] = static_cast<char>(usHeight & 0xFF);
  kBytes[15] = static_cast<char>(usHeight >> 8);
  kBytes[16] = 32;
  kBytes[17] = 0x28;  // top row first, 8 alpha bits
  return kBytes + kPixels;
}

}  // namespace vtest
