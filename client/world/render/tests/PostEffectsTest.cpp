// The anti-aliasing and depth-of-field post effects: their targets and
// sizes from the scripts' factor, their parameters, the constants they
// upload, their passes, and the picture the anti-aliasing pass draws.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "client/script/QdScriptState.h"
#include "client/world/render/IsFSAA2Needed.h"
#include "client/world/render/QdDepthOfField.h"
#include "client/world/render/QdFSAA2.h"
#include "client/world/render/QdPostProcess.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/ShaderHelper.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiGlobalConstantEntry.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiColorA.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9gl/D3D9GLBackend.h"
#include "testing/TempDir.h"

namespace {

// Pass-through programs under the shader names of both effects (the
// anti-aliasing one reads through a bilinear filter). The
// depth-of-field globals declared here are those the shader libraries
// declare; the two single weights are left out.
const char kPostEffectText[] = R"(
float4x4 PostWVP : WORLDVIEWPROJECTION;
float4 filterTaps[12] <string VarType = "Global";>;
float2 gakSampleOffsets_BB[16] <string VarType = "Global";>;
float gakSampleWeights_BB[16] <string VarType = "Global";>;
float maxCoC <string VarType = "Global";> = 0.0;
texture PostMap0 <string NTM = "shader"; int NTMIndex = 0;>;
sampler First = sampler_state { Texture = <PostMap0>; MinFilter = Point; MagFilter = Point; };
sampler Filtered = sampler_state { Texture = <PostMap0>; MinFilter = Linear; MagFilter = Linear; };
struct QuadVertex { float4 Position : POSITION; float2 UV : TEXCOORD0; };
QuadVertex QuadVS(float3 Position : POSITION, float2 UV : TEXCOORD0) {
  QuadVertex Out;
  Out.Position = mul(float4(Position, 1), PostWVP);
  Out.UV = UV;
  return Out;
}
float4 CopyPS(QuadVertex In) : COLOR { return tex2D(First, In.UV + filterTaps[0].xy * 0 + maxCoC * 0); }
float4 FilterPS(QuadVertex In) : COLOR { return tex2D(Filtered, In.UV); }
float4 BlurPS(QuadVertex In) : COLOR {
  return tex2D(First, In.UV + gakSampleOffsets_BB[0]) * gakSampleWeights_BB[0] * 0 + tex2D(First, In.UV);
}
technique FSAA2 { pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 FilterPS(); } }
technique downsample4x { pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 CopyPS(); } }
technique GaussBlur { pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 BlurPS(); } }
technique GaussBloom { pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 BlurPS(); } }
technique DepthOfField { pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 CopyPS(); } }
)";

class PostEffectsTest : public ::testing::Test {
 protected:
  void Start(uint32_t uiWidth, uint32_t uiHeight, bool bDrawing, uint32_t uiMultisample, const std::string& kScript) {
    m_spShaders = std::make_unique<rendertest::ShaderRenderer>(uiWidth, uiHeight, bDrawing, uiMultisample);
    QdScriptState& kState = QdScriptState::Instance();
    kState.Open();
    {
      QdScriptState::Lock kGuard(kState);
      luaL_dostring(kGuard.GetState(), kScript.c_str());
    }
    vtest::WriteFile(m_kDir / "post.fx", kPostEffectText);
    const std::string kFolder = m_kDir.Path() + "/";
    const char* apcFolders[] = {kFolder.c_str()};
    ShaderHelper kHelper;
    kHelper.SetupShaderSystem(nullptr, 0, apcFolders, 1);
  }
  void TearDown() override {
    m_spEffect.reset();
    QdScriptState::Instance().Close();
    m_spShaders.reset();
  }
  vtest::ClientRenderer& Client() { return m_spShaders->Client(); }
  void RenderOneFrame() {
    QdRenderer& kWrapper = Client().Wrapper();
    kWrapper.BeginFrame();
    m_spEffect->RenderFrame(0.02f, &kWrapper, kWrapper.GetDefaultRenderTargetGroup(), nullptr);
    kWrapper.EndFrame();
    kWrapper.DisplayFrame();
  }

  std::unique_ptr<rendertest::ShaderRenderer> m_spShaders;
  std::unique_ptr<QdIPostProcessEffect> m_spEffect;
  vtest::TempDir m_kDir;
};

