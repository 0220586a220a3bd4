#pragma once
// A 32x32 renderer whose device draws with OpenGL, for the tests that read
// frames back as pixels. Started plain (the fixed-function default shader)
// or as the program starts it: the shader system running, so that the
// standard material is the default and draws with its generated programs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/material/NiConstantMap.h"
#include "engine/render/NiD3DShaderFactory.h"
#include "engine/render/NiD3DUtility.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiViewFrustum.h"
#include "engine/scene/NiViewport.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9gl/D3D9DrawingBackend.h"
#include "platform/d3d9gl/D3D9GLBackend.h"

namespace rendertest {

constexpr uint32_t kDrawnFrameSize = 32;

// The triangle (0, 0, 0), (1, 0, 0), (0, 1, 0): at the pixel centre (cx, cy)
// its weights are w1 = (cx - 16) / 16, w2 = (16 - cy) / 16 and w0 = 1 - w1
// - w2. Its coordinates follow the positions ((u, v) = (w1, w2)); its
// normals (when asked for) face the camera; its colours (when asked for)
// are orange at vertex 0 and white at 1 and 2.
inline NiTriShape* DrawnTriangle(bool bNormals, bool bColours) {
  auto* pkPositions = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
  auto* pkNormals = bNormals ? new NiPoint3[3]{NiPoint3(0, 0, 1), NiPoint3(0, 0, 1), NiPoint3(0, 0, 1)} : nullptr;
  auto* pkColours =
      bColours ? new NiColorA[3]{NiColorA(1, 0.5f, 0, 1), NiColorA(1, 1, 1, 1), NiColorA(1, 1, 1, 1)} : nullptr;
  auto* pkUV = new NiPoint2[3]{NiPoint2(0, 0), NiPoint2(1, 0), NiPoint2(0, 1)};
  return new NiTriShape(
      new NiTriShapeData(3, pkPositions, pkNormals, pkColours, pkUV, 1, 0, 1, new uint16_t[3]{0, 1, 2}));
}

// 2x2 texels sampled nearest and clamped: white, red in the top row, green,
// grey below (u to the right, v down).
inline NiTexturingProperty::Map* DrawnBaseMap() {
  static constexpr uint8_t s_aucTexels[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF,
                                              0x00, 0xFF, 0x00, 0xFF, 0x80, 0x80, 0x80, 0xFF};
  auto* pkPixels = new NiPixelData(2, 2, NiPixelFormatDesc::FMT_A8R8G8B8, 1);
  std::memcpy(pkPixels->GetPixels(), s_aucTexels, sizeof(s_aucTexels));
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = 2;
  kPrefs.m_eMipMapped = 0;
  return new NiTexturingProperty::Map(NiSourceTexture::Create(pkPixels, kPrefs), 0,
                                      NiTexturingProperty::CLAMP_S_CLAMP_T, NiTexturingProperty::FILTER_NEAREST);
}

class DrawingRenderer {
 public:
  // False when no renderer or no OpenGL context could be made.
  bool Start(bool bShaderSystem) {
    m_bShaderSystem = bShaderSystem;
    D3D9Machine::Get().Reset();
    NiDX9Renderer::ShutdownDirect3D();
    if (bShaderSystem) {
      NiD3DUtility::StartShaderSystem();
      NiConstantMap::CreatePredefinedMappings();
    }
    D3D9Machine::Get().m_kBackendFactory = D3D9MakeDrawingBackend;
    m_spRenderer = CreateRenderer();
    return m_spRenderer && dynamic_cast<D3D9GLBackend*>(&m_spRenderer->GetD3DDevice()->Backend()) != nullptr;
  }
  // The renderer goes and a new one takes its place, as when a program makes
  // its renderer again; the shader system and what it loaded stay.
  bool Restart() {
    m_spRenderer = nullptr;
    m_spRenderer = CreateRenderer();
    return m_spRenderer != nullptr;
  }
  void Stop() {
    m_spRenderer = nullptr;
    if (m_bShaderSystem) {
      NiConstantMap::DestroyPredefinedMappings();
      NiD3DUtility::StopShaderSystem();
    }
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }

  // One frame over a blue clear, the shape seen down -z from +z with up y
  // and right x: the orthographic frustum maps -1..1 onto the 32 pixels, so
  // the origin is the pixel corner (16, 16), world (1, 0) is (32, 16) and
  // (0, 1) is (16, 0).
  void DrawFrame(NiTriShape* pkShape) {
    m_spRenderer->SetBackgroundColor(NiColor(0.0f, 0.0f, 1.0f));
    const NiViewFrustum kFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 10.0f, true);
    ASSERT_TRUE(m_spRenderer->BeginFrame());
    ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(
        m_spRenderer->GetDefaultRenderTargetGroup(),
        NiDX9Renderer::CLEAR_BACKBUFFER | NiDX9Renderer::CLEAR_ZBUFFER | NiDX9Renderer::CLEAR_STENCIL));
    ASSERT_TRUE(m_spRenderer->SetDeviceCameraData(NiPoint3(0, 0, 5), NiPoint3(0, 0, -1), NiPoint3(0, 1, 0),
                                                  NiPoint3(1, 0, 0), kFrustum, NiViewport(0, 1, 1, 0)));
    ASSERT_TRUE(m_spRenderer->RenderTriShape(pkShape));
    ASSERT_TRUE(m_spRenderer->EndUsingRenderTargetGroup());
    ASSERT_TRUE(m_spRenderer->EndFrame());
    ASSERT_TRUE(m_spRenderer->DisplayFrame());
  }

  uint32_t Pixel(uint32_t x, uint32_t y) const {
    const IDirect3DSurface9* pkBack = m_spRenderer->GetD3DDevice()->BackBufferRaw();
    uint32_t uiPixel = 0;
    std::memcpy(&uiPixel, pkBack->Bits() + y * pkBack->Pitch() + x * 4, 4);
    return uiPixel;
  }
  // The pixel's red, green and blue within one level of those given.
  void ExpectColour(uint32_t x, uint32_t y, int r, int g, int b) const {
    const uint32_t uiPixel = Pixel(x, y);
    SCOPED_TRACE(::testing::Message() << "pixel (" << x << ", " << y << ") = " << std::hex << uiPixel);
    EXPECT_NEAR(int((uiPixel >> 16) & 0xFF), r, 1);
    EXPECT_NEAR(int((uiPixel >> 8) & 0xFF), g, 1);
    EXPECT_NEAR(int(uiPixel & 0xFF), b, 1);
  }

  const D3D9GLBackend& Backend() const {
    return static_cast<const D3D9GLBackend&>(m_spRenderer->GetD3DDevice()->Backend());
  }
  NiDX9Renderer* Renderer() const { return m_spRenderer; }

 private:
  // With the shader factory the program has beside its renderer.
  static NiDX9Renderer* CreateRenderer() {
    NiD3DShaderFactory::Create();
    NiDX9Renderer::CreationParameters kParams;
    kParams.uiWidth = kDrawnFrameSize;
    kParams.uiHeight = kDrawnFrameSize;
    kParams.uiMultisample = 1;  // lockable back buffer
    return NiDX9Renderer::Create(kParams);
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  bool m_bShaderSystem = false;
};

}  // namespace rendertest
