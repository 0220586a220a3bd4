// The radial blur: its strength from the camera's movement along its view,
// the centre on the local player's character, and the first frame measured
// from the origin.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/render/QdRadialBlur.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/system/NiColorA.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9gl/D3D9GLBackend.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

// The program's local player, an actor standing at a point, while it lives.
class LocalPlayer {
 public:
  explicit LocalPlayer(const NiPoint3& kAt) : m_kGuid(Kt::GUID::Create()), m_spActor(new QdActor) {
    MoveTo(kAt);
    m_pkPilot = new QdPilot;
    m_pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, m_kGuid));
    m_pkPilot->SetWorldObject(m_spActor);
    g_iUseAddUnitThread = 1;
    EXPECT_TRUE(Pilots().InsertPilot(m_kGuid, m_pkPilot));
    g_iUseAddUnitThread = 0;
    EXPECT_TRUE(Pilots().SetPlayerPilot(m_kGuid));
  }
  ~LocalPlayer() {
    m_pkPilot->SetWorldObject(nullptr);
    Pilots().RemovePilot(m_kGuid);
    Pilots().ClearPlayer();
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  }
  LocalPlayer(const LocalPlayer&) = delete;
  LocalPlayer& operator=(const LocalPlayer&) = delete;
  void MoveTo(const NiPoint3& kAt) {
    m_spActor->NiAVObject::SetTranslate(kAt);
    m_spActor->NiAVObject::Update(0.0f);
  }

 private:
  static QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }
  Kt::GUID m_kGuid;
  NiPointer<QdActor> m_spActor;
  QdPilot* m_pkPilot = nullptr;
};

TEST(RadialBlurTest, StrengthFollowsTheMovementAlongTheView) {
  struct StrengthCase {
    const char* pcName;
    NiPoint3 kMovement;
    float fFrameTime;
    float fStrength;
  };
  const NiPoint3 kView(1, 0, 0);
  for (const StrengthCase& kCase : {StrengthCase{"forward 1000", NiPoint3(1000, 0, 0), 0.02f, 2500.0f},
                                    StrengthCase{"backward 1000", NiPoint3(-1000, 0, 0), 0.02f, 2500.0f},
                                    StrengthCase{"forward 100", NiPoint3(100, 0, 0), 0.02f, 400.0f},
                                    StrengthCase{"sideways", NiPoint3(0, 1000, 0), 0.02f, 0.0f},
                                    StrengthCase{"still", NiPoint3(0, 0, 0), 0.02f, 0.0f},
                                    StrengthCase{"no frame time", NiPoint3(1000, 0, 0), 0.0f, 0.0f},
                                    StrengthCase{"negative frame time", NiPoint3(1000, 0, 0), -0.02f, 0.0f}}) {
    SCOPED_TRACE(kCase.pcName);
    EXPECT_NEAR(QdRadialBlur::Strength(kCase.kMovement, kView, kCase.fFrameTime), kCase.fStrength, 0.01f);
  }
}

class RadialBlurFrameTest : public ::testing::Test {
 protected:
  RadialBlurFrameTest() : m_kShaders(64, 64, false), m_kRenderer(m_kShaders.Client()) {
    const float afZero[2] = {-1.0f, -1.0f};
    for (const char* pcName : {"g_fRadialBlurCenter", "g_fRadialBlurWidth"})
      NiShaderFactory::RegisterGlobalValue(NiFixedString(pcName), 5, sizeof(afZero), afZero);
  }
  ~RadialBlurFrameTest() override {
    for (const char* pcName : {"g_fRadialBlurCenter", "g_fRadialBlurWidth"})
      NiShaderFactory::UnregisterGlobalValue(NiFixedString(pcName));
  }
  void Frame(QdRadialBlur& kBlur, float fFrameTime) {
    NiDX9Renderer* pkRenderer = m_kRenderer.Renderer();
    ASSERT_TRUE(pkRenderer->BeginFrame());
    kBlur.RenderFrame(fFrameTime, &m_kRenderer.Wrapper(), pkRenderer->GetDefaultRenderTargetGroup(), nullptr);
    pkRenderer->EndFrame();
    pkRenderer->DisplayFrame();
  }

  rendertest::ShaderRenderer m_kShaders;
  vtest::ClientRenderer& m_kRenderer;
};