TEST(FSAA2ResizeTest, ASideIsTheTruncatedProductOrNoneOutsideTheUnsignedRange) {
  struct Case {
    uint32_t uiSize;
    float fFactor;
    uint32_t uiExpected;
  };
  const Case kCases[] = {{1024, 1.5f, 1536},        {1023, 1.3f, 1329},       {768, 0.5f, 384},
                         {1024, 0.0f, 0},           {1024, -0.0009f, 0},      {1024, -2.0f, 0},
                         {1024, 100.0f, 102400},    {1024, 4194303.0f, 4294966272u},
                         {1024, 4194304.0f, 0},     {1024, 1e30f, 0},         {1024, -1e30f, 0},
                         {1024, std::nanf(""), 1024}, {768, INFINITY, 768},   {768, -INFINITY, 768}};
  for (const Case& kCase : kCases) {
    EXPECT_EQ(QdFSAA2::ScaledSize(kCase.uiSize, kCase.fFactor), kCase.uiExpected)
        << kCase.uiSize << " x " << kCase.fFactor;
  }
}

TEST_F(PostEffectsTest, TheAntiAliasingTargetIsTheScreenEnlargedByTheScriptsFactor) {
  struct Case {
    uint32_t uiWidth;
    const char* pcFactor;
    uint32_t uiExpectedWidth;
    uint32_t uiExpectedHeight;
  };
  const Case kCases[] = {{1024, "1.5", 1536, 1152}, {1023, "1.3", 1329, 998},
                         {1024, "0.5", 512, 384},   {1024, "0/0", 1024, 768},
                         {1024, "4", 4096, 3072}};
  for (const Case& kCase : kCases) {
    Start(kCase.uiWidth, 768, false, 1, std::string("function GetFSAAResize() return ") + kCase.pcFactor + " end");
    QdFSAA2 kEffect(true);
    ASSERT_TRUE(kEffect.CreateEffect()) << kCase.pcFactor;
    EXPECT_EQ(kEffect.GetRenderedTexture()->GetWidth(), kCase.uiExpectedWidth) << kCase.pcFactor;
    EXPECT_EQ(kEffect.GetRenderedTexture()->GetHeight(), kCase.uiExpectedHeight) << kCase.pcFactor;
    EXPECT_EQ(kEffect.GetRenderTargetGroup()->GetWidth(0), kCase.uiExpectedWidth);
    EXPECT_NE(kEffect.GetRenderTargetGroup()->GetDepthStencilBuffer(), nullptr);
    auto* pkTexturing =
        static_cast<NiTexturingProperty*>(kEffect.GetQuad()->FindProperty(NiProperty::TEXTURING));
    ASSERT_NE(pkTexturing, nullptr);
    EXPECT_EQ(pkTexturing->GetShaderMapAt(0)->GetTexture(), kEffect.GetRenderedTexture());
    kEffect.DestroyEffect();
    EXPECT_EQ(kEffect.GetRenderedTexture(), nullptr);
    QdScriptState::Instance().Close();
    m_spShaders.reset();
  }
}

// A factor of 0 (or below) makes no scene texture, nor does one past the
// device's largest texture (4096 here: 1024 x 4.01 = 4106): no effect.
TEST_F(PostEffectsTest, TheAntiAliasingEffectNeedsASceneTexture) {
  for (const char* pcFactor : {"0", "-1", "4.01", "100", "1e30"}) {
    Start(1024, 768, false, 1, std::string("function GetFSAAResize() return ") + pcFactor + " end");
    QdFSAA2 kEffect(true);
    EXPECT_FALSE(kEffect.CreateEffect()) << pcFactor;
    EXPECT_EQ(kEffect.GetRenderTargetGroup(), nullptr) << pcFactor;
    QdScriptState::Instance().Close();
    m_spShaders.reset();
  }
}

