// The radial blur: its strength from the camera's movement along its view,
// the centre on the player's character, and the first frame measured from
// where the camera stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/render/QdRadialBlur.h"
#include "client/world/render/tests/RecordingDrawWorld.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiShaderFactory.h"

namespace {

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
  RadialBlurFrameTest() : m_kShaders(64, 64, false), m_kRenderer(m_kShaders.Client()), m_kWorld(m_kLog) {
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
  std::vector<std::string> m_kLog;
  rendertest::RecordingDrawWorld m_kWorld;
};

TEST_F(RadialBlurFrameTest, TheFirstFrameMeasuresFromTheCameraAndTheCentreIsOnThePlayer) {
  QdRadialBlur kBlur;
  ASSERT_TRUE(kBlur.CreateEffect());
  EXPECT_EQ(kBlur.GetRenderedTexture()->GetWidth(), 64u);
  EXPECT_NE(kBlur.GetRenderTargetGroup(), nullptr);
  // Looking down -z from z = 10 through a frustum of +-0.5 at distance 1:
  // a player at (2.5, 1, 0) is 0.25 right and 0.1 up of the view's middle.
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  m_kRenderer.Wrapper().SetCameraData(spCamera);
  m_kWorld.m_bPlayer = true;
  m_kWorld.m_kPlayer = NiPoint3(2.5f, 1.0f, 0.0f);

  Frame(kBlur, 0.02f);
  EXPECT_EQ(rendertest::GlobalFloats("g_fRadialBlurWidth"), (std::vector<float>{0.0f, 0.0f}));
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

}  // namespace