TEST_F(RadialBlurFrameTest, TheFirstFrameMeasuresFromTheOriginAndTheCentreIsOnThePlayer) {
  QdRadialBlur kBlur;
  ASSERT_TRUE(kBlur.CreateEffect());
  EXPECT_EQ(kBlur.GetRenderedTexture()->GetWidth(), 64u);
  EXPECT_NE(kBlur.GetRenderTargetGroup(), nullptr);
  // Looking down -z from z = 10 through a frustum of +-0.5 at distance 1:
  // a player at (2.5, 1, 0) is 0.25 right and 0.1 up of the view's middle.
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  m_kRenderer.Wrapper().SetCameraData(spCamera);
  LocalPlayer kPlayer(NiPoint3(2.5f, 1.0f, 0.0f));

  // From the origin to z = 10, along the view, in 0.02 s: 0.8 / 0.02 = 40.
  Frame(kBlur, 0.02f);
  const std::vector<float> kFirst = rendertest::GlobalFloats("g_fRadialBlurWidth");
  ASSERT_EQ(kFirst.size(), 2u);
  EXPECT_FLOAT_EQ(kFirst[0], 40.0f / 1024.0f);
  EXPECT_FLOAT_EQ(kFirst[1], 40.0f / 768.0f);
  const std::vector<float> kCentre = rendertest::GlobalFloats("g_fRadialBlurCenter");
  ASSERT_EQ(kCentre.size(), 2u);
  EXPECT_NEAR(kCentre[0], 0.75f, 1e-5f);
  EXPECT_NEAR(kCentre[1], 0.4f, 1e-5f);

  // 1000 units along the view in 0.02 s: min(80, 50) / 0.02 = 2500.
  spCamera->SetTranslate(NiPoint3(0, 0, -990));
  spCamera->Update(0.0f);
  Frame(kBlur, 0.02f);
  const std::vector<float> kWidth = rendertest::GlobalFloats("g_fRadialBlurWidth");
  ASSERT_EQ(kWidth.size(), 2u);
  EXPECT_FLOAT_EQ(kWidth[0], 2.44140625f);
  EXPECT_FLOAT_EQ(kWidth[1], 3.2552083f);

  // A frame time of 0 blurs nothing.
  spCamera->SetTranslate(NiPoint3(0, 0, -1990));
  spCamera->Update(0.0f);
  Frame(kBlur, 0.0f);
  EXPECT_EQ(rendertest::GlobalFloats("g_fRadialBlurWidth"), (std::vector<float>{0.0f, 0.0f}));
  kBlur.DestroyEffect();
  EXPECT_EQ(kBlur.GetRenderedTexture(), nullptr);
}

TEST_F(RadialBlurFrameTest, WithoutAPlayerNothingIsDrawn) {
  QdRadialBlur kBlur;
  ASSERT_TRUE(kBlur.CreateEffect());
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  m_kRenderer.Wrapper().SetCameraData(spCamera);
  const uint32_t uiDraws = static_cast<uint32_t>(m_kRenderer.Log().Draws().size());
  Frame(kBlur, 0.02f);
  EXPECT_EQ(m_kRenderer.Log().Draws().size(), uiDraws);
  EXPECT_EQ(rendertest::GlobalFloats("g_fRadialBlurWidth"), (std::vector<float>{-1.0f, -1.0f}));
}

// "RADIAL_BLUR" as a test draws it: the mean of the pixel and of the point
// the width's share of the way toward the centre.
const char kRadialBlurText[] = R"(
float2 g_fRadialBlurCenter <string VarType = "Global";>;
float2 g_fRadialBlurWidth <string VarType = "Global";>;
texture Scene <string NTM = "shader"; int NTMIndex = 0;>;
sampler Picture = sampler_state {
  Texture = <Scene>; MinFilter = Point; MagFilter = Point; AddressU = Clamp; AddressV = Clamp;
};
float4 RadialPS(QuadVertex In) : COLOR {
  float2 Toward = (g_fRadialBlurCenter - In.UV) * g_fRadialBlurWidth;
  return (tex2D(Picture, In.UV) + tex2D(Picture, In.UV + Toward)) * 0.5;
}
technique RADIAL_BLUR {
  pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 RadialPS(); }
}
)";