TEST_F(PostEffectsTest, BothEffectsJoinThePostEffectListByType) {
  Start(256, 128, false, 1, "function GetFSAAResize() return 2 end");
  QdPostProcess kList;
  ASSERT_TRUE(kList.AddEffectByType(QdIPostProcessEffect::FSAA));
  ASSERT_TRUE(kList.AddEffectByType(QdIPostProcessEffect::DEPTH_OF_FIELD));
  EXPECT_EQ(kList.GetEffect(3)->GetEffectType(), 3);
  EXPECT_EQ(kList.GetEffect(4)->GetEffectType(), 4);
  EXPECT_EQ(kList.GetEffect(3)->GetRenderedTexture()->GetWidth(), 512u);
}

TEST_F(PostEffectsTest, TheAntiAliasingPassCopiesTheEnlargedSceneIntoTheFrame) {
  Start(64, 32, true, 1, "function GetFSAAResize() return 2 end");
  ASSERT_TRUE(Client().IsReady());
  m_spEffect = std::make_unique<QdFSAA2>(true);
  ASSERT_TRUE(m_spEffect->CreateEffect());
  QdRenderer& kWrapper = Client().Wrapper();
  ASSERT_TRUE(kWrapper.BeginFrame());
  kWrapper.SetBackgroundColor(NiColorA(200.0f / 255.0f, 100.0f / 255.0f, 40.0f / 255.0f, 1.0f));
  ASSERT_TRUE(kWrapper.BeginUsingRenderTargetGroup(m_spEffect->GetRenderTargetGroup(), 7));
  kWrapper.EndUsingRenderTargetGroup();
  kWrapper.SetBackgroundColor(NiColorA(0.0f, 0.0f, 0.0f, 1.0f));
  m_spEffect->RenderFrame(0.02f, &kWrapper, kWrapper.GetDefaultRenderTargetGroup(), nullptr);
  kWrapper.EndFrame();
  kWrapper.DisplayFrame();
  const auto& kBackend = static_cast<const D3D9GLBackend&>(Client().Renderer()->GetD3DDevice()->Backend());
  EXPECT_EQ(kBackend.DrawsDone(), 1u);
  for (const auto& kAt : {std::pair<uint32_t, uint32_t>{0, 0}, {31, 17}, {63, 31}}) {
    EXPECT_EQ(Client().Pixel(kAt.first, kAt.second), 0xC86428u) << kAt.first << "," << kAt.second;
  }
}

// The enlarged scene (128 x 64): colour A over its upper left 65 columns
// and 33 rows, colour B elsewhere. Screen pixel (x, y) takes the mean of
// texels 2x and 2x + 1 of rows 2y and 2y + 1 through the bilinear filter,
// so pixels 32 across and 16 down straddle the edges.
TEST_F(PostEffectsTest, TheAntiAliasingPassFiltersAnEdgeOfTheEnlargedSceneDown) {
  Start(64, 32, true, 1, "function GetFSAAResize() return 2 end");
  ASSERT_TRUE(Client().IsReady());
  m_spEffect = std::make_unique<QdFSAA2>(true);
  ASSERT_TRUE(m_spEffect->CreateEffect());
  ASSERT_EQ(m_spEffect->GetRenderedTexture()->GetWidth(), 128u);
  QdRenderer& kWrapper = Client().Wrapper();
  ASSERT_TRUE(kWrapper.BeginFrame());
  kWrapper.SetBackgroundColor(NiColorA(40.0f / 255.0f, 80.0f / 255.0f, 240.0f / 255.0f, 1.0f));
  ASSERT_TRUE(kWrapper.BeginUsingRenderTargetGroup(m_spEffect->GetRenderTargetGroup(), 7));
  const D3DRECT kLeft = {0, 0, 65, 33};
  ASSERT_EQ(Client().Renderer()->GetD3DDevice()->Clear(1, &kLeft, D3DCLEAR_TARGET, 0xFFC86428, 1.0f, 0), D3D_OK);
  kWrapper.EndUsingRenderTargetGroup();
  m_spEffect->RenderFrame(0.02f, &kWrapper, kWrapper.GetDefaultRenderTargetGroup(), nullptr);
  kWrapper.EndFrame();
  kWrapper.DisplayFrame();
  // A (200, 100, 40), B (40, 80, 240); half of each (120, 90, 140); at the
  // corner one A and three B (80, 85, 190). llvmpipe weighs the texels to
  // 1/128 of a texel, worth up to 2 levels across a step of 200.
  struct Expected {
    uint32_t x, y;
    int iRed, iGreen, iBlue;
  };
  for (const Expected& kAt : {Expected{0, 0, 200, 100, 40}, Expected{31, 15, 200, 100, 40},
                              Expected{32, 15, 120, 90, 140}, Expected{31, 16, 120, 90, 140},
                              Expected{32, 16, 80, 85, 190}, Expected{33, 16, 40, 80, 240},
                              Expected{32, 17, 40, 80, 240}, Expected{63, 31, 40, 80, 240}}) {
    const uint32_t uiPixel = Client().Pixel(kAt.x, kAt.y);
    EXPECT_NEAR(static_cast<int>((uiPixel >> 16) & 0xFF), kAt.iRed, 2) << kAt.x << "," << kAt.y;
    EXPECT_NEAR(static_cast<int>((uiPixel >> 8) & 0xFF), kAt.iGreen, 2) << kAt.x << "," << kAt.y;
    EXPECT_NEAR(static_cast<int>(uiPixel & 0xFF), kAt.iBlue, 2) << kAt.x << "," << kAt.y;
  }
}

