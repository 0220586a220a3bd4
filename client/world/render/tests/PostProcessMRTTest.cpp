// The multiple-render-target effect: the road of a frame's draws through
// the scratch target for each count of enabled passes, what it needs to be
// made, and the constants it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/render/QdPostProcessMRT.h"
#include "client/world/render/tests/RenderTestShapes.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiTexturingProperty.h"
#include "platform/d3d9/D3D9Machine.h"
#include "testing/TempDir.h"

namespace {

using Draw = QdPostProcessMRT::Draw;
constexpr auto C = QdPostProcessMRT::READ_COLOURS;
constexpr auto S = QdPostProcessMRT::READ_SCRATCH;
constexpr auto A = QdPostProcessMRT::READ_AUX;
constexpr auto TO_SCRATCH = QdPostProcessMRT::WRITE_SCRATCH;
constexpr auto TO_COLOURS = QdPostProcessMRT::WRITE_COLOURS;
constexpr auto TO_OUTPUT = QdPostProcessMRT::WRITE_OUTPUT;

class PostProcessMRTTest : public ::testing::Test {
 protected:
  PostProcessMRTTest() : m_kShaders(64, 64, false) {
    const float afUnset[26] = {};
    NiShaderFactory::RegisterGlobalValue(NiFixedString("g_vEdgeDetectTexelKernel"), 5, 8 * sizeof(float), afUnset);
    NiShaderFactory::RegisterGlobalValue(NiFixedString("g_vBlurTexelKernelX"), 5, 26 * sizeof(float), afUnset);
    NiShaderFactory::RegisterGlobalValue(NiFixedString("g_vBlurDiagonalWeights"), 7, 20 * sizeof(float), afUnset);
  }
  ~PostProcessMRTTest() override {
    for (const char* pcName : {"g_vEdgeDetectTexelKernel", "g_vBlurTexelKernelX", "g_vBlurDiagonalWeights"})
      NiShaderFactory::UnregisterGlobalValue(NiFixedString(pcName));
  }
  // The plane whose texturing the effect's quad takes.
  void SaveNoise() {
    NiPointer<NiNode> spRoot = new NiNode;
    NiPointer<NiTriShape> spPlane = rendertest::Triangle("Plane01");
    spPlane->AttachProperty(rendertest::NamedTexturing("noise.dds"));
    spRoot->AttachChild(spPlane);
    m_kDir.SaveScene("Data/noise.nif", spRoot);
  }

