#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/material/NiConstantMap.h"
#include "engine/material/NiStandardMaterial.h"
#include "engine/render/NiD3DUtility.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiViewFrustum.h"
#include "engine/scene/NiViewport.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9gl/D3D9DrawingBackend.h"
#include "platform/d3d9gl/D3D9GLBackend.h"

namespace {

constexpr uint32_t kDrawnFrameSize = 32;

// 2x2 texels (B, G, R, A in memory): white, red / green, grey.
constexpr uint8_t kDrawnFrameTexels[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF,
                                           0x00, 0xFF, 0x00, 0xFF, 0x80, 0x80, 0x80, 0xFF};

struct DrawnFrameExpectation {
  uint32_t x, y;
  int r, g, b;
};

// The renderer's first frame on a device that draws: a textured, vertex-
// coloured triangle, read back as pixels. Drawn by the fixed-function
// default shader, and (the parameter) with the renderer set up as the
// program sets it up: the shader system started, so that the standard
// material draws with its generated programs.
class DrawnFirstFrameTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    D3D9Machine::Get().Reset();
    NiDX9Renderer::ShutdownDirect3D();
    if (GetParam()) {
      NiD3DUtility::StartShaderSystem();
      NiConstantMap::CreatePredefinedMappings();
    }
    D3D9Machine::Get().m_kBackendFactory = D3D9MakeDrawingBackend;
    NiDX9Renderer::CreationParameters kParams;
    kParams.uiWidth = kDrawnFrameSize;
    kParams.uiHeight = kDrawnFrameSize;
    kParams.uiMultisample = 1;  // lockable back buffer
    m_spRenderer = NiDX9Renderer::Create(kParams);
    ASSERT_NE(m_spRenderer, nullptr);
    ASSERT_NE(dynamic_cast<D3D9GLBackend*>(&m_spRenderer->GetD3DDevice()->Backend()), nullptr)
        << "no OpenGL context could be made";
    ASSERT_EQ(dynamic_cast<NiStandardMaterial*>(m_spRenderer->GetDefaultMaterial()) != nullptr, GetParam());
  }
  void TearDown() override {
    if (m_spRenderer) {
      const auto& kBackend = static_cast<const D3D9GLBackend&>(m_spRenderer->GetD3DDevice()->Backend());
      EXPECT_EQ(kBackend.ShaderDrawsSkipped() + kBackend.DrawsRefused(), 0u);
      EXPECT_EQ(kBackend.ProgramsBuilt() > 0, GetParam());
    }
    m_spShape = nullptr;
    m_spRenderer = nullptr;
    if (GetParam()) {
      NiConstantMap::DestroyPredefinedMappings();
      NiD3DUtility::StopShaderSystem();
    }
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }

  // Vertex 0 orange at the right angle (world origin), 1 and 2 white;
  // coordinates follow the positions, the base map sampled nearest.
  void MakeShape() {
    auto* pkPositions = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
    auto* pkColors = new NiColorA[3]{NiColorA(1, 0.5f, 0, 1), NiColorA(1, 1, 1, 1), NiColorA(1, 1, 1, 1)};
    auto* pkUV = new NiPoint2[3]{NiPoint2(0, 0), NiPoint2(1, 0), NiPoint2(0, 1)};
    m_spShape = new NiTriShape(
        new NiTriShapeData(3, pkPositions, nullptr, pkColors, pkUV, 1, 0, 1, new uint16_t[3]{0, 1, 2}));
    auto* pkPixels = new NiPixelData(2, 2, NiPixelFormatDesc::FMT_A8R8G8B8, 1);
    std::memcpy(pkPixels->GetPixels(), kDrawnFrameTexels, sizeof(kDrawnFrameTexels));
    NiTexture::FormatPrefs kPrefs;
    kPrefs.m_ePixelLayout = 2;
    kPrefs.m_eMipMapped = 0;
    auto* pkTexturing = new NiTexturingProperty;
    pkTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX,
                          new NiTexturingProperty::Map(NiSourceTexture::Create(pkPixels, kPrefs), 0,
                                                       NiTexturingProperty::CLAMP_S_CLAMP_T,
                                                       NiTexturingProperty::FILTER_NEAREST));
    m_spShape->AttachProperty(pkTexturing);
    m_spShape->UpdateProperties();
  }

  // Draws the shape with the property given (if any) in one frame over a
  // blue clear. Looking down -z from +z, up y, right x: the orthographic
  // frustum maps -1..1 onto the 32 pixels, so the origin is the pixel
  // corner (16, 16), world (1, 0) is (32, 16) and (0, 1) is (16, 0).
  void DrawFrame(NiProperty* pkExtra) {
    MakeShape();
    if (pkExtra) {
      m_spShape->AttachProperty(pkExtra);
      m_spShape->UpdateProperties();
    }
    m_spRenderer->SetBackgroundColor(NiColor(0.0f, 0.0f, 1.0f));
    const NiViewFrustum kFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 10.0f, true);
    ASSERT_TRUE(m_spRenderer->BeginFrame());
    ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(
        m_spRenderer->GetDefaultRenderTargetGroup(),
        NiDX9Renderer::CLEAR_BACKBUFFER | NiDX9Renderer::CLEAR_ZBUFFER | NiDX9Renderer::CLEAR_STENCIL));
    ASSERT_TRUE(m_spRenderer->SetDeviceCameraData(NiPoint3(0, 0, 5), NiPoint3(0, 0, -1), NiPoint3(0, 1, 0),
                                                  NiPoint3(1, 0, 0), kFrustum, NiViewport(0, 1, 1, 0)));
    ASSERT_TRUE(m_spRenderer->RenderTriShape(m_spShape));
    ASSERT_TRUE(m_spRenderer->EndUsingRenderTargetGroup());
    ASSERT_TRUE(m_spRenderer->EndFrame());
    ASSERT_TRUE(m_spRenderer->DisplayFrame());
  }

  uint32_t Pixel(uint32_t x, uint32_t y) {
    const IDirect3DSurface9* pkBack = m_spRenderer->GetD3DDevice()->BackBufferRaw();
    uint32_t uiPixel = 0;
    std::memcpy(&uiPixel, pkBack->Bits() + y * pkBack->Pitch() + x * 4, 4);
    return uiPixel;
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  NiPointer<NiTriShape> m_spShape;
};

