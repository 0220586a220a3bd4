// Screen text drawn through the renderer on a device that draws: glyph
// texels land on the pixels worked out from the layout rules.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "engine/fonts/NiScreenFontString.h"
#include "engine/render/NiD3DShaderFactory.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiDevImageConverter.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiMemoryStream.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9gl/D3D9DrawingBackend.h"
#include "platform/d3d9gl/D3D9GLBackend.h"
#include "testing/Fixture.h"

namespace {

constexpr uint32_t kTextTargetSize = 32;
constexpr uint32_t kTextBlue = 0x0000FF;
constexpr uint32_t kTextRed = 0xFF0000;
constexpr uint32_t kTextGreen = 0x00FF00;

// A 32 x 32 renderer drawing with OpenGL, and the drawing font: glyph "A"
// red and "B" green, 2 x 2 texels each, char height 2.
class ScreenTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The font's RGBA pages become the device's texture format on the way.
    NiBaseImageConverter::SetImageConverter(new NiDevImageConverter);
    D3D9Machine::Get().Reset();
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().m_kBackendFactory = D3D9MakeDrawingBackend;
    NiDX9Renderer::CreationParameters kParams;
    kParams.uiWidth = kTextTargetSize;
    kParams.uiHeight = kTextTargetSize;
    kParams.uiMultisample = 1;  // lockable back buffer
    // With the shader factory the program has beside its renderer.
    NiD3DShaderFactory::Create();
    m_spRenderer = NiDX9Renderer::Create(kParams);
    ASSERT_NE(m_spRenderer, nullptr);
    ASSERT_NE(dynamic_cast<D3D9GLBackend*>(&m_spRenderer->GetD3DDevice()->Backend()), nullptr)
        << "no OpenGL context could be made";
    const vtest::Bytes kBytes = vtest::Fixture("engine/fonts/tests/data/draw_v3.nff.hex");
    m_spFont = new NiFont(m_spRenderer);
    NiMemoryStream kStream(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
    ASSERT_TRUE(m_spFont->Load(kStream));
  }
  void TearDown() override {
    m_spFont = nullptr;
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
    NiBaseImageConverter::SetImageConverter(new NiBaseImageConverter);
  }

  // One frame over a blue clear with the string drawn in screen space.
  void DrawFrame(NiScreenFontString& kString) {
    m_spRenderer->SetBackgroundColor(NiColor(0.0f, 0.0f, 1.0f));
    ASSERT_TRUE(m_spRenderer->BeginFrame());
    ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(
        m_spRenderer->GetDefaultRenderTargetGroup(),
        NiDX9Renderer::CLEAR_BACKBUFFER | NiDX9Renderer::CLEAR_ZBUFFER | NiDX9Renderer::CLEAR_STENCIL));
    ASSERT_TRUE(m_spRenderer->SetScreenSpaceCameraData(nullptr));
    kString.Draw(m_spRenderer);
    ASSERT_TRUE(m_spRenderer->EndUsingRenderTargetGroup());
    ASSERT_TRUE(m_spRenderer->EndFrame());
    ASSERT_TRUE(m_spRenderer->DisplayFrame());
  }

  uint32_t Pixel(uint32_t x, uint32_t y) {
    const IDirect3DSurface9* pkBack = m_spRenderer->GetD3DDevice()->BackBufferRaw();
    uint32_t uiPixel = 0;
    std::memcpy(&uiPixel, pkBack->Bits() + y * pkBack->Pitch() + x * 4, 4);
    return uiPixel & 0xFFFFFF;
  }

  // Each channel within 2 of the worked value: the rasterizer's texture
  // coordinates are a hair off the texel centres.
  void ExpectPixelNear(uint32_t x, uint32_t y, uint32_t uiExpected) {
    const uint32_t uiPixel = Pixel(x, y);
    for (uint32_t uiShift : {0u, 8u, 16u}) {
      EXPECT_NEAR(int((uiPixel >> uiShift) & 0xFF), int((uiExpected >> uiShift) & 0xFF), 2)
          << "pixel (" << x << ", " << y << ") = " << std::hex << uiPixel;
    }
  }

  // Every pixel of the target: the colour of the rectangle that holds it,
  // the clear colour elsewhere.
  struct Block {
    uint32_t x0, y0, x1, y1, uiColor;
  };
  void ExpectPixels(std::initializer_list<Block> kBlocks) {
    for (uint32_t y = 0; y < kTextTargetSize; ++y) {
      for (uint32_t x = 0; x < kTextTargetSize; ++x) {
        uint32_t uiExpected = kTextBlue;
        for (const Block& kBlock : kBlocks) {
          if (x >= kBlock.x0 && x < kBlock.x1 && y >= kBlock.y0 && y < kBlock.y1) uiExpected = kBlock.uiColor;
        }
        ExpectPixelNear(x, y, uiExpected);
      }
    }
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  NiPointer<NiFont> m_spFont;
};

