// Pixels of simple frames, against values worked out by hand.
#include <gtest/gtest.h>

#include <utility>

#include "platform/d3d9gl/tests/GLTestDevice.h"

namespace gltest {
namespace {

// Draws small frames on the 64x64 device that the fixture makes anew for each test, then compares
// single pixels of the back buffer's memory with known colours. Begin clears colour and depth (to
// 1.0) and opens the scene, states and quads follow, and End closes the scene and presents; pixels
// are read after that. Render states last until they are changed, so a second scene in the same
// test inherits those of the first. Colours are 0xAARRGGBB, and a whole-pixel comparison takes in
// alpha too.
constexpr uint32_t kBlue = 0xFF0000FF, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kWhite = 0xFFFFFFFF;

// Nothing is drawn, so the clear alone has to reach the memory; opposite corners show that it
// covers the whole target.
TEST_F(GLDeviceTest, ClearReachesTheBackBufferMemory) {
  Begin(0xFF336699);
  End();
  EXPECT_EQ(Pixel(0, 0), 0xFF336699u);
  EXPECT_EQ(Pixel(63, 63), 0xFF336699u);
}

TEST_F(GLDeviceTest, RedQuadOverBlueClear) {
  Begin(kBlue);
  ScreenQuad(16, 16, 48, 48, kRed);
  End();
  // ScreenQuad issues one strip of two triangles, which counts as one draw.
  EXPECT_EQ(m_pkGL->DrawsDone(), 1u);
  EXPECT_EQ(Pixel(32, 32), kRed);
  EXPECT_EQ(Pixel(0, 0), kBlue);
  // Edges on whole coordinates: the top-left pixels are in, the bottom-right out.
  EXPECT_EQ(Pixel(16, 16), kRed);
  EXPECT_EQ(Pixel(47, 47), kRed);
  EXPECT_EQ(Pixel(48, 48), kBlue);
  EXPECT_EQ(Pixel(15, 32), kBlue);
}

TEST_F(GLDeviceTest, ClearsWithinASceneKeepWhatWasDrawnAround) {
  Begin(kBlue);
  ScreenQuad(0, 0, 64, 64, kRed);
  const D3DRECT kCorner = {0, 0, 8, 8};
  // Only the colour of the corner is cleared. Its depth stays at the 0.5 of the red quad, and the
  // white quad at the same 0.5 still passes because the default depth test is less or equal. The
  // order matters: a clear moved before the red quad would lose the green, one moved after the
  // white quad would lose the white.
  ASSERT_EQ(m_pkDevice->Clear(1, &kCorner, D3DCLEAR_TARGET, kGreen, 1.0f, 0), D3D_OK);
  ScreenQuad(4, 4, 6, 6, kWhite);
  End();
  EXPECT_EQ(Pixel(2, 2), kGreen);
  EXPECT_EQ(Pixel(4, 4), kWhite);
  EXPECT_EQ(Pixel(7, 7), kGreen);
  EXPECT_EQ(Pixel(8, 8), kRed);
  EXPECT_EQ(Pixel(40, 40), kRed);
}

TEST_F(GLDeviceTest, HalfAlphaBlendsTwoColours) {
  Begin(kBlue);
  m_pkDevice->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
  m_pkDevice->SetRenderState(D3DRS_SRCBLEND, 5);   // source alpha
  m_pkDevice->SetRenderState(D3DRS_DESTBLEND, 6);  // inverse source alpha
  ScreenQuad(0, 0, 64, 64, 0x80FF0000);
  End();
  // 255 x 128/255 = 128 red; 255 x 127/255 = 127 blue.
  const uint32_t uiPixel = Pixel(32, 32);
  // The tolerance of 1 allows for rounding. Alpha is blended by the same factors, to about 191,
  // and is not checked.
  EXPECT_NEAR(Channel(uiPixel, 16), 128, 1);
  EXPECT_NEAR(Channel(uiPixel, 8), 0, 1);
  EXPECT_NEAR(Channel(uiPixel, 0), 127, 1);
}

TEST_F(GLDeviceTest, ZeroAndOneFactorsLeaveTheTargetAsItWas) {
  Begin(kBlue);
  m_pkDevice->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
  m_pkDevice->SetRenderState(D3DRS_SRCBLEND, 1);   // zero
  m_pkDevice->SetRenderState(D3DRS_DESTBLEND, 2);  // one
  ScreenQuad(0, 0, 64, 64, 0xFFFF0000);
  End();
  EXPECT_EQ(Pixel(32, 32), kBlue);
  // The pixel looks the same whether the quad was blended away or skipped, so the draw count tells
  // the two apart.
  EXPECT_EQ(m_pkGL->DrawsDone(), 1u) << "a zero factor is a factor like the others";
}

TEST_F(GLDeviceTest, AlphaTestKeepsWhatReachesTheReference) {
  Begin(kBlue);
  m_pkDevice->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
  m_pkDevice->SetRenderState(D3DRS_ALPHAREF, 0x80);
  m_pkDevice->SetRenderState(D3DRS_ALPHAFUNC, 7);  // greater or equal
  // Alpha 0x7F is one below the reference and fails; 0x80 in the next quad equals it and passes.
  ScreenQuad(0, 0, 32, 64, 0x7FFF0000);
  ScreenQuad(32, 0, 64, 64, 0x80FF0000);
  End();
  EXPECT_EQ(Pixel(16, 32), kBlue);
  // Blending is off, so the source alpha 0x80 is stored as it is.
  EXPECT_EQ(Pixel(48, 32), 0x80FF0000u);
}

TEST_F(GLDeviceTest, NearerQuadWinsWhicheverIsDrawnFirst) {
  Begin(kBlue);
  m_pkDevice->SetRenderState(D3DRS_ZFUNC, 4);  // less or equal
  ScreenQuad(0, 0, 40, 64, kGreen, 0.2f);
  // Overlaps the green quad from x = 24 to 39, where 0.8 loses to the stored 0.2.
  ScreenQuad(24, 0, 64, 64, kRed, 0.8f);
  ScreenQuad(0, 32, 64, 64, kWhite, 0.9f);
  End();
  EXPECT_EQ(Pixel(32, 16), kGreen);  // overlap: the near quad drawn first
  EXPECT_EQ(Pixel(50, 16), kRed);
  EXPECT_EQ(Pixel(32, 48), kGreen);  // the farthest, drawn last, hides nothing
  EXPECT_EQ(Pixel(50, 48), kRed);
  // Without a depth test the last quad covers all.
  ASSERT_EQ(m_pkDevice->BeginScene(), D3D_OK);
  // This scene starts without a clear and draws over the last frame. With the depth test still on,
  // 0.9 would lose to the 0.2 stored at (32, 48).
  m_pkDevice->SetRenderState(D3DRS_ZENABLE, 0);
  ScreenQuad(0, 32, 64, 64, kWhite, 0.9f);
  End();
  EXPECT_EQ(Pixel(32, 48), kWhite);
}

TEST_F(GLDeviceTest, PointSampledTextureFillsFourQuadrants) {
  const uint32_t auiTexels[4] = {kRed, kGreen, kBlue, kWhite};
  IDirect3DTexture9* pkTexture = MakeTexture(2, 2, auiTexels);
  ASSERT_NE(pkTexture, nullptr);
  Begin(0);
  m_pkDevice->SetTexture(0, pkTexture);
  // White vertices leave the texels unchanged when the default texture stage multiplies the two.
  ScreenQuad(0, 0, 64, 64, kWhite);
  End();
  m_pkDevice->SetTexture(0, nullptr);
  pkTexture->Release();
  // Each texel spans 32 pixels. Pixel 31 samples 31/64, just inside the first texel, and 33
  // samples 33/64, just inside the second; 32 would fall on the border.
  EXPECT_EQ(Pixel(1, 1), kRed);
  EXPECT_EQ(Pixel(31, 31), kRed);
  EXPECT_EQ(Pixel(33, 1), kGreen);
  EXPECT_EQ(Pixel(1, 33), kBlue);
  EXPECT_EQ(Pixel(62, 62), kWhite);
}

TEST_F(GLDeviceTest, LinearSamplingMeetsTexelCentresOnWholePixels) {
  const uint32_t auiTexels[2] = {0xFF000000, kWhite};
  IDirect3DTexture9* pkTexture = MakeTexture(2, 1, auiTexels);
  ASSERT_NE(pkTexture, nullptr);
  Begin(0);
  m_pkDevice->SetTexture(0, pkTexture);
  for (uint32_t uiState : {5u, 6u}) m_pkDevice->SetSamplerState(0, uiState, D3DTEXF_LINEAR);
  for (uint32_t uiState : {1u, 2u}) m_pkDevice->SetSamplerState(0, uiState, 3);  // clamp
  ScreenQuad(0, 0, 64, 64, kWhite);
  End();
  m_pkDevice->SetTexture(0, nullptr);
  pkTexture->Release();
  // Pixel x samples u = x/64, between texel centres 0.25 and 0.75:
  // x = 32 is halfway (127.5), x = 16 on the black centre, x = 48 on the white.
  EXPECT_NEAR(Channel(Pixel(32, 5), 16), 128, 1);
  // u = 24/64 = 0.375 lies a quarter of the way from 0.25 to 0.75: 255 / 4 = 63.75.
  EXPECT_NEAR(Channel(Pixel(24, 5), 16), 64, 1);
  EXPECT_EQ(Pixel(16, 5), 0xFF000000u);
  EXPECT_EQ(Pixel(48, 5), kWhite);
}

TEST_F(GLDeviceTest, ScissorCutsAScreenRectangle) {
  Begin(kBlue);
  // Left, top, right, bottom, with right and bottom left out: columns 8 to 23 and rows 8 to 19 are
  // drawn.
  const RECT kScissor = {8, 8, 24, 20};
  m_pkDevice->SetScissorRect(&kScissor);
  m_pkDevice->SetRenderState(D3DRS_SCISSORTESTENABLE, 1);
  ScreenQuad(0, 0, 64, 64, kRed);
  End();
  EXPECT_EQ(Pixel(8, 8), kRed);
  EXPECT_EQ(Pixel(23, 19), kRed);
  EXPECT_EQ(Pixel(7, 8), kBlue);
  EXPECT_EQ(Pixel(8, 7), kBlue);
  EXPECT_EQ(Pixel(24, 10), kBlue);
  EXPECT_EQ(Pixel(10, 20), kBlue);
}

TEST_F(GLDeviceTest, DepthClearedBetweenScenesIsTakenUp) {
  Begin(kBlue);
  ScreenQuad(0, 0, 64, 64, kGreen, 0.2f);
  End();
  // Without this clear the quad at 0.8 would fail against the 0.2 left by the first scene. The
  // colour argument is unused, as only depth is cleared.
  ASSERT_EQ(m_pkDevice->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.0f, 0), D3D_OK);
  ASSERT_EQ(m_pkDevice->BeginScene(), D3D_OK);
  ScreenQuad(0, 0, 32, 64, kRed, 0.8f);
  End();
  EXPECT_EQ(Pixel(16, 32), kRed);    // the depth clear let the far quad through
  EXPECT_EQ(Pixel(48, 32), kGreen);  // the colour of the first scene stayed
}

TEST_F(GLDeviceTest, DeviceReleasedWithinASceneLetsGoOfItsSurfaces) {
  Begin(kBlue);
  ScreenQuad(0, 0, 64, 64, kRed);
  IDirect3DSurface9* pkBack = nullptr;
  IDirect3DSurface9* pkDepth = nullptr;
  ASSERT_EQ(m_pkDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &pkBack), D3D_OK);
  ASSERT_EQ(m_pkDevice->GetDepthStencilSurface(&pkDepth), D3D_OK);
  // No EndScene: the device goes with both surfaces live in the backend.
  EXPECT_EQ(m_pkDevice->Release(), 0u);
  // Keeps TearDown from releasing the device a second time. Pixel reads through this pointer, so
  // it can't be called from here on.
  m_pkDevice = nullptr;
  // Only the test's own references are left.
  EXPECT_EQ(pkBack->Release(), 0u);
  EXPECT_EQ(pkDepth->Release(), 0u);
}

