/*
 * Sets up a client renderer on the emulated Direct3D 9 machine and tears it down again, so that
 * each test gets its own device. Construction resets the machine, picks a backend and then creates
 * the renderer and its client wrapper; destruction goes the other way. In between, tests read back
 * pixels or the recorded draw calls. The free functions supply image files as byte strings and a
 * camera that looks down.
 */
#include "client/world/render/tests/RendererFixture.h"

#include <cstring>
#include <utility>

#include "client/world/render/QdNifMan.h"
#include "engine/render/NiD3DShaderFactory.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiDevImageConverter.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9gl/D3D9DrawingBackend.h"

namespace vtest {

ClientRenderer::ClientRenderer(uint32_t uiWidth, uint32_t uiHeight, bool bDrawing, uint32_t uiMultisample,
                               std::function<std::unique_ptr<D3D9Backend>()> kBackendFactory) {
  // The reset comes first so settings of an earlier test do not carry over; the backend and
  // multisample choices have to follow it and precede the creation of the device.
  D3D9Machine::Get().Reset();
  NiDX9Renderer::ShutdownDirect3D();
  // The drawing backend wins when both it and a factory are given. With neither, the machine keeps
  // its own choice.
  if (bDrawing) D3D9Machine::Get().m_kBackendFactory = D3D9MakeDrawingBackend;
  else if (kBackendFactory) D3D9Machine::Get().m_kBackendFactory = std::move(kBackendFactory);
  if (uiMultisample >= 2) D3D9Machine::Get().m_usDefaultMultisampleMask = 0xFFFF;
  NiDX9Renderer::CreationParameters kParams;
  kParams.uiWidth = uiWidth;
  kParams.uiHeight = uiHeight;
  kParams.uiMultisample = uiMultisample;
  kParams.uiFlags = NiDX9Renderer::USE_STENCIL;
  // The shader factory stands beside the renderer, as the renderer
  // library's start-up makes it in the program.
  NiD3DShaderFactory::Create();
  m_spRenderer = NiDX9Renderer::Create(kParams);
  NiBaseImageConverter::SetImageConverter(new NiDevImageConverter);
  QdRenderer::Create(m_spRenderer);
}

// Loaded models go first, while the renderer they may hold data on still exists. The wrapper and
// then the renderer reference follow, before Direct3D shuts down.
ClientRenderer::~ClientRenderer() {
  QdNifMan::Instance().DeleteAll();
  // The render manager may have made the wrapper in use anew.
  delete QdRenderer::Instance();
  m_spRenderer = nullptr;
  NiDX9Renderer::ShutdownDirect3D();
  D3D9Machine::Get().Reset();
}

bool ClientRenderer::IsReady() const { return m_spRenderer != nullptr && m_spRenderer->GetD3DDevice() != nullptr; }

// The cast is unchecked, so the device's backend has to be a recording one.
D3D9RecordingBackend& ClientRenderer::Log() const {
  return static_cast<D3D9RecordingBackend&>(m_spRenderer->GetD3DDevice()->Backend());
}

uint32_t ClientRenderer::Pixel(uint32_t x, uint32_t y) const {
  const IDirect3DSurface9* pkBack = m_spRenderer->GetD3DDevice()->BackBufferRaw();
  uint32_t uiPixel = 0;
  // Rows are found by the pitch, which can exceed width * 4. On a little-endian host the bytes 10
  // 20 30 FF give 0x302010 once the mask drops the top byte. The coordinates are not checked.
  std::memcpy(&uiPixel, pkBack->Bits() + y * pkBack->Pitch() + x * 4, 4);
  return uiPixel & 0xFFFFFF;
}

std::vector<D3D9RecordingBackend::Draw> ClientRenderer::DrawsOf(const std::function<void()>& kDraw) {
  std::vector<D3D9RecordingBackend::Draw> kDraws;
  if (!m_spRenderer->BeginFrame()) return kDraws;
  const bool bTarget = m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(), 7);
  // Forgetting after the target is begun leaves out what its setup recorded, and the list is
  // copied before the target ends, so just the calls of kDraw are returned.
  Log().Forget();
  kDraw();
  kDraws = Log().Draws();
  if (bTarget) m_spRenderer->EndUsingRenderTargetGroup();
  m_spRenderer->EndFrame();
  m_spRenderer->DisplayFrame();
  return kDraws;
}

NiPointer<NiCamera> ClientRenderer::CameraAlongX() {
  NiPointer<NiCamera> spCamera = new NiCamera;
  spCamera->SetViewFrustum(NiViewFrustum(-64, 64, 48, -48, 1, 1000, true));
  // The columns are the view direction, up and right: the camera looks along +x with z up. The
  // frustum is orthographic, 128 units wide and 96 high.
  spCamera->SetRotate(NiMatrix3(NiPoint3(1, 0, 0), NiPoint3(0, 0, 1), NiPoint3(0, -1, 0)));
  spCamera->Update(0.0f);
  return spCamera;
}

// Magic, the 124-byte header with its 32-byte A8R8G8B8 pixel format, then
// the texels.
std::string DdsBytes(uint32_t uiWidth, uint32_t uiHeight, const std::string& kBgra) {
  std::string kBytes = "DDS ";
  const uint32_t auiHeader[] = {124, 0x100F, uiHeight, uiWidth, uiWidth * 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                32, 0x41, 0, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000,
                                0x1000, 0, 0, 0, 0};
  for (uint32_t uiValue : auiHeader) {
    for (int i = 0; i < 4; ++i) kBytes.push_back(static_cast<char>((uiValue >> (8 * i)) & 0xFF));
  }
  // A 1x1 image comes to 4 + 124 + 4 = 132 bytes.
  return kBytes + kBgra;
}

std::string TgaBytes(uint16_t usWidth, uint16_t usHeight, const std::string& kPixels) {
  std::string kBytes(18, '\0');
  kBytes[2] = 2;  // uncompressed true colour
  // Sizes are stored low byte first: a width of 300 becomes 2C 01. Header bytes not set here stay
  // zero, which means no image id and no colour map.
  kBytes[12] = static_cast<char>(usWidth & 0xFF);
  kBytes[13] = static_cast<char>(usWidth >> 8);
  kBytes[14] = static_cast<char>(usHeight & 0xFF);
  kBytes[15] = static_cast<char>(usHeight >> 8);
  kBytes[16] = 32;
  kBytes[17] = 0x28;  // top row first, 8 alpha bits
  return kBytes + kPixels;
}

}  // namespace vtest

namespace rendertest {

// The view direction is -z, with +y up and +x to the right. The camera is returned without a
// reference, so the caller takes it over.
NiCamera* DownwardCamera(const NiPoint3& kPosition, const NiViewFrustum& kFrustum) {
  auto* pkCamera = new NiCamera;
  NiMatrix3 kRotate;
  kRotate.SetCol(0, NiPoint3(0, 0, -1));
  kRotate.SetCol(1, NiPoint3(0, 1, 0));
  kRotate.SetCol(2, NiPoint3(1, 0, 0));
  pkCamera->SetRotate(kRotate);
  pkCamera->SetTranslate(kPosition);
  pkCamera->SetViewFrustum(kFrustum);
  // Runs last so that the world transform takes in the rotation and position set above.
  pkCamera->Update(0.0f);
  return pkCamera;
}

}  // namespace rendertest