TEST_F(PostEffectsTest, DepthOfFieldBuildsItsTargetsAndSetsItsParametersInAnyCase) {
  Start(256, 128, false, 1, "");
  auto* pkEffect = new QdDepthOfField(true);
  m_spEffect.reset(pkEffect);
  ASSERT_TRUE(pkEffect->CreateEffect());
  EXPECT_EQ(pkEffect->GetRenderTargetGroup()->GetBufferCount(), 2u);
  EXPECT_EQ(pkEffect->GetRenderTargetGroup()->GetBuffer(1), pkEffect->GetSceneDepth()->GetBuffer());
  EXPECT_EQ(pkEffect->GetWorkTexture(1)->GetWidth(), 256u);
  EXPECT_EQ(pkEffect->GetMaxCoC(), 30.0f);
  EXPECT_EQ(pkEffect->GetSceneRange(), 1024.0f);
  pkEffect->SetParameter("maxcoc", 12.0f);
  pkEffect->SetParameter("F", 2.0f);
  pkEffect->SetParameter("d", 7.0f);
  pkEffect->SetParameter("Blur", 9.0f);
  EXPECT_EQ(pkEffect->GetMaxCoC(), 12.0f);
  EXPECT_EQ(pkEffect->GetFocalLength(), 2.0f);
  EXPECT_EQ(pkEffect->GetDistance(), 7.0f);
  EXPECT_EQ(pkEffect->GetParameter("MaxCoC"), 0.0f);
  // Twelve taps in half texels of the screen.
  const std::vector<float> kTaps = rendertest::GlobalFloats("filterTaps");
  ASSERT_EQ(kTaps.size(), 48u);
  EXPECT_FLOAT_EQ(kTaps[0], -0.326212f * 0.5f / 256.0f);
  EXPECT_FLOAT_EQ(kTaps[1], -0.40581f * 0.5f / 128.0f);
  EXPECT_EQ(kTaps[2], 0.0f);
  EXPECT_EQ(kTaps[3], 0.0f);
  EXPECT_FLOAT_EQ(kTaps[44], -0.791559f * 0.5f / 256.0f);
  auto* pkFinal = static_cast<NiTexturingProperty*>(pkEffect->GetFinalQuad()->FindProperty(NiProperty::TEXTURING));
  EXPECT_EQ(pkFinal->GetShaderMapAt(2)->GetTexture(), pkEffect->GetWorkTexture(1));
}

TEST(DepthOfFieldKernelTest, TheGaussianHasThirteenNormalisedTapsAndZerosBeyond) {
  NiPoint2 akOffsets[QdDepthOfField::SAMPLE_COUNT];
  float afWeights[QdDepthOfField::SAMPLE_COUNT];
  QdDepthOfField::ComputeGaussian5x5(64, 32, akOffsets, afWeights);
  float fSum = 0.0f;
  for (int i = 0; i < 13; ++i) fSum += afWeights[i];
  EXPECT_NEAR(fSum, 1.0f, 1e-6f);
  // The first tap is (-2, 0); the centre is the seventh.
  EXPECT_FLOAT_EQ(akOffsets[0].x, -2.0f / 64.0f);
  EXPECT_EQ(akOffsets[0].y, 0.0f);
  EXPECT_EQ(akOffsets[6].x, 0.0f);
  EXPECT_EQ(akOffsets[6].y, 0.0f);
  EXPECT_FLOAT_EQ(akOffsets[5].y, -1.0f / 32.0f);
  EXPECT_FLOAT_EQ(afWeights[6] / afWeights[0], std::exp(2.0f));
  for (int i = 13; i < 16; ++i) {
    EXPECT_EQ(afWeights[i], 0.0f);
    EXPECT_EQ(akOffsets[i].x, 0.0f);
  }
}