// Lines take in their first pixel and leave out their last; a point fills
// the one pixel whose centre it lies on.
TEST_F(GLDeviceTest, LinesAndPointsCoverTheirPixels) {
  const ScreenVertex akLines[4] = {{8, 10, 0.5f, 1, kRed, 0, 0},
                                   {20, 10, 0.5f, 1, kRed, 0, 0},
                                   {40, 12, 0.5f, 1, kGreen, 0, 0},
                                   {40, 30, 0.5f, 1, kGreen, 0, 0}};
  const ScreenVertex akPoints[2] = {{5, 50, 0.5f, 1, kWhite, 0, 0}, {60, 2, 0.5f, 1, kWhite, 0, 0}};
  Begin(kBlue);
  ASSERT_EQ(m_pkDevice->SetFVF(kScreenFvf), D3D_OK);
  // The count is of primitives: two lines take four vertices, while the two points below take two.
  ASSERT_EQ(m_pkDevice->DrawPrimitiveUP(D3DPT_LINELIST, 2, akLines, sizeof(ScreenVertex)), D3D_OK);
  ASSERT_EQ(m_pkDevice->DrawPrimitiveUP(D3DPT_POINTLIST, 2, akPoints, sizeof(ScreenVertex)), D3D_OK);
  End();
  for (uint32_t x = 8; x < 20; ++x) EXPECT_EQ(Pixel(x, 10), kRed) << x;
  EXPECT_EQ(Pixel(7, 10), kBlue);
  EXPECT_EQ(Pixel(20, 10), kBlue);
  EXPECT_EQ(Pixel(14, 9), kBlue);
  EXPECT_EQ(Pixel(14, 11), kBlue);
  for (uint32_t y = 12; y < 30; ++y) EXPECT_EQ(Pixel(40, y), kGreen) << y;
  EXPECT_EQ(Pixel(40, 30), kBlue);
  EXPECT_EQ(Pixel(41, 20), kBlue);
  EXPECT_EQ(Pixel(5, 50), kWhite);
  EXPECT_EQ(Pixel(60, 2), kWhite);
  // Neighbours of both points, to catch a point that is too large or shifted by a pixel. Naming
  // std::pair once fixes the type of the whole list.
  for (auto [x, y] : {std::pair{4u, 50u}, {6u, 50u}, {5u, 49u}, {5u, 51u}, {59u, 2u}, {60u, 3u}})
    EXPECT_EQ(Pixel(x, y), kBlue) << x << "," << y;
}

TEST_F(GLDeviceTest, WireframeDrawsOnlyTheEdges) {
  Begin(kBlue);
  m_pkDevice->SetRenderState(D3DRS_FILLMODE, 2);
  ScreenQuad(8, 8, 56, 56, kRed);
  End();
  EXPECT_EQ(Pixel(32, 8), kRed);
  EXPECT_EQ(Pixel(8, 32), kRed);
  // Kept off the diagonal that the strip's two triangles share, from (56, 8) to (8, 56): there x +
  // y = 64, here 50. The centre (32, 32) would lie on it.
  EXPECT_EQ(Pixel(20, 30), kBlue);
  EXPECT_EQ(Pixel(4, 4), kBlue);
}

}  // namespace
}  // namespace gltest
