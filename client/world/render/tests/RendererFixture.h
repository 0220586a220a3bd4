#pragma once
// A Direct3D 9 renderer for client tests, on the recording device or, when
// asked, on the device that draws with OpenGL, with the client's renderer
// wrapper and active texture pages over it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/world/render/QdRenderer.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/system/NiPointer.h"
#include "platform/d3d9/D3D9RecordingBackend.h"

namespace vtest {

class ClientRenderer {
 public:
  // A back buffer of the size; drawing on OpenGL when bDrawing. The
  // multisample setting 1 gives a lockable back buffer without
  // multisampling, 2 to 16 that many samples. A recording renderer's device
  // takes its backend from the factory when one is given.
  ClientRenderer(uint32_t uiWidth, uint32_t uiHeight, bool bDrawing, uint32_t uiMultisample = 1,
                 std::function<std::unique_ptr<D3D9Backend>()> kBackendFactory = nullptr);
  ~ClientRenderer();
  ClientRenderer(const ClientRenderer&) = delete;
  ClientRenderer& operator=(const ClientRenderer&) = delete;

  bool IsReady() const;
  NiDX9Renderer* Renderer() const { return m_spRenderer; }
  QdRenderer& Wrapper() { return *QdRenderer::Instance(); }
  // The recording device's log (recording renderers only).
  D3D9RecordingBackend& Log() const;
  // 0x00RRGGBB of a back-buffer pixel after the frame was presented.
  uint32_t Pixel(uint32_t x, uint32_t y) const;
  // The draws the call makes in a frame of its own, on the default target
  // cleared (recording renderers only).
  std::vector<D3D9RecordingBackend::Draw> DrawsOf(const std::function<void()>& kDraw);
  // A camera at the origin looking along +x, up +z, through a 128 x 96 view
  // from 1 to 1000.
  static NiPointer<NiCamera> CameraAlongX();

 private:
  NiPointer<NiDX9Renderer> m_spRenderer;
};

// An uncompressed A8R8G8B8 DDS file of the given texels.
std::string DdsBytes(uint32_t uiWidth, uint32_t uiHeight, const std::string& kBgra);
// A 32-bit uncompressed TGA, top row first, of B, G, R, A bytes.
std::string TgaBytes(uint16_t usWidth, uint16_t usHeight, const std::string& kPixels);

}  // namespace vtest

namespace rendertest {

// Looks down -z from the position, updated and ready to cull; by default
// from z = 10 with a far plane at 100: a point's depth is -z.
NiCamera* DownwardCamera(const NiPoint3& kPosition = NiPoint3(0, 0, 10),
                         const NiViewFrustum& kFrustum = NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 100.0f, false));

}  // namespace rendertest