// Offsets that cannot go up keep the weights back; each failed sample
// global is shown once in a box without caption, not every pass.
TEST_F(PostEffectsTest, DepthOfFieldShowsEachFailedSampleUploadOnce) {
  Start(256, 128, false, 4, "");
  auto* pkEffect = new QdDepthOfField(true);
  m_spEffect.reset(pkEffect);
  ASSERT_TRUE(pkEffect->CreateEffect());
  struct Saved {
    const char* pcName;
    uint32_t uiType;
    uint32_t uiSize;
  };
  std::vector<Saved> kSaved;
  for (const char* pcName : {"gakSampleOffsets_BB", "gakSampleWeights_BB"}) {
    const NiGlobalConstantEntry* pkEntry = NiShaderFactory::FindGlobalValue(NiFixedString(pcName));
    ASSERT_NE(pkEntry, nullptr) << pcName;
    kSaved.push_back({pcName, pkEntry->GetType(), pkEntry->GetDataSize()});
  }
  const std::vector<float> kZeros(64, 0.0f);
  rendertest::MessageBoxes kBoxes;
  NiShaderFactory::UnregisterGlobalValue(NiFixedString("gakSampleOffsets_BB"));
  RenderOneFrame();
  RenderOneFrame();
  EXPECT_EQ(kBoxes.Texts(), std::vector<std::string>{"UpdateSampleConstants [gakSampleOffsets_BB] Failed"});
  EXPECT_EQ(kBoxes.Captions(), std::vector<std::string>{""});
  NiShaderFactory::RegisterGlobalValue(NiFixedString(kSaved[0].pcName), kSaved[0].uiType, kSaved[0].uiSize,
                                       kZeros.data());
  NiShaderFactory::UnregisterGlobalValue(NiFixedString("gakSampleWeights_BB"));
  RenderOneFrame();
  EXPECT_EQ(kBoxes.Texts(), (std::vector<std::string>{"UpdateSampleConstants [gakSampleOffsets_BB] Failed",
                                                      "UpdateSampleConstants [gakSampleWeights_BB] Failed"}));
  NiShaderFactory::RegisterGlobalValue(NiFixedString(kSaved[1].pcName), kSaved[1].uiType, kSaved[1].uiSize,
                                       kZeros.data());
}

TEST_F(PostEffectsTest, DepthOfFieldRunsFivePassesAndUploadsItsConstants) {
  Start(256, 128, false, 4, "");
  auto* pkEffect = new QdDepthOfField(true);
  m_spEffect.reset(pkEffect);
  ASSERT_TRUE(pkEffect->CreateEffect());
  pkEffect->SetParameter("MAXCOC", 8.0f);
  Client().Log().Forget();
  rendertest::MessageBoxes kBoxes;
  RenderOneFrame();
  RenderOneFrame();
  // The single weights are declared by no shader: their uploads fail
  // without a word.
  EXPECT_TRUE(kBoxes.Texts().empty());
  EXPECT_EQ(Client().Log().Draws().size(), 10u);
  EXPECT_EQ(rendertest::GlobalFloats("maxCoC"), (std::vector<float>{8.0f}));
  // The last upload is the vertical bloom: offsets on y over 128 texels.
  const std::vector<float> kOffsets = rendertest::GlobalFloats("gakSampleOffsets_BB");
  ASSERT_EQ(kOffsets.size(), 32u);
  EXPECT_EQ(kOffsets[2], 0.0f);
  EXPECT_FLOAT_EQ(kOffsets[3], 1.0f / 128.0f);
  EXPECT_EQ(kOffsets[31], 0.0f);
  const std::vector<float> kWeights = rendertest::GlobalFloats("gakSampleWeights_BB");
  ASSERT_EQ(kWeights.size(), 16u);
  EXPECT_EQ(kWeights[15], 0.0f);
  // Multisampling is off around the passes and on again after them.
  EXPECT_EQ(Client().Log().Count("SetRenderState", 161), 4u);
  auto* pkBloom = static_cast<NiTexturingProperty*>(pkEffect->GetBloomQuad()->FindProperty(NiProperty::TEXTURING));
  EXPECT_EQ(pkBloom->GetShaderMapAt(0)->GetTexture(), pkEffect->GetWorkTexture(0));
}

