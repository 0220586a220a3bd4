// The glow post effect: its targets and sizes, the kernel and tap
// constants, the tuning read once, the passes in order, and the picture it
// draws worked out by hand.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>
#include <vector>

#include "client/app/QdOption.h"
#include "client/script/QdScriptState.h"
#include "client/world/render/BloomKernel.h"
#include "client/world/render/BrightBloom.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/ShaderHelper.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiColorA.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9gl/D3D9GLBackend.h"

namespace {

// The renderer a test asks for: its size, whether draws produce real pixels, and the samples per
// pixel. Only the last test sets bDrawing, because it reads the picture back; a uiMultisample of 1
// means no multisampling.
struct BloomSetUp {
  uint32_t uiWidth;
  uint32_t uiHeight;
  bool bDrawing;
  uint32_t uiMultisample;
};

// Gives each test a renderer, an open script state holding its tuning functions, and a shader
// system that finds the bloom effect in a temporary folder. Start must run before a BrightBloom is
// made, and the options a test changes must be set before CreateEffect, which fixes the target
// sizes.
class BloomTest : public ::testing::Test {
 protected:
  void Start(const BloomSetUp& kSetUp, const char* pcTuning) {
    m_spShaders = std::make_unique<rendertest::ShaderRenderer>(kSetUp.uiWidth, kSetUp.uiHeight, kSetUp.bDrawing,
                                                               kSetUp.uiMultisample);
    QdScriptState& kState = QdScriptState::Instance();
    kState.Open();
    {
      // The inner block ends the lock as soon as the tuning is loaded, so the rest of the set-up
      // and the effect do not run with it held.
      QdScriptState::Lock kGuard(kState);
      luaL_dostring(kGuard.GetState(), pcTuning);
    }
    // The effect file has to be in the folder before SetupShaderSystem is given that folder.
    vtest::WriteFile(m_kDir / "bloom.fx", rendertest::BloomEffectText());
    const std::string kFolder = m_kDir.Path() + "/";
    // Holds only a pointer into kFolder, so the string has to live until the set-up call returns.
    const char* apcFolders[] = {kFolder.c_str()};
    ShaderHelper kHelper;
    kHelper.SetupShaderSystem(nullptr, 0, apcFolders, 1);
  }
  // The effect goes first, while the renderer its textures were made with still exists, and the
  // renderer goes last. The option is put back because QdOption is shared by all tests in the
  // process. One test also calls this itself, so each step has to bear being run twice.
  void TearDown() override {
    m_spBloom.reset();
    QdScriptState::Instance().Close();
    QdOption::Instance().SetValue("OPTION", "GRAPHIC_SET", 0, nullptr);
    m_spShaders.reset();
  }
  vtest::ClientRenderer& Client() { return m_spShaders->Client(); }

