// Cracks and screen effects: rectangles placed at screen points and cut at
// the left and top edges, faded and removed by their age, killed by
// identifier.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "base/util/ClockService.h"
#include "base/util/Random.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdScreenBreak.h"
#include "client/world/render/QdScreenEffect.h"
#include "client/world/render/ScreenRectCut.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9Renderer.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "testing/TempDir.h"

namespace {

// Every draw answers the same raw number: every crack takes one texture.
class SameDraw : public Kt::RandomSource {
 public:
  uint32_t Next() override { return 0; }
};

// Converting a NaN, an infinity or a float beyond the integer's range to an integer is undefined
// in C++, so such points have to be turned away before any conversion.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A point as fractions of the screen, with y growing upwards, and the rectangle expected for it.
// When bVisible is false the numbers are not compared.
struct CutCase {
  float x, y;
  int32_t iLeft, iTop, iWidth, iHeight, iTextureLeft, iTextureTop;
  bool bVisible;
};

TEST(ScreenRectCutTest, RectanglesAreCutAtTheLeftAndTopEdgesOnly) {
  const CutCase akCases[] = {
      {0.0f, 0.0f, 0, 512, 256, 512, 256, 0, true},      // bottom-left corner
      {1.0f, 1.0f, 768, 0, 512, 256, 0, 256, true},      // top-right corner
      {0.5f, 0.5f, 256, 128, 512, 512, 0, 0, true},      // the middle
      {-0.25f, 0.5f, 0, 128, 0, 512, 512, 0, false},     // wholly left of the screen
      {0.5f, 1.125f, 256, 0, 512, 160, 0, 352, true},    // above, its bottom rows still in
      {1e6f, 0.5f, 1023999744, 128, 512, 512, 0, 0, true},  // far right: not cut there
      // Points from scripts whose centre no int32 holds place nothing.
      {kNaN, 0.5f, 0, 0, 0, 0, 0, 0, false},
      {0.5f, kNaN, 0, 0, 0, 0, 0, 0, false},
      {kInfinity, 0.5f, 0, 0, 0, 0, 0, 0, false},
      {-kInfinity, 0.5f, 0, 0, 0, 0, 0, 0, false},
      {1e30f, 0.5f, 0, 0, 0, 0, 0, 0, false},
      {0.5f, -1e30f, 0, 0, 0, 0, 0, 0, false},
      {-1e30f, 1e30f, 0, 0, 0, 0, 0, 0, false},
  };
  for (const CutCase& k : akCases) {
    // The rectangle is centred on the point. For (0.5, 1.125) the left is 512 - 256 = 256 and the
    // top is -0.125 * 768 - 256 = -352. Cutting 352 rows leaves a height of 160 and starts the
    // texture at row 352.
    const ScreenRectCut kCut = ScreenRectCut::Place(k.x, k.y, 512, 512, 1024, 768);
    EXPECT_EQ(kCut.bVisible, k.bVisible) << k.x << "," << k.y;
    if (!k.bVisible) continue;
    EXPECT_EQ(kCut.iLeft, k.iLeft) << k.x << "," << k.y;
    EXPECT_EQ(kCut.iTop, k.iTop) << k.x << "," << k.y;
    EXPECT_EQ(kCut.iWidth, k.iWidth) << k.x << "," << k.y;
    EXPECT_EQ(kCut.iHeight, k.iHeight) << k.x << "," << k.y;
    EXPECT_EQ(kCut.iTextureLeft, k.iTextureLeft) << k.x << "," << k.y;
    EXPECT_EQ(kCut.iTextureTop, k.iTextureTop) << k.x << "," << k.y;
  }
}

class ScreenBreakTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the renderer and the random source exist when
  // the textures are loaded.
  ScreenBreakTest() : m_kRenderer(1024, 768, false) {
    Kt::InstallRandomSource(&m_kSameDraw);
    g_kScreenBreak.LoadTextures();
  }
  ~ScreenBreakTest() override {
    // The cracks live in a global object that outlasts the fixture. Its textures have to be
    // released here, while the renderer member still exists.
    g_kScreenBreak.Release();
    // The installed pointer refers to a member, so it is taken back before that member is
    // destroyed.
    Kt::InstallRandomSource(nullptr);
  }
  // The one screen texture the cracks went to.
  NiScreenTexture* Cracks() const {
    // The first texture with a rectangle is enough, since SameDraw sends every crack to the same
    // one. With no cracks the result is null.
    for (int i = 0; i < QdScreenBreak::TEXTURE_COUNT; ++i)
      if (g_kScreenBreak.GetScreenTexture(i)->GetNumScreenRects() > 0) return g_kScreenBreak.GetScreenTexture(i);
    return nullptr;
  }

  vtest::ClientRenderer m_kRenderer;
  SameDraw m_kSameDraw;
  Kt::ManualClock m_kClock;
};

