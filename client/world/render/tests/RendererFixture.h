#pragma once
// A Direct3D 9 renderer for client tests, on the recording device or, when
// asked, on the device that draws with OpenGL, with the client's renderer
// wrapper and active texture pages over it.
#include <cstdint>
#include <string>

#include "client/world/render/QdRenderer.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/system/NiPointer.h"
#include "platform/d3d9/D3D9RecordingBackend.h"

namespace vtest {

class ClientRenderer {
 public:
  // A back buffer of the size; drawing on OpenGL when bDrawing.
  ClientRenderer(uint32_t uiWidth, uint32_t uiHeight, bool bDrawing);
  ~ClientRenderer();
  ClientRenderer(const ClientRenderer&) = delete;
  ClientRenderer& operator=(const ClientRenderer&) = delete;

  bool IsReady() const;
  NiDX9Renderer* Renderer() const { return m_spRenderer; }
  QdRenderer& Wrapper() { return *m_pkWrapper; }
  // The recording device's log (recording renderers only).
  D3D9RecordingBackend& Log() const;
  // 0x00RRGGBB of a back-buffer pixel after the frame was presented.
  uint32_t Pixel(uint32_t x, uint32_t y) const;

 private:
  NiPointer<NiDX9Renderer> m_spRenderer;
  QdRenderer* m_pkWrapper = nullptr;
};

// A 32-bit uncompressed TGA, top row first, of B, G, R, A bytes.
std::string TgaBytes(uint16_t usWidth, uint16_t usHeight, const std::string& kPixels);

}  // namespace vtest