  std::unique_ptr<rendertest::ShaderRenderer> m_spShaders;
  std::unique_ptr<BrightBloom> m_spBloom;
  vtest::TempDir m_kDir;
};

// Round numbers that make the results easy to follow. A 256 x 128 back buffer gives 128 x 64 blur
// textures and, with anti-aliasing, a 512 x 256 scene target. Deviation 1 with multiplier 1 leaves
// the plain Gaussian weights.
const char kPlainTuning[] =
    "function GetBloomDownScale() return 0.5 end function GetFSAAResize() return 2 end "
    "function GetBloom_GaussBlurDev() return 1 end function GetBloom_GaussBlurMul() return 1 end "
    "function GetBloom_SceneIntensity() return 0.5 end function GetBloom_BloomIntensity() return 0.25 end "
    "function GetBloom_HilightIntensity() return 2 end";

TEST(BloomKernelTest, WeightsFollowTheGaussianAndTheSecondHalfMirrorsTheFirst) {
  // The weight is exp(-(x*x + y*y) / (2*d*d)) / (d * sqrt(2*pi)). For (0, 2) and deviation 2 that
  // is 0.19947 x exp(-0.5) = 0.12099.
  EXPECT_FLOAT_EQ(BloomKernel::GaussianWeight(0, 0, 1), 0.39894228f);
  EXPECT_FLOAT_EQ(BloomKernel::GaussianWeight(1, 0, 1), 0.24197073f);
  EXPECT_FLOAT_EQ(BloomKernel::GaussianWeight(0, 2, 2), 0.12098536f);
  float afOffsets[15] = {};
  NiColorA akWeights[15];
  // The arguments after the arrays are the deviation 1 and the multiplier 2, which is why the
  // centre weight is twice the Gaussian value. The alpha is 1 and takes no part in the weighting.
  BloomKernel::ComputeBloomKernel(128, afOffsets, akWeights, 1.0f, 2.0f);
  EXPECT_EQ(afOffsets[0], 0.0f);
  EXPECT_FLOAT_EQ(akWeights[0].r, 2.0f * 0.39894228f);
  EXPECT_EQ(akWeights[0].a, 1.0f);
  // Entry 0 is the centre, 1 to 7 lie on one side and 8 to 14 mirror them. Entry 3 has offset
  // 3/128, and entry 10 has -3/128 with the same weight.
  for (int i = 1; i < 8; ++i) {
    EXPECT_FLOAT_EQ(afOffsets[i], static_cast<float>(i) / 128.0f);
    EXPECT_EQ(afOffsets[i + 7], -afOffsets[i]);
    EXPECT_EQ(akWeights[i + 7].g, akWeights[i].g);
  }
}

TEST_F(BloomTest, AntiAliasingEnlargesOnlyTheSceneTarget) {
  Start({256, 128, false, 1}, kPlainTuning);
  // The set number and the switch in that set's section are both written before the effect is
  // created, since the size of the scene target is settled there.
  QdOption::Instance().SetValue("OPTION", "GRAPHIC_SET", 1, nullptr);
  QdOption::Instance().SetValue("GRAPHIC1", "ANTI_ALIAS", 1, nullptr);
  m_spBloom = std::make_unique<BrightBloom>(true);
  ASSERT_TRUE(m_spBloom->CreateEffect());
  // 256 x 2 and 128 x 2, from the resize factor of the tuning.
  EXPECT_EQ(m_spBloom->GetRenderedTexture()->GetWidth(), 512u);
  EXPECT_EQ(m_spBloom->GetRenderedTexture()->GetHeight(), 256u);
  EXPECT_EQ(m_spBloom->GetRenderTargetGroup()->GetWidth(0), 512u);
  // The blur size follows the back buffer, not the enlarged scene: 256 x 0.5 = 128 and 128 x 0.5 =
  // 64.
  EXPECT_EQ(m_spBloom->GetBlurTexture(0)->GetWidth(), 128u);
  EXPECT_EQ(m_spBloom->GetBlurTexture(1)->GetHeight(), 64u);
  // The taps are scaled to the blur texture: du = 1 / (256 x 0.5).
  const std::vector<float> kTaps = rendertest::GlobalFloats("filterTaps");
  // Twelve taps of four floats each, with x and y in the first two; index 44 is therefore the x of
  // the last tap.
  ASSERT_EQ(kTaps.size(), 48u);
  EXPECT_FLOAT_EQ(kTaps[0], -0.326212f / 128.0f);
  EXPECT_FLOAT_EQ(kTaps[1], -0.40581f / 64.0f);
  EXPECT_EQ(kTaps[2], 0.0f);
  EXPECT_FLOAT_EQ(kTaps[44], -0.791559f / 128.0f);
  // Turning anti-aliasing off brings the scene target back to the size of the back buffer.
  m_spBloom->ResizeSceneTarget(false);
  EXPECT_EQ(m_spBloom->GetRenderedTexture()->GetWidth(), 256u);
  // Taken after the first resize, so that the second one can be shown to keep this very texture.
  NiRenderedTexture* pkScene = m_spBloom->GetRenderedTexture();
  m_spBloom->ResizeSceneTarget(false);
  EXPECT_EQ(m_spBloom->GetRenderedTexture(), pkScene) << "the same size changes nothing";
  auto* pkCompose =
      static_cast<NiTexturingProperty*>(m_spBloom->GetComposeQuad()->FindProperty(NiProperty::TEXTURING));
  ASSERT_NE(pkCompose, nullptr);
  // The compose quad must follow each change of the scene texture; if it did not, it would go on
  // sampling the one that was replaced.
  EXPECT_EQ(pkCompose->GetShaderMapAt(0)->GetTexture(), pkScene);
  EXPECT_EQ(pkCompose->GetShaderMapAt(1)->GetTexture(), m_spBloom->GetBlurTexture(0));
}

// The tuning is taken as the scripts give it: a down-scale of 0 makes the
// blur textures fail, a resize factor of 0 (or one no size holds) with
// anti-aliasing on makes the scene texture fail.
TEST_F(BloomTest, TuningThatGivesNoSizeFailsTheEffect) {
  struct Case {
    const char* pcName;
    const char* pcTuning;
  };
  // The first case has a usable resize factor and the others a usable down-scale, so each failure
  // comes from one value. In Lua 0/0 yields NaN and raises no error.
  for (const Case& kCase : {Case{"down-scale 0", "function GetBloomDownScale() return 0 end "
                                                 "function GetFSAAResize() return 2 end"},
                            Case{"resize 0", "function GetBloomDownScale() return 0.5 end "
                                             "function GetFSAAResize() return 0 end"},
                            Case{"resize NaN", "function GetBloomDownScale() return 0.5 end "
                                               "function GetFSAAResize() return 0/0 end"},
                            Case{"resize negative", "function GetBloomDownScale() return 0.5 end "
                                                    "function GetFSAAResize() return -2 end"}}) {
    SCOPED_TRACE(kCase.pcName);
    Start({256, 128, false, 1}, kCase.pcTuning);
    QdOption::Instance().SetValue("OPTION", "GRAPHIC_SET", 1, nullptr);
    QdOption::Instance().SetValue("GRAPHIC1", "ANTI_ALIAS", 1, nullptr);
    {
      // The block destroys the effect before TearDown takes the renderer away.
      BrightBloom kBloom(true);
      EXPECT_FALSE(kBloom.CreateEffect());
    }
    // Start runs once for each case, while the framework would clean up only once after the whole
    // test.
    TearDown();
  }
}

// A deviation below 0.1 (0 for a missing function) is taken as 0.1: the
// weights stay finite.
TEST_F(BloomTest, ADeviationBelowTheLeastKeepsTheWeightsFinite) {
  Start({256, 128, false, 1},
        "function GetBloomDownScale() return 0.25 end function GetFSAAResize() return 3 end "
        "function GetBloom_GaussBlurDev() return -3 end");
  QdOption::Instance().SetValue("OPTION", "GRAPHIC_SET", 1, nullptr);
  QdOption::Instance().SetValue("GRAPHIC1", "ANTI_ALIAS", 1, nullptr);
  m_spBloom = std::make_unique<BrightBloom>(true);
  ASSERT_TRUE(m_spBloom->CreateEffect());
  EXPECT_EQ(m_spBloom->GetDownScale(), 0.25f);
  // 256 x 0.25.
  EXPECT_EQ(m_spBloom->GetBlurTexture(0)->GetWidth(), 64u);
  EXPECT_EQ(m_spBloom->GetRenderedTexture()->GetWidth(), 768u) << "256 x 3 with anti-aliasing";
  for (float fTap : rendertest::GlobalFloats("filterTaps")) EXPECT_TRUE(std::isfinite(fTap));
  QdRenderer& kWrapper = Client().Wrapper();
  // The weights are worked out when a frame is rendered, so one has to run before they are read.
  kWrapper.BeginFrame();
  m_spBloom->RenderFrame(0.02f, &kWrapper, kWrapper.GetDefaultRenderTargetGroup(), nullptr);
  kWrapper.EndFrame();
  kWrapper.DisplayFrame();
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(std::isfinite(m_spBloom->GetSampleWeights(true)[i])) << i;
}

TEST_F(BloomTest, AMultisampledBackBufferResolvesIntoTheSceneTextureEveryFrame) {
  Start({256, 128, false, 4}, kPlainTuning);
  QdOption::Instance().SetValue("OPTION", "GRAPHIC_SET", 1, nullptr);
  QdOption::Instance().SetValue("GRAPHIC1", "ANTI_ALIAS", 1, nullptr);
  m_spBloom = std::make_unique<BrightBloom>(true);
  ASSERT_TRUE(m_spBloom->CreateEffect());
  // The ANTI_ALIAS option is on with factor 2, yet the width stays 256, because with four samples
  // per pixel the scene texture matches the back buffer.
  EXPECT_EQ(m_spBloom->GetRenderedTexture()->GetWidth(), 256u) << "the anti-aliasing size does not apply";
  ASSERT_NE(m_spBloom->GetMultisampleSurface(), nullptr);
  // The single call is for the multisampled surface.
  EXPECT_EQ(Client().Log().Count("CreateRenderTarget"), 1u);
  QdRenderer& kWrapper = Client().Wrapper();
  // Forgets the calls made while creating the effect, so that the counts below cover the two
  // frames alone.
  Client().Log().Forget();
  for (int i = 0; i < 2; ++i) {
    kWrapper.BeginFrame();
    m_spBloom->RenderFrame(0.02f, &kWrapper, kWrapper.GetDefaultRenderTargetGroup(), nullptr);
    kWrapper.EndFrame();
    kWrapper.DisplayFrame();
  }
  // One resolve per frame, and four passes per frame make eight draws.
  EXPECT_EQ(Client().Log().Count("StretchRect"), 2u);
  EXPECT_EQ(Client().Log().Draws().size(), 8u);

  // Between a device loss and its restoring there is no scene to bloom:
  // the frame draws no pass.
  m_spBloom->ReleaseDeviceSurface();
  Client().Log().Forget();
  kWrapper.BeginFrame();
  m_spBloom->RenderFrame(0.02f, &kWrapper, kWrapper.GetDefaultRenderTargetGroup(), nullptr);
  kWrapper.EndFrame();
  kWrapper.DisplayFrame();
  EXPECT_EQ(Client().Log().Count("StretchRect"), 0u);
  EXPECT_TRUE(Client().Log().Draws().empty());

  // A failed multisampled surface leaves the scene target unset and the
  // effect goes on.
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::CreateRenderTarget);
  // A second effect is used because the surface is made in CreateEffect; m_spBloom already has
  // gone through it.
  BrightBloom kFailing(true);
  EXPECT_TRUE(kFailing.CreateEffect());
  EXPECT_EQ(kFailing.GetRenderTargetGroup(), nullptr);
  EXPECT_EQ(kFailing.GetMultisampleSurface(), nullptr);
}

