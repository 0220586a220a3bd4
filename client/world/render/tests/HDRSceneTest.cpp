// The high-dynamic-range effect: its targets for a 1024 x 768 screen, the
// sample offsets of its passes, the adaptation measured by the frame time,
// and the adapted luminance following the role swap into the passes that
// read it.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "client/world/render/BloomKernel.h"
#include "client/world/render/HDRScene.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint2.h"
#include "platform/d3d9/D3D9Machine.h"

namespace {

struct Size {
  uint32_t uiWidth, uiHeight;
  bool operator==(const Size& kOther) const { return uiWidth == kOther.uiWidth && uiHeight == kOther.uiHeight; }
};

Size SizeOf(const HDRScene::HDRTarget& kTarget) {
  return {kTarget.m_spTarget->GetWidth(0), kTarget.m_spTarget->GetHeight(0)};
}

NiTexture* ShaderMapTexture(const HDRScene::HDRTarget& kTarget, uint32_t uiIndex) {
  auto* pkTexturing = static_cast<NiTexturingProperty*>(kTarget.m_spQuad->FindProperty(NiProperty::TEXTURING));
  NiTexturingProperty::ShaderMap* pkMap = pkTexturing ? pkTexturing->GetShaderMapAt(uiIndex) : nullptr;
  return pkMap ? pkMap->GetTexture() : nullptr;
}

TEST(HDRSceneTest, SampleOffsetsAndTheBlurKernel) {
  NiPoint2 akOffsets[HDRScene::SAMPLES] = {};
  HDRScene::ComputeLuminanceSampleOffsets(64, 64, akOffsets);
  EXPECT_FLOAT_EQ(akOffsets[0].x, -1.0f / 192.0f);
  EXPECT_FLOAT_EQ(akOffsets[0].y, -1.0f / 192.0f);
  EXPECT_FLOAT_EQ(akOffsets[4].x, 0.0f);
  EXPECT_FLOAT_EQ(akOffsets[8].y, 1.0f / 192.0f);
  HDRScene::ComputeDownScale4x4Offsets(8, 4, akOffsets);
  EXPECT_FLOAT_EQ(akOffsets[0].x, -1.5f / 8.0f);
  EXPECT_FLOAT_EQ(akOffsets[15].y, 1.5f / 4.0f);
  HDRScene::ComputeDownScale2x2Offsets(8, 4, akOffsets);
  EXPECT_FLOAT_EQ(akOffsets[1].x, 0.5f / 8.0f);
  EXPECT_FLOAT_EQ(akOffsets[2].y, 0.5f / 4.0f);

  for (float fMultiplier : {1.0f, 2.0f}) {
    NiColorA akWeights[BloomKernel::GAUSS_5X5_TAPS];
    BloomKernel::ComputeGaussBlur5x5Kernel(10, 20, akOffsets, akWeights, fMultiplier);
    float fTotal = 0.0f;
    for (const NiColorA& kWeight : akWeights) fTotal += kWeight.r;
    EXPECT_NEAR(fTotal, fMultiplier, 1e-6f);
    EXPECT_FLOAT_EQ(akOffsets[0].x, -0.2f);
    EXPECT_FLOAT_EQ(akOffsets[12].x, 0.2f);
    EXPECT_FLOAT_EQ(akOffsets[4].y, -0.1f);
  }
}

TEST(HDRSceneTest, WithoutARendererOrItsTargetsTheEffectIsNotMade) {
  HDRScene kAlone;
  EXPECT_FALSE(kAlone.CreateEffect());
  vtest::ClientRenderer kRenderer(64, 64, false);
  D3D9Machine::Get().m_kRefusedRenderTargetFormats.insert(D3DFMT_A16B16G16R16F);
  HDRScene kHdr;
  EXPECT_FALSE(kHdr.CreateEffect());
  EXPECT_EQ(kHdr.GetRenderTargetGroup(), nullptr);
  D3D9Machine::Get().m_kRefusedRenderTargetFormats.clear();
}

TEST(HDRSceneTest, TargetsOfA1024By768Screen) {
  vtest::ClientRenderer kRenderer(1024, 768, false);
  HDRScene kHdr;
  ASSERT_TRUE(kHdr.CreateEffect());
  struct TargetCase {
    const char* pcName;
    const HDRScene::HDRTarget& kTarget;
    Size kSize;
  };
  const TargetCase akCases[] = {
      {"scene", kHdr.GetScene(), {1024, 768}},         {"quarter", kHdr.GetSceneQuarter(), {256, 192}},
      {"luminance 0", kHdr.GetLuminance(0), {1, 1}},    {"luminance 3", kHdr.GetLuminance(3), {64, 64}},
      {"adapted", kHdr.GetAdaptedCurrent(), {1, 1}},    {"bright pass", kHdr.GetBrightPass(), {258, 194}},
      {"bright blur", kHdr.GetBrightPassBlur(), {258, 194}}, {"bloom source", kHdr.GetBloomSource(), {130, 98}},
      {"bloom result", kHdr.GetBloom(0), {128, 96}},    {"bloom across", kHdr.GetBloom(1), {130, 98}},
  };
  for (const TargetCase& kCase : akCases) EXPECT_TRUE(SizeOf(kCase.kTarget) == kCase.kSize) << kCase.pcName;
  // Bordered targets keep their edge pixel out of the pass.
  ASSERT_NE(kHdr.GetBrightPass().m_pkScissorRect, nullptr);
  EXPECT_EQ(kHdr.GetBrightPass().m_pkScissorRect->iRight, 257);
  EXPECT_EQ(kHdr.GetBrightPass().m_pkScissorRect->iBottom, 193);
  EXPECT_EQ(kHdr.GetBloom(0).m_pkScissorRect, nullptr);
  EXPECT_EQ(kHdr.GetDebugQuads().size(), 11u);
  EXPECT_EQ(kHdr.GetRenderTargetGroup(), kHdr.GetScene().m_spTarget);
}

class HDRSceneFrameTest : public ::testing::Test {
 protected:
  HDRSceneFrameTest() : m_kShaders(64, 64, false) {
    const float afUnset[64] = {-1.0f};
    NiShaderFactory::RegisterGlobalValue(NiFixedString("gfElapsedTime"), 4, sizeof(float), afUnset);
    NiShaderFactory::RegisterGlobalValue(NiFixedString("gakSampleOffsets"), 5, 32 * sizeof(float), afUnset);
  }
  ~HDRSceneFrameTest() override {
    NiShaderFactory::UnregisterGlobalValue(NiFixedString("gfElapsedTime"));
    NiShaderFactory::UnregisterGlobalValue(NiFixedString("gakSampleOffsets"));
  }
  void Frame(HDRScene& kHdr, float fFrameTime) {
    vtest::ClientRenderer& kClient = m_kShaders.Client();
    ASSERT_TRUE(kClient.Renderer()->BeginFrame());
    kHdr.RenderFrame(fFrameTime, &kClient.Wrapper(), kClient.Renderer()->GetDefaultRenderTargetGroup(), nullptr);
    kClient.Wrapper().EndUsingRenderTargetGroup();
    kClient.Renderer()->EndFrame();
    kClient.Renderer()->DisplayFrame();
  }
  rendertest::ShaderRenderer m_kShaders;
};

TEST_F(HDRSceneFrameTest, TheFrameTimeIsTheElapsedTimeAndTheAdaptedValueFollowsTheSwap) {
  HDRScene kHdr;
  ASSERT_TRUE(kHdr.CreateEffect());
  // The first frame seeds the adapted luminance and measures no time.
  Frame(kHdr, 0.05f);
  EXPECT_EQ(rendertest::GlobalFloats("gfElapsedTime"), std::vector<float>{-1.0f});
  NiRenderedTexture* pkFirst = kHdr.GetAdaptedCurrent().m_spTexture;
  EXPECT_EQ(ShaderMapTexture(kHdr.GetBrightPass(), 0), pkFirst);
  EXPECT_EQ(ShaderMapTexture(kHdr.GetFinal(), 1), pkFirst);
  EXPECT_EQ(ShaderMapTexture(kHdr.GetFinal(), 0), kHdr.GetBloom(0).m_spTexture);

  Frame(kHdr, 0.05f);
  EXPECT_EQ(rendertest::GlobalFloats("gfElapsedTime"), std::vector<float>{0.05f});
  NiRenderedTexture* pkSecond = kHdr.GetAdaptedCurrent().m_spTexture;
  EXPECT_NE(pkSecond, pkFirst);
  EXPECT_EQ(ShaderMapTexture(kHdr.GetBrightPass(), 0), pkSecond);
  EXPECT_EQ(ShaderMapTexture(kHdr.GetFinal(), 1), pkSecond);
  Frame(kHdr, 0.02f);
  EXPECT_EQ(rendertest::GlobalFloats("gfElapsedTime"), std::vector<float>{0.02f});
  EXPECT_EQ(ShaderMapTexture(kHdr.GetBrightPass(), 0), pkFirst);

  // The bloom's last pass offsets run down the 130-texel side of its source.
  const std::vector<float> kOffsets = rendertest::GlobalFloats("gakSampleOffsets");
  ASSERT_GE(kOffsets.size(), 4u);
  EXPECT_FLOAT_EQ(kOffsets[0], 0.0f);
  EXPECT_FLOAT_EQ(kOffsets[3], 1.0f / static_cast<float>(kHdr.GetBloom(1).m_spTarget->GetHeight(0)));
}

}  // namespace