TEST_P(DrawnFirstFrameTest, VertexColouredTexturedTriangleComesOutAsWorkedOut) {
  // The vertex colours as the emissive colour, nothing else lit: the lit
  // colour is the vertex colour itself.
  auto* pkVertexColour = new NiVertexColorProperty;
  pkVertexColour->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
  pkVertexColour->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  DrawFrame(pkVertexColour);

  // At a pixel centre (cx, cy) the weights are w1 = (cx - 16) / 16 and
  // w2 = (16 - cy) / 16, w0 = 1 - w1 - w2; the vertex colour is
  // (1, 1 - w0 / 2, 1 - w0) and (u, v) = (w1, w2) picks the texel, which
  // modulates it.
  const DrawnFrameExpectation akExpected[] = {
      // (18, 13): w1 = w2 = 2.5/16, w0 = 0.6875 -> (1, 0.65625, 0.3125), white texel.
      {18, 13, 255, 167, 80},
      // (26, 13): w1 = 10.5/16, w2 = 2.5/16, w0 = 0.1875 -> (1, 0.90625, 0.8125), red texel.
      {26, 13, 255, 0, 0},
      // (18, 5): w1 = 2.5/16, w2 = 10.5/16, w0 = 0.1875 -> green texel: (0, 0.90625, 0).
      {18, 5, 0, 231, 0},
      // (22, 9): w1 = w2 = 6.5/16, w0 = 0.1875 -> (1, 0.90625, 0.8125), white texel
      // (the grey texel lies beyond the hypotenuse, where u + v > 1).
      {22, 9, 255, 231, 207},
  };
  for (const DrawnFrameExpectation& kCase : akExpected) {
    const uint32_t uiPixel = Pixel(kCase.x, kCase.y);
    SCOPED_TRACE(::testing::Message() << "pixel (" << kCase.x << ", " << kCase.y << ") = " << std::hex << uiPixel);
    EXPECT_NEAR(int((uiPixel >> 16) & 0xFF), kCase.r, 1);
    EXPECT_NEAR(int((uiPixel >> 8) & 0xFF), kCase.g, 1);
    EXPECT_NEAR(int(uiPixel & 0xFF), kCase.b, 1);
  }
  // Outside the triangle: the clear colour (left half, lower half, beyond
  // the hypotenuse).
  for (const auto& kOutside : {std::pair<uint32_t, uint32_t>{11, 8}, {24, 20}, {29, 2}, {0, 0}})
    EXPECT_EQ(Pixel(kOutside.first, kOutside.second) & 0xFFFFFFu, 0x0000FFu)
        << kOutside.first << ", " << kOutside.second;
  // Edges on whole pixel coordinates: the pixel right of and above the
  // right angle is inside, its neighbours across the edges are not.
  EXPECT_NE(Pixel(16, 15) & 0xFFFFFFu, 0x0000FFu);
  EXPECT_EQ(Pixel(15, 15) & 0xFFFFFFu, 0x0000FFu);
  EXPECT_EQ(Pixel(16, 16) & 0xFFFFFFu, 0x0000FFu);
}

TEST_P(DrawnFirstFrameTest, WithoutLightsTheDefaultMaterialDrawsBlack) {
  // Vertex colours ignored, lighting on, no light and a black ambient: the
  // default material's emissive colour, black, times any texel.
  DrawFrame(nullptr);
  EXPECT_EQ(Pixel(18, 13) & 0xFFFFFFu, 0u);
  EXPECT_EQ(Pixel(26, 13) & 0xFFFFFFu, 0u);
  EXPECT_EQ(Pixel(11, 8) & 0xFFFFFFu, 0x0000FFu);
}

INSTANTIATE_TEST_SUITE_P(FixedFunctionAndShaderSystem, DrawnFirstFrameTest, ::testing::Bool());

}  // namespace