TEST_F(BloomTest, TuningIsReadOnTheFirstFrameAndThePassesRunInOrder) {
  Start({256, 128, false, 1}, kPlainTuning);
  m_spBloom = std::make_unique<BrightBloom>(true);
  ASSERT_TRUE(m_spBloom->CreateEffect());
  // Set before the first frame, this 7 is overwritten by the 1 that the script returns.
  m_spBloom->SetGaussBlurDeviation(7.0f);
  QdRenderer& kWrapper = Client().Wrapper();
  Client().Log().Forget();
  kWrapper.BeginFrame();
  m_spBloom->RenderFrame(0.02f, &kWrapper, kWrapper.GetDefaultRenderTargetGroup(), nullptr);
  kWrapper.EndFrame();
  kWrapper.DisplayFrame();
  EXPECT_EQ(m_spBloom->GetGaussBlurDeviation(), 1.0f);
  EXPECT_EQ(rendertest::GlobalFloats("Bloom_SceneIntensity"), (std::vector<float>{0.5f}));
  // Horizontal taps across the 128-texel blur width, vertical down its 64.
  EXPECT_FLOAT_EQ(m_spBloom->GetSampleOffsets(true)[1].x, 1.0f / 128.0f);
  EXPECT_EQ(m_spBloom->GetSampleOffsets(true)[1].y, 0.0f);
  // Entry 9 mirrors entry 2, as 9 = 7 + 2, hence minus two texels. Entry 15 lies past the fifteen
  // taps and stays zero.
  EXPECT_FLOAT_EQ(m_spBloom->GetSampleOffsets(false)[9].y, -2.0f / 64.0f);
  EXPECT_EQ(m_spBloom->GetSampleOffsets(false)[15].y, 0.0f);
  EXPECT_FLOAT_EQ(m_spBloom->GetSampleWeights(true)[0], 0.39894228f);
  // The last pass drawn was the vertical one: its arrays are uploaded.
  const std::vector<float> kOffsets = rendertest::GlobalFloats("gakSampleOffsets_BB");
  ASSERT_EQ(kOffsets.size(), 32u);
  // The sixteen offsets are uploaded as x, y pairs, so index 3 is the y of entry 1. A value of one
  // texel down shows that the vertical set was the last one uploaded.
  EXPECT_FLOAT_EQ(kOffsets[2 * 1 + 1], 1.0f / 64.0f);
  EXPECT_EQ(rendertest::GlobalFloats("gakSampleWeights_BB").size(), 16u);
  // Down-sample, across, down, compose: one quad each, four targets.
  EXPECT_EQ(Client().Log().Draws().size(), 4u);
  auto* pkBlur = static_cast<NiTexturingProperty*>(m_spBloom->GetBlurQuad()->FindProperty(NiProperty::TEXTURING));
  // The last blur pass reads texture 1, while the compose quad reads texture 0, so the two
  // textures swap roles between the passes.
  EXPECT_EQ(pkBlur->GetShaderMapAt(0)->GetTexture(), m_spBloom->GetBlurTexture(1));

  // Later changes no longer reach the kernel.
  m_spBloom->SetGaussBlurDeviation(3.0f);
  kWrapper.BeginFrame();
  m_spBloom->RenderFrame(0.02f, &kWrapper, kWrapper.GetDefaultRenderTargetGroup(), nullptr);
  kWrapper.EndFrame();
  kWrapper.DisplayFrame();
  // Still the weight for deviation 1; with deviation 3 the centre weight would be about 0.133.
  EXPECT_FLOAT_EQ(m_spBloom->GetSampleWeights(true)[0], 0.39894228f);
}