// The enlarged-scene anti-aliasing is wanted only over a Direct3D back
// buffer without multisampling of its own.
TEST_F(PostEffectsTest, TheAntiAliasingIsNeededOnlyWithoutMultisampling) {
  EXPECT_FALSE(IsFSAA2Needed()) << "no renderer";
  for (const uint32_t uiSamples : {1u, 4u}) {
    Start(64, 32, false, uiSamples, "");
    EXPECT_EQ(IsFSAA2Needed(), uiSamples == 1) << uiSamples;
    QdScriptState::Instance().Close();
    m_spShaders.reset();
  }
}

TEST_F(PostEffectsTest, WithoutMultisamplingTheAntialiasingStateIsLeftAlone) {
  Start(256, 128, false, 1, "");
  m_spEffect = std::make_unique<QdDepthOfField>(true);
  ASSERT_TRUE(m_spEffect->CreateEffect());
  Client().Log().Forget();
  RenderOneFrame();
  EXPECT_EQ(Client().Log().Count("SetRenderState", 161), 0u);
  EXPECT_EQ(Client().Log().Draws().size(), 5u);
}

// The depth-of-field's shaders as a test draws them: the scene copied down,
// the 13-tap blur of its offsets and weights, each bloom pass reading the
// tap one texel along its axis (offset 1), and the final pass blending the
// sharp scene into the blurred one by the depth target's red times maxCoC
// over 30.
const char kDepthOfFieldText[] = R"(
float2 gakSampleOffsets_BB[16] <string VarType = "Global";>;
float gakSampleWeights_BB[16] <string VarType = "Global";>;
float maxCoC <string VarType = "Global";> = 0.0;
texture Map0 <string NTM = "shader"; int NTMIndex = 0;>;
texture Map1 <string NTM = "shader"; int NTMIndex = 1;>;
texture Map2 <string NTM = "shader"; int NTMIndex = 2;>;
sampler First = sampler_state {
  Texture = <Map0>; MinFilter = Point; MagFilter = Point; AddressU = Clamp; AddressV = Clamp;
};
sampler Second = sampler_state {
  Texture = <Map1>; MinFilter = Point; MagFilter = Point; AddressU = Clamp; AddressV = Clamp;
};
sampler Third = sampler_state {
  Texture = <Map2>; MinFilter = Point; MagFilter = Point; AddressU = Clamp; AddressV = Clamp;
};
float4 CopyPS(QuadVertex In) : COLOR { return tex2D(First, In.UV); }
float4 BlurPS(QuadVertex In) : COLOR {
  float4 Sum = 0;
  for (int i = 0; i < 13; i++) Sum += tex2D(First, In.UV + gakSampleOffsets_BB[i]) * gakSampleWeights_BB[i];
  return Sum;
}
float4 StepPS(QuadVertex In) : COLOR { return tex2D(First, In.UV + gakSampleOffsets_BB[1]); }
float4 FocusPS(QuadVertex In) : COLOR {
  float Blur = saturate(tex2D(Second, In.UV).r * maxCoC / 30);
  return lerp(tex2D(First, In.UV), tex2D(Third, In.UV), Blur);
}
technique downsample4x { pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 CopyPS(); } }
technique GaussBlur { pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 BlurPS(); } }
technique GaussBloom { pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 StepPS(); } }
technique DepthOfField { pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 FocusPS(); } }
)";