// "A" over "AB", centred on (16, 16): the block is 4 high, so it starts at
// y 14; the first line (2 wide) at x 15, the second (4 wide) at x 14.
TEST_F(ScreenTextTest, ACentredTwoLineStringLandsOnItsPixels) {
  NiPointer<NiScreenFontString> spString = new NiScreenFontString(
      m_spFont, NiFontString::CENTERED, 0, "A\nAB", NiColorA(0, 0, 0, 1), 16, 16, NiFont::NIFONT_LEFT_TO_RIGHT, 0);
  ASSERT_EQ(spString->GetScreenElementCount(), 1u);
  DrawFrame(*spString);
  EXPECT_FALSE(spString->IsModified());
  EXPECT_EQ(static_cast<NiScreenElementsData*>(spString->GetScreenElements(0)->GetModelData())->GetNumPolygons(), 3u);
  // The colour flag is clear: white, whatever colour was set.
  ExpectPixels({{15, 14, 17, 16, kTextRed}, {14, 16, 16, 18, kTextRed}, {16, 16, 18, 18, kTextGreen}});
}

// Right to left from (20, 3): the pen moves left by each glyph first.
TEST_F(ScreenTextTest, RightToLeftTextGrowsLeftwardsFromItsPosition) {
  NiPointer<NiScreenFontString> spString =
      new NiScreenFontString(m_spFont, 0, 0, "AB", NiColorA(0, 0, 0, 1), 20, 3, NiFont::NIFONT_RIGHT_TO_LEFT, 0);
  DrawFrame(*spString);
  ExpectPixels({{18, 3, 20, 5, kTextRed}, {16, 3, 18, 5, kTextGreen}});
}

// The colour flag tints the texels; a point size twice the font's height
// draws each glyph 4 x 4.
TEST_F(ScreenTextTest, ColourAndPointSizeApply) {
  NiPointer<NiScreenFontString> spString = new NiScreenFontString(
      m_spFont, NiFontString::COLORED, 0, "A", NiColorA(0.5f, 1, 1, 1), 4, 8, NiFont::NIFONT_TOP_TO_BOTTOM, 4);
  float fWidth = 0.0f, fHeight = 0.0f;
  spString->GetScaledSize(fWidth, fHeight);
  EXPECT_EQ(fWidth, 4.0f);
  EXPECT_EQ(fHeight, 4.0f);
  DrawFrame(*spString);
  // Inside the glyph, away from its edges where the wrapping filter mixes
  // in the page's far column: red times (0.5, 1, 1), 127.5 of 255.
  ExpectPixelNear(5, 9, 0x800000);
  ExpectPixelNear(6, 10, 0x800000);
  ExpectPixelNear(3, 9, kTextBlue);
  ExpectPixelNear(8, 9, kTextBlue);
  ExpectPixelNear(5, 12, kTextBlue);
}

TEST_F(ScreenTextTest, ChangingTheTextLaysItOutAgainAtTheNextDraw) {
  NiPointer<NiScreenFontString> spString =
      new NiScreenFontString(m_spFont, 0, 0, "A", NiColorA(0, 0, 0, 1), 0, 0, NiFont::NIFONT_LEFT_TO_RIGHT, 0);
  DrawFrame(*spString);
  spString->SetText("B");
  EXPECT_TRUE(spString->IsModified());
  DrawFrame(*spString);
  ExpectPixels({{0, 0, 2, 2, kTextGreen}});
  NiPointer<NiScreenFontString> spEmpty =
      new NiScreenFontString(m_spFont, 0, 4, static_cast<const char*>(nullptr), NiColorA(0, 0, 0, 1), 0, 0, 0, 0);
  EXPECT_EQ(spEmpty->GetScreenElements(0), nullptr) << "no text, no geometry";
  // Geometry made by a draw is drawn empty; the text follows at the next.
  spEmpty->SetText("B");
  DrawFrame(*spEmpty);
  ASSERT_NE(spEmpty->GetScreenElements(0), nullptr);
  EXPECT_TRUE(spEmpty->IsModified());
  ExpectPixels({});
  DrawFrame(*spEmpty);
  EXPECT_FALSE(spEmpty->IsModified());
  ExpectPixels({{0, 0, 2, 2, kTextGreen}});
}

}  // namespace