TEST_F(BloomTest, AUniformSceneComesOutAtTheSumOfItsIntensities) {
  Start({64, 32, true, 1}, kPlainTuning);
  ASSERT_TRUE(Client().IsReady());
  m_spBloom = std::make_unique<BrightBloom>(true);
  ASSERT_TRUE(m_spBloom->CreateEffect());
  QdRenderer& kWrapper = Client().Wrapper();
  ASSERT_TRUE(kWrapper.BeginFrame());
  // The scene needs no geometry: clearing the target to the background colour fills it evenly.
  kWrapper.SetBackgroundColor(NiColorA(200.0f / 255.0f, 100.0f / 255.0f, 40.0f / 255.0f, 1.0f));
  ASSERT_TRUE(kWrapper.BeginUsingRenderTargetGroup(m_spBloom->GetRenderTargetGroup(), 7));
  kWrapper.EndUsingRenderTargetGroup();
  m_spBloom->RenderFrame(0.02f, &kWrapper, kWrapper.GetDefaultRenderTargetGroup(), nullptr);
  kWrapper.EndFrame();
  kWrapper.DisplayFrame();
  const auto& kBackend = static_cast<const D3D9GLBackend&>(Client().Renderer()->GetD3DDevice()->Backend());
  // All four passes ran with their shaders, so the pixels below come from the effect itself.
  EXPECT_EQ(kBackend.DrawsDone(), 4u);
  EXPECT_EQ(kBackend.ShaderDrawsSkipped() + kBackend.DrawsRefused(), 0u);
  // The shrunk scene is the scene; the two blur passes keep it (the
  // fifteen weights of deviation 1 add up to 1); scene x 0.5 + blur x 0.25.
  for (const auto& kAt : {std::pair<uint32_t, uint32_t>{0, 0}, {31, 17}, {63, 31}}) {
    const uint32_t uiPixel = Client().Pixel(kAt.first, kAt.second);
    // The factors add up to 0.75, so 200, 100 and 40 become 150, 75 and 30; the tolerance of 1
    // allows for rounding in the 8-bit targets.
    EXPECT_NEAR((uiPixel >> 16) & 0xFF, 150, 1) << kAt.first << "," << kAt.second;
    EXPECT_NEAR((uiPixel >> 8) & 0xFF, 75, 1);
    EXPECT_NEAR(uiPixel & 0xFF, 30, 1);
  }
}

}  // namespace