class DepthOfFieldPixelTest : public ::testing::Test {
 protected:
  DepthOfFieldPixelTest()
      : m_kShaders(64, 64, true), m_kEffects(std::string(rendertest::kQuadVertexText) + kDepthOfFieldText) {}
  vtest::ClientRenderer& Client() { return m_kShaders.Client(); }
  // Clears the texture to the colour, then the rectangle to the other.
  void Fill(NiRenderedTexture* pkTexture, const NiColorA& kColour, const D3DRECT& kRect, D3DCOLOR uiRect) {
    NiPointer<NiRenderTargetGroup> spGroup =
        NiRenderTargetGroup::Create(pkTexture->GetBuffer(), Client().Renderer(), false, false);
    ASSERT_NE(spGroup, nullptr);
    QdRenderer& kWrapper = Client().Wrapper();
    kWrapper.SetBackgroundColor(kColour);
    ASSERT_TRUE(kWrapper.BeginUsingRenderTargetGroup(spGroup, 7));
    ASSERT_EQ(Client().Renderer()->GetD3DDevice()->Clear(1, &kRect, D3DCLEAR_TARGET, uiRect, 1.0f, 0), D3D_OK);
    kWrapper.EndUsingRenderTargetGroup();
  }

  rendertest::ShaderRenderer m_kShaders;
  rendertest::EffectFolder m_kEffects;
};

TEST_F(DepthOfFieldPixelTest, WhatLiesOutOfFocusIsDrawnFromTheBlurredScene) {
  ASSERT_TRUE(Client().IsReady());
  QdDepthOfField kEffect(true);
  ASSERT_TRUE(kEffect.CreateEffect());
  QdRenderer& kWrapper = Client().Wrapper();
  ASSERT_TRUE(kWrapper.BeginFrame());
  // The scene A (200, 100, 40) left of column 48, B (40, 80, 240) from it;
  // its depth 0 (in focus) left of column 16, 1 from it.
  Fill(kEffect.GetRenderedTexture(), NiColorA(40.0f / 255.0f, 80.0f / 255.0f, 240.0f / 255.0f, 1.0f),
       D3DRECT{0, 0, 48, 64}, 0xFFC86428);
  Fill(kEffect.GetSceneDepth(), NiColorA(1.0f, 0.0f, 0.0f, 1.0f), D3DRECT{0, 0, 16, 64}, 0xFF000000);
  kEffect.RenderFrame(0.02f, &kWrapper, kWrapper.GetDefaultRenderTargetGroup(), nullptr);
  kWrapper.EndFrame();
  kWrapper.DisplayFrame();
  const auto& kBackend = static_cast<const D3D9GLBackend&>(Client().Renderer()->GetD3DDevice()->Backend());
  EXPECT_EQ(kBackend.DrawsDone(), 5u);
  EXPECT_EQ(kBackend.ShaderDrawsSkipped() + kBackend.DrawsRefused(), 0u);
  // The 13 taps weigh e^-(x^2 + y^2) / 2 over their sum 5.43898: the taps
  // one column or more right of a pixel 1.47763 of it (0.27168), two right
  // 0.13534 (0.02488). The blurred scene at column p: A up to 45, at 46 B
  // by 0.02488, at 47 by 0.27168, at 48 by 0.72832, at 49 by 0.97512. The
  // two bloom passes read one texel right and one down: pixel x shows the
  // blur of column x + 1. In focus (column 8) the scene stays sharp.
  struct Expected {
    uint32_t x;
    int iRed, iGreen, iBlue;
  };
  for (const Expected& kAt : {Expected{8, 200, 100, 40}, Expected{20, 200, 100, 40}, Expected{44, 200, 100, 40},
                              Expected{45, 196, 100, 45}, Expected{46, 157, 95, 94}, Expected{47, 83, 85, 186},
                              Expected{48, 44, 80, 235}, Expected{49, 40, 80, 240}, Expected{60, 40, 80, 240}}) {
    for (const uint32_t y : {0u, 30u, 62u}) {
      const uint32_t uiPixel = Client().Pixel(kAt.x, y);
      EXPECT_NEAR(static_cast<int>((uiPixel >> 16) & 0xFF), kAt.iRed, 1) << kAt.x << "," << y;
      EXPECT_NEAR(static_cast<int>((uiPixel >> 8) & 0xFF), kAt.iGreen, 1) << kAt.x << "," << y;
      EXPECT_NEAR(static_cast<int>(uiPixel & 0xFF), kAt.iBlue, 1) << kAt.x << "," << y;
    }
  }
}

}  // namespace