TEST_F(ScreenBreakTest, ACrackAtTheBottomLeftCornerIsCutToItsVisibleQuarter) {
  // The centre falls on pixel (0, 768), so the crack spans -256 to 256 across and 512 to 1024
  // down. The left half is cut away, hence a width of 256 and a texture start of 256. The lower
  // half hangs over the bottom edge uncut, so the height stays 512.
  g_kScreenBreak.AddBreak(0.0f, 0.0f);
  NiScreenTexture* pkCracks = Cracks();
  ASSERT_NE(pkCracks, nullptr);
  const NiScreenTexture::ScreenRect& kRect = pkCracks->GetScreenRect(0);
  EXPECT_EQ(kRect.m_sPixLeft, 0);
  EXPECT_EQ(kRect.m_sPixTop, 768 - 256);
  EXPECT_EQ(kRect.m_usPixWidth, 256);
  EXPECT_EQ(kRect.m_usPixHeight, 512);
  EXPECT_EQ(kRect.m_usTexLeft, 256);
  EXPECT_EQ(kRect.m_usTexTop, 0);
  EXPECT_EQ(pkCracks->GetChangeFlags(), 15);
  g_kScreenBreak.AddBreak(-1.0f, 0.5f);
  EXPECT_EQ(g_kScreenBreak.GetBreakCount(), 1u) << "a crack wholly off the screen is not added";
  g_kScreenBreak.AddBreak(kNaN, 0.5f);
  g_kScreenBreak.AddBreak(1e30f, 0.5f);
  EXPECT_EQ(g_kScreenBreak.GetBreakCount(), 1u) << "nor one at a point no screen holds";
}

TEST_F(ScreenBreakTest, CracksFadeInTheirSecondSecondAndGoAfterIt) {
  m_kClock.SetTick(5000);
  g_kScreenBreak.AddBreak(0.5f, 0.5f);
  m_kClock.SetTick(5800);
  g_kScreenBreak.AddBreak(0.25f, 0.25f);
  NiScreenTexture* pkCracks = Cracks();
  ASSERT_NE(pkCracks, nullptr);
  ASSERT_EQ(pkCracks->GetNumScreenRects(), 2u);
  m_kClock.SetTick(6500);  // ages 1500 and 700
  g_kScreenBreak.Update(1.0f, 0.02f);
  // An age of 1500 is halfway through the second second, which gives an alpha of 0.5. At 700 the
  // other crack has not begun to fade.
  EXPECT_FLOAT_EQ(pkCracks->GetScreenRect(0).m_kColor.a, 0.5f);
  EXPECT_EQ(pkCracks->GetScreenRect(1).m_kColor.a, 1.0f);
  m_kClock.SetTick(7000);  // age exactly 2000 keeps what it had
  g_kScreenBreak.Update(1.0f, 0.02f);
  EXPECT_EQ(pkCracks->GetNumScreenRects(), 2u);
  // A fade carried through to 2000 would have reached 0. At exactly that age the crack is neither
  // faded further nor removed, and it goes only once it is older.
  EXPECT_FLOAT_EQ(pkCracks->GetScreenRect(0).m_kColor.a, 0.5f);
  m_kClock.SetTick(7300);  // ages 2300 and 1500: the younger is now the first
  g_kScreenBreak.Update(1.0f, 0.02f);
  ASSERT_EQ(pkCracks->GetNumScreenRects(), 1u);
  // The remaining crack has its centre at 0.25 * 1024 = 256 and so its left edge at 0. The removed
  // one had its left edge at 256.
  EXPECT_EQ(pkCracks->GetScreenRect(0).m_sPixLeft, 256 - 256);
  EXPECT_FLOAT_EQ(pkCracks->GetScreenRect(0).m_kColor.a, 0.5f);
  // Clear empties the screen texture at once, without waiting for an Update.
  g_kScreenBreak.Clear();
  EXPECT_EQ(pkCracks->GetNumScreenRects(), 0u);
  g_kScreenBreak.AddBreak(0.5f, 0.5f);
  EXPECT_EQ(Cracks()->GetNumScreenRects(), 1u) << "after a clear a new crack is alone";
}

// The cracks are drawn through the interface's draw routine without draw
// flags: the grey and twinkle constants an earlier interface draw left are
// cleared (and with them its pixel shader).
TEST_F(ScreenBreakTest, CracksAreDrawnThroughTheInterfaceRoutineWithoutFlags) {
  m_kClock.SetTick(5000);
  g_kScreenBreak.AddBreak(0.5f, 0.5f);
  g_kScreenBreak.Update(1.0f, 0.02f);
  IDirect3DDevice9& kDevice = *m_kRenderer.Renderer()->GetD3DDevice();
  // Eight floats fill two registers, 1 and 2, with values other than zero except the last, so that
  // clearing them shows.
  const float afLeft[8] = {1, 1, 1, 1, 0.2f, 0.2f, 0.2f, 0};
  ASSERT_EQ(kDevice.SetPixelShaderConstantF(1, afLeft, 2), D3D_OK);
  ASSERT_TRUE(m_kRenderer.Wrapper().BeginFrame());
  g_kScreenBreak.Draw(&m_kRenderer.Wrapper());
  const float* c = &kDevice.State().afPixelConstantsF[0][0];
  // c points at register 0 and each register has four floats, so c[4] to c[11] are registers 1 and
  // 2.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(c[4 + i], 0.0f) << i;
  m_kRenderer.Wrapper().EndFrame();
}