class RadialBlurPixelTest : public ::testing::Test {
 protected:
  RadialBlurPixelTest()
      : m_kShaders(64, 64, true),
        m_kEffects(std::string(rendertest::kQuadVertexText) + kRadialBlurText) {}
  vtest::ClientRenderer& Client() { return m_kShaders.Client(); }
  // The scene: colour A over the left 32 columns, B right of them.
  void Frame(QdRadialBlur& kBlur, float fFrameTime) {
    QdRenderer& kWrapper = Client().Wrapper();
    ASSERT_TRUE(kWrapper.BeginFrame());
    kWrapper.SetBackgroundColor(NiColorA(40.0f / 255.0f, 80.0f / 255.0f, 240.0f / 255.0f, 1.0f));
    ASSERT_TRUE(kWrapper.BeginUsingRenderTargetGroup(kBlur.GetRenderTargetGroup(), 7));
    const D3DRECT kLeft = {0, 0, 32, 64};
    ASSERT_EQ(Client().Renderer()->GetD3DDevice()->Clear(1, &kLeft, D3DCLEAR_TARGET, 0xFFC86428, 1.0f, 0), D3D_OK);
    kWrapper.EndUsingRenderTargetGroup();
    kBlur.RenderFrame(fFrameTime, &kWrapper, kWrapper.GetDefaultRenderTargetGroup(), nullptr);
    kWrapper.EndFrame();
    kWrapper.DisplayFrame();
  }
  void ExpectRow(const std::vector<std::pair<uint32_t, uint32_t>>& kExpected) {
    for (const auto& [x, uiColour] : kExpected) {
      for (const uint32_t y : {0u, 40u, 63u}) {
        const uint32_t uiPixel = Client().Pixel(x, y) & 0xFFFFFF;
        for (const int iShift : {16, 8, 0})
          EXPECT_NEAR(static_cast<int>((uiPixel >> iShift) & 0xFF), static_cast<int>((uiColour >> iShift) & 0xFF), 1)
              << x << "," << y;
      }
    }
  }

  rendertest::ShaderRenderer m_kShaders;
  rendertest::EffectFolder m_kEffects;
};

TEST_F(RadialBlurPixelTest, AMoveAlongTheViewBlursTheEdgeTowardThePlayer) {
  ASSERT_TRUE(Client().IsReady());
  QdRadialBlur kBlur;
  ASSERT_TRUE(kBlur.CreateEffect());
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  Client().Wrapper().SetCameraData(spCamera);
  LocalPlayer kPlayer(NiPoint3(2.5f, 1.0f, 0.0f));
  const auto& kBackend = static_cast<const D3D9GLBackend&>(Client().Renderer()->GetD3DDevice()->Backend());
  // The first frame measures from the origin: 10 units along the view,
  // strength 40, width 40 / 1024 = 0.0390625 across. Pixel 31 reaches
  // 31.5 + 16.5 x 0.0390625 = 32.14 (B), pixel 30 31.18 (A).
  Frame(kBlur, 0.02f);
  EXPECT_EQ(kBackend.DrawsDone(), 1u);
  EXPECT_EQ(kBackend.ShaderDrawsSkipped() + kBackend.DrawsRefused(), 0u);
  ExpectRow({{0, 0xC86428}, {30, 0xC86428}, {31, 0x785A8C}, {32, 0x2850F0}, {63, 0x2850F0}});
  // 100 units back along the view in 0.02 s, the player keeping 10 units
  // ahead: strength min(8, 50) / 0.02 = 400, width 400 / 1024 = 0.390625
  // across. The centre is 0.75 across (texel 48); pixel x reads texel x and
  // texel x + 0.5 + (47.5 - x) x 0.390625: pixel 21 reaches 31.85 (A),
  // pixel 22 32.46 (B). Right of the edge every pixel reads B.
  spCamera->SetTranslate(NiPoint3(0, 0, 110));
  spCamera->Update(0.0f);
  kPlayer.MoveTo(NiPoint3(2.5f, 1.0f, 100.0f));
  Frame(kBlur, 0.02f);
  // A (200, 100, 40), B (40, 80, 240), their mean (120, 90, 140).
  ExpectRow({{0, 0xC86428}, {21, 0xC86428}, {22, 0x785A8C}, {31, 0x785A8C}, {32, 0x2850F0}, {63, 0x2850F0}});
}

}  // namespace
