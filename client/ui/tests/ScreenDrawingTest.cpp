/*
 * Draws screen textures and screen elements through Qd2DString::DrawToRenderer onto a recording
 * Direct3D 9 device, then reads back the vertices, draw calls and device state. The fixture keeps
 * a frame open for the whole test, so tests draw directly. Log().Forget() comes just before the
 * draw under test, which makes the first recorded draw the one to inspect.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "client/ui/Qd2DString.h"
#include "client/ui/QdScreenTextureRendererData.h"
#include "client/ui/UIVertex.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiScreenElementsData.h"
#include "engine/render/NiDX9StateCache.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "client/ui/tests/UISceneFixture.h"

namespace {

using uitest::UISceneTest;

// The recorded vertices are raw bytes, so they are copied into typed ones instead of being read
// through a cast pointer. Bytes that do not fill a whole vertex are dropped.
std::vector<QdUIVertex> DrawnVertices(const D3D9RecordingBackend::Draw& draw) {
  std::vector<QdUIVertex> vertices(draw.kVertices.size() / sizeof(QdUIVertex));
  std::memcpy(vertices.data(), draw.kVertices.data(), vertices.size() * sizeof(QdUIVertex));
  return vertices;
}

class ScreenDrawingTest : public UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    BeginFrame();
  }
  // The frame is closed before the base takes down the scene.
  void TearDown() override {
    EndFrame();
    UISceneTest::TearDown();
  }
  NiPointer<NiScreenTexture> Screen(uint32_t rects) {
    NiPointer<NiScreenTexture> screen = new NiScreenTexture(SolidTexture(128, 128, 0xFFFFFFFF));
    screen->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
    // The top comes before the left in this call. Rectangle i starts at x = 10 + 50 * i, which
    // leaves 10 pixels between neighbours, and all of them use the same texels from (32, 32).
    for (uint32_t i = 0; i < rects; ++i)
      screen->AddScreenRect(20, static_cast<int16_t>(10 + 50 * i), 40, 40, 32, 32, NiColorA(1, 1, 1, 1));
    screen->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
    return screen;
  }
  void Draw(NiScreenTexture* screen, uint32_t flags, const Qd2DString::DrawInfo& info = Qd2DString::DrawInfo()) {
    Qd2DString::DrawToRenderer(&renderer_.Wrapper(), screen, flags, info);
  }
  uint32_t Count(NiScreenTexture* screen) {
    // Call it after a draw of this screen. The cast is unchecked and relies on the renderer data
    // being the kind that draw made.
    return static_cast<QdScreenTextureRendererData*>(screen->GetRendererData())->GetCount();
  }
};

TEST_F(ScreenDrawingTest, OneRectangleIsAHalfPixelShiftedStripOfItsTexturePart) {
  NiPointer<NiScreenTexture> screen = Screen(1);
  renderer_.Log().Forget();
  Draw(screen, 0);
  ASSERT_EQ(renderer_.Log().Draws().size(), 1u);
  const D3D9RecordingBackend::Draw& draw = renderer_.Log().Draws()[0];
  // 5 is the Direct3D triangle strip, so four vertices make the two triangles.
  EXPECT_EQ(draw.uiPrimitiveType, 5u);
  EXPECT_EQ(draw.uiPrimitiveCount, 2u);
  EXPECT_EQ(draw.uiStartVertex, 0u);
  EXPECT_EQ(draw.uiFVF, 0x1C4u);
  EXPECT_EQ(draw.uiStride, 32u);
  const std::vector<QdUIVertex> v = DrawnVertices(draw);
  // The strip runs top-left, top-right, bottom-left, bottom-right. Direct3D 9 has pixel centres at
  // whole coordinates, so the half-pixel shift to the left and up lines texels up with pixels.
  ASSERT_EQ(v.size(), 4u);
  // 40 x 40 at (10, 20) from texel (32, 32) of 128 x 128: u from 32/128 to 72/128.
  const float expected[4][4] = {{9.5f, 19.5f, 0.25f, 0.25f},
                                {49.5f, 19.5f, 0.5625f, 0.25f},
                                {9.5f, 59.5f, 0.25f, 0.5625f},
                                {49.5f, 59.5f, 0.5625f, 0.5625f}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(v[i].x, expected[i][0]);
    EXPECT_EQ(v[i].y, expected[i][1]);
    EXPECT_EQ(v[i].u, expected[i][2]);
    EXPECT_EQ(v[i].v, expected[i][3]);
    EXPECT_EQ(v[i].z, 0.0f);
    EXPECT_EQ(v[i].rhw, 1.0f);
    EXPECT_EQ(v[i].diffuse, 0xFFFFFFFFu);
    EXPECT_EQ(v[i].specular, 0u);
  }
}

TEST_F(ScreenDrawingTest, StripsJoinRectanglesAndOutlinesAddFourQuadsEach) {
  NiPointer<NiScreenTexture> plain = Screen(3);
  Draw(plain, 0);
  // Three quads of 4 vertices and two joins of 2 make 12 + 4 = 16.
  EXPECT_EQ(Count(plain), 16u);
  NiPointer<NiScreenTexture> outlined = Screen(3);
  Qd2DString::DrawInfo info;
  info.outline = true;
  info.outlineColor = NiColorA(0, 0, 0, 1);
  renderer_.Log().Forget();
  Draw(outlined, 0, info);
  // Each rectangle now has five quads, its own and four for the outline: 15 * 4 = 60 vertices,
  // plus 14 joins of 2, is 88.
  EXPECT_EQ(Count(outlined), 88u);
  ASSERT_EQ(renderer_.Log().Draws().size(), 1u);
  const std::vector<QdUIVertex> v = DrawnVertices(renderer_.Log().Draws()[0]);
  // The first outline quad lies one pixel to the left, in the outline colour.
  EXPECT_EQ(v[0].x, 8.5f);
  EXPECT_EQ(v[0].diffuse, 0xFF000000u);
  // Joins repeat the last vertex of one quad and the first of the next.
  EXPECT_EQ(v[4].x, v[3].x);
  EXPECT_EQ(v[5].x, 10.5f);
}

TEST_F(ScreenDrawingTest, AnUnchangedScreenWithTheSameRecordIsNotBuiltAgain) {
  NiPointer<NiScreenTexture> screen = Screen(1);
  Draw(screen, 0);
  const uint32_t buffers = renderer_.Log().Count("CreateVertexBuffer");
  // Moved without change flags: a rebuild would show the move.
  screen->GetScreenRect(0).m_sPixLeft = 70;
  renderer_.Log().Forget();
  Draw(screen, 0);
  // Still 10 - 0.5 from the first build, not 69.5, which shows that the old vertices were drawn.
  EXPECT_EQ(DrawnVertices(renderer_.Log().Draws()[0])[0].x, 9.5f);
  // A different record forces a rebuild even without change flags, and that rebuild also picks up
  // the new left edge of 70.
  Qd2DString::DrawInfo turned;
  turned.rotation = 90.0f;
  renderer_.Log().Forget();
  Draw(screen, 0, turned);
  // Turned a quarter about the top-left corner (70, 20): the corner stays.
  const std::vector<QdUIVertex> v = DrawnVertices(renderer_.Log().Draws()[0]);
  // The half-pixel shift turns with the rectangle: the offset (-0.5, -0.5) from the corner becomes
  // (0.5, -0.5), and (39.5, -0.5) becomes (0.5, 39.5). The tolerance allows for rounding in the
  // sine and cosine.
  EXPECT_NEAR(v[0].x, 70.5f, 1e-4f);
  EXPECT_NEAR(v[0].y, 19.5f, 1e-4f);
  EXPECT_NEAR(v[1].x, 70.5f, 1e-4f);
  EXPECT_NEAR(v[1].y, 59.5f, 1e-4f);
  EXPECT_EQ(renderer_.Log().Count("CreateVertexBuffer"), 0u) << "same size: the buffer is refilled";
  (void)buffers;
}

TEST_F(ScreenDrawingTest, GreyAndTwinkleSetTheirShaderConstants) {
  NiPointer<NiScreenTexture> screen = Screen(1);
  renderer_.Log().Forget();
  Draw(screen, 3);
  const IDirect3DDevice9& device = *renderer_.Renderer()->GetD3DDevice();
  // Points into the device's live state, so the checks after the second draw read the new values
  // through the same pointer. Registers hold four floats, so c[4] is the start of register 1.
  const float* c = &device.State().afPixelConstantsF[0][0];
  const float expected[8] = {1, 1, 1, 1, 0.2f, 0.2f, 0.2f, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(c[4 + i], expected[i]) << i;
  EXPECT_TRUE(renderer_.Log().Draws().back().bPixelShader);
  // Drawing without flags must clear both registers and drop the pixel shader, or the effect would
  // carry over to the next plain draw.
  Draw(screen, 0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(c[4 + i], 0.0f) << i;
  EXPECT_FALSE(renderer_.Log().Draws().back().bPixelShader);
}

TEST_F(ScreenDrawingTest, ColoursClampBeforeTheyBecomeBytes) {
  NiPointer<NiScreenTexture> screen = Screen(1);
  screen->GetScreenRect(0).m_kColor = NiColorA(1.5f, -0.25f, 0.5f, 1.0f);
  renderer_.Log().Forget();
  Draw(screen, 0);
  // 1.5 clamps to FF and -0.25 to 00. 0.5 * 255 = 127.5 is cut to 127, which is 7F, and alpha
  // leads the packed value.
  EXPECT_EQ(DrawnVertices(renderer_.Log().Draws()[0])[0].diffuse, 0xFFFF007Fu);
}

TEST_F(ScreenDrawingTest, ScreenElementsAreQuadsInScreenFractionsDrawnFromMemory) {
  // A 128 x 96 screen: (0.25, 0.5) of 0.5 x 0.25 is (32, 48) to (96, 72).
  auto* data = new NiScreenElementsData(false, true, 1, 1, 1, 4, 1, 2, 1);
  const int32_t polygon = data->Insert(4);
  // A negative index means that no polygon was added, and the setters below need a valid one.
  ASSERT_GE(polygon, 0);
  data->SetRectangle(polygon, 0.25f, 0.5f, 0.5f, 0.25f);
  data->SetTextures(polygon, 0, 0.0f, 0.0f, 1.0f, 1.0f);
  data->SetColors(polygon, NiColorA(1, 0, 0, 1));
  NiPointer<NiScreenElements> elements = new NiScreenElements(data);
  auto* texturing = new NiTexturingProperty;
  // The texture, its apply mode and its clamping reach the draw through this property, as the
  // element data holds just geometry, coordinates and colours.
  texturing->SetBaseTexture(SolidTexture(8, 8, 0xFFFFFFFF));
  texturing->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  texturing->SetBaseClampMode(NiTexturingProperty::CLAMP_S_CLAMP_T);
  elements->AttachProperty(texturing);
  renderer_.Log().Forget();
  Qd2DString::DrawToRenderer(&renderer_.Wrapper(), elements, 0, Qd2DString::DrawInfo());
  ASSERT_EQ(renderer_.Log().Draws().size(), 1u);
  const D3D9RecordingBackend::Draw& draw = renderer_.Log().Draws()[0];
  // The vertices go to the device straight from memory with the call, not through a vertex buffer.
  EXPECT_EQ(renderer_.Log().Count("DrawPrimitiveUP"), 1u);
  EXPECT_EQ(draw.uiPrimitiveCount, 2u);
  const std::vector<QdUIVertex> v = DrawnVertices(draw);
  ASSERT_EQ(v.size(), 4u);
  // Fractions become pixels first and are then shifted: 0.25 * 128 - 0.5 = 31.5 and 0.5 * 96 - 0.5
  // = 47.5. The far corner is 96 - 0.5 and 72 - 0.5.
  EXPECT_EQ(v[0].x, 31.5f);
  EXPECT_EQ(v[0].y, 47.5f);
  EXPECT_EQ(v[3].x, 95.5f);
  EXPECT_EQ(v[3].y, 71.5f);
  EXPECT_EQ(v[1].u, 1.0f) << "top-right takes the upper-right coordinates";
  EXPECT_EQ(v[2].v, 1.0f);
  EXPECT_EQ(v[0].diffuse, 0xFFFF0000u);
  const NiDX9StateCache& state = *renderer_.Renderer()->GetRenderState();
  // The clamping and modulation set on the property must have arrived in stage 0 of the device.
  EXPECT_EQ(state.GetSamplerState(0, D3DSAMP_ADDRESSU), D3DTADDRESS_CLAMP);
  EXPECT_EQ(state.GetTextureStageState(0, D3DTSS_COLOROP), D3DTOP_MODULATE);
}

}  // namespace