  rendertest::ShaderRenderer m_kShaders;
  rendertest::DataFolder m_kDir;
};

TEST_F(PostProcessMRTTest, FramesGoThroughTheScratchTargetByTheCountOfPasses) {
  SaveNoise();
  QdPostProcessMRT kEffect;
  ASSERT_TRUE(kEffect.CreateEffect());
  struct PlanCase {
    const char* pcName;
    std::vector<int32_t> kEnabled;
    bool bOutputTexture;
    bool bShowAux;
    std::vector<Draw> kPlan;
  };
  const PlanCase akCases[] = {
      {"no pass: one copy", {}, false, false, {{-1, C, TO_OUTPUT, false}}},
      {"one pass: direct", {3}, false, false, {{3, C, TO_OUTPUT, false}}},
      {"two passes: via scratch", {0, 5}, false, false, {{0, C, TO_SCRATCH, true}, {5, S, TO_OUTPUT, false}}},
      {"two passes into a texture",
       {0, 5},
       true,
       false,
       {{0, C, TO_SCRATCH, true}, {5, S, TO_COLOURS, true}, {-1, C, TO_OUTPUT, false}}},
      {"three passes",
       {1, 2, 8},
       true,
       false,
       {{1, C, TO_SCRATCH, true}, {2, S, TO_COLOURS, true}, {8, C, TO_OUTPUT, false}}},
      {"aux shown", {4}, false, true, {{4, C, TO_OUTPUT, true}, {-1, A, TO_OUTPUT, false}}},
  };
  for (const PlanCase& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    for (QdPostProcessMRT::MRTShader& kPass : kEffect.GetPasses()) kPass.bEnabled = false;
    for (int32_t iPass : kCase.kEnabled) kEffect.GetPasses()[static_cast<size_t>(iPass)].bEnabled = true;
    kEffect.SetShowAux(kCase.bShowAux);
    EXPECT_EQ(kEffect.PlanFrame(kCase.bOutputTexture), kCase.kPlan);
  }
}

TEST_F(PostProcessMRTTest, NinePassesStartDisabledAndTheKernelsAreWritten) {
  SaveNoise();
  QdPostProcessMRT kEffect;
  ASSERT_TRUE(kEffect.CreateEffect());
  std::vector<int32_t> kTypes;
  for (const QdPostProcessMRT::MRTShader& kPass : kEffect.GetPasses()) {
    kTypes.push_back(kPass.iType);
    EXPECT_FALSE(kPass.bEnabled);
  }
  EXPECT_EQ(kTypes, (std::vector<int32_t>{0, 1, 2, 3, 4, 6, 5, 7, 8}));
  EXPECT_EQ(kEffect.GetPasses()[5].kShaderName, "MRT_EdgeDetect");
  EXPECT_EQ(kEffect.GetRenderTargetGroup()->GetBufferCount(), 2u);
  EXPECT_EQ(kEffect.GetRenderedTexture()->GetWidth(), 64u);
  // Every kernel in texels of the 64 x 64 targets, not of the 1024 x 768
  // window.
  EXPECT_EQ(rendertest::GlobalFloats("g_vEdgeDetectTexelKernel"),
            (std::vector<float>{0, 1.0f / 64, 1.0f / 64, 0, 0, -1.0f / 64, -1.0f / 64, 0}));
  const std::vector<float> kBlur = rendertest::GlobalFloats("g_vBlurTexelKernelX");
  ASSERT_EQ(kBlur.size(), 26u);
  EXPECT_FLOAT_EQ(kBlur[0], -6.0f / 64.0f);
  EXPECT_FLOAT_EQ(kBlur[12], 0.0f);
  const std::vector<float> kDiagonal = rendertest::GlobalFloats("g_vBlurDiagonalWeights");
  ASSERT_EQ(kDiagonal.size(), 20u);
  float fTotal = 0.0f;
  for (int i = 0; i < 5; ++i) fTotal += kDiagonal[static_cast<size_t>(i) * 4];
  EXPECT_NEAR(fTotal, 1.0f, 1e-6f);
  // The middle tap weighs e times a corner.
  EXPECT_NEAR(kDiagonal[8] / kDiagonal[0], 2.7182817f, 1e-5f);

  // A frame without passes is one copy into the default target.
  vtest::ClientRenderer& kClient = m_kShaders.Client();
  const size_t stDraws = kClient.Log().Draws().size();
  ASSERT_TRUE(kClient.Renderer()->BeginFrame());
  kEffect.RenderFrame(0.02f, &kClient.Wrapper(), kClient.Renderer()->GetDefaultRenderTargetGroup(), nullptr);
  kClient.Wrapper().EndUsingRenderTargetGroup();
  kClient.Renderer()->EndFrame();
  EXPECT_EQ(kClient.Log().Draws().size(), stDraws + 1);
}

TEST_F(PostProcessMRTTest, WithoutFloatTargetsOrTheQuadFileTheEffectIsNotMade) {
  QdPostProcessMRT kNoQuad;
  EXPECT_FALSE(kNoQuad.CreateEffect());
  SaveNoise();
  rendertest::MessageBoxes kBoxes;
  D3D9Machine::Get().m_kRefusedRenderTargetFormats.insert(D3DFMT_A16B16G16R16F);
  QdPostProcessMRT kNoFloat;
  EXPECT_FALSE(kNoFloat.CreateEffect());
  D3D9Machine::Get().m_kRefusedRenderTargetFormats.clear();
  EXPECT_EQ(kBoxes.Captions(), std::vector<std::string>{"Error - Incompatible Hardware"});
}

}  // namespace