class ScreenEffectTest : public ::testing::Test {
 protected:
  ScreenEffectTest() : m_kRenderer(1024, 768, false) {
    vtest::WriteFile(m_kDir / "poison.tga", vtest::TgaBytes(64, 32, std::string(64 * 32 * 4, '\x7F')));
    m_kPath = m_kDir / "poison.tga";
  }
  ~ScreenEffectTest() override {
    // The effects go first and then the manager's loaded files, both while the renderer still
    // exists. The manager is shared, so what it holds would otherwise pass to the next test.
    m_kEffects.Clear();
    QdNifMan::Instance().DeleteAll();
  }

  vtest::ClientRenderer m_kRenderer;
  vtest::TempDir m_kDir;
  std::string m_kPath;
  Kt::ManualClock m_kClock;
  ScreenEffect::QdScreenEffect m_kEffects;
};

TEST_F(ScreenEffectTest, EffectsShareTheirTextureAndGoWhenKilled) {
  m_kEffects.AddEffect(m_kPath, 0.5f, 0.5f, 7, 100000, 0);
  m_kEffects.AddEffect(m_kPath, 0.0f, 1.0f, 8, 100000, 0);
  // Effects at points without a usable position are dropped when added, which is why the count
  // below is 2 and not 4.
  m_kEffects.AddEffect(m_kPath, kNaN, 0.5f, 10, 100000, 0);
  m_kEffects.AddEffect(m_kPath, 0.5f, -kInfinity, 11, 100000, 0);
  ASSERT_EQ(m_kEffects.GetEffectCount(), 2u);
  NiScreenTexture* pkScreen = m_kEffects.GetScreenTexture(m_kPath);
  ASSERT_NE(pkScreen, nullptr);
  ASSERT_EQ(pkScreen->GetNumScreenRects(), 2u);
  EXPECT_EQ(pkScreen->GetScreenRect(0).m_sPixLeft, 512 - 32);
  EXPECT_EQ(pkScreen->GetScreenRect(0).m_usPixWidth, 64);
  // The second effect is centred on the top left corner, so half of its 64 x 32 texture is cut
  // each way: 32 columns and 16 rows.
  EXPECT_EQ(pkScreen->GetScreenRect(1).m_usTexLeft, 32);
  EXPECT_EQ(pkScreen->GetScreenRect(1).m_usTexTop, 16);
  // An identifier that no effect carries changes nothing, even after an update.
  m_kEffects.KillEffect(42);
  m_kEffects.Update(1.0f, 0.02f);
  EXPECT_EQ(m_kEffects.GetEffectCount(), 2u);
  m_kEffects.KillEffect(7);
  EXPECT_EQ(pkScreen->GetNumScreenRects(), 2u) << "killed effects go at the next update";
  m_kEffects.Update(1.0f, 0.02f);
  ASSERT_EQ(pkScreen->GetNumScreenRects(), 1u);
  // Rectangle indices move up when an earlier effect goes, so an index must not be kept across an
  // update.
  EXPECT_EQ(pkScreen->GetScreenRect(0).m_usTexLeft, 32) << "the second effect's rectangle is first now";
}

TEST_F(ScreenEffectTest, EffectsEndAfterTheirDurationAcrossTheTickWrap) {
  // The start is 4096 ticks before the 32-bit counter wraps. The first step of 2048 stays below
  // the wrap and the second crosses it to 95904. Only an unsigned difference still gives the age
  // of 100000 there.
  m_kClock.SetTick(0xFFFFF000u);
  m_kEffects.AddEffect(m_kPath, 0.5f, 0.5f, 1, 100000, 0);
  m_kClock.Advance(0x800);
  m_kEffects.Update(1.0f, 0.02f);
  EXPECT_EQ(m_kEffects.GetEffectCount(), 1u);
  m_kClock.Advance(100000 - 0x800);
  m_kEffects.Update(1.0f, 0.02f);
  EXPECT_EQ(m_kEffects.GetEffectCount(), 1u) << "an age of exactly the duration stays";
  m_kClock.Advance(1);
  m_kEffects.Update(1.0f, 0.02f);
  EXPECT_EQ(m_kEffects.GetEffectCount(), 0u);
  // The screen texture for the path outlives its last effect: it is still found, with no
  // rectangles in it.
  EXPECT_EQ(m_kEffects.GetScreenTexture(m_kPath)->GetNumScreenRects(), 0u);
}

}  // namespace
