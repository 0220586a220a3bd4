// The high-dynamic-range effect: its targets for a 1024 x 768 screen, the
// sample offsets of its passes, the adaptation measured by the difference of
// the frame times, and the passes that read the adapted luminance keeping
// the target they were built with.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "client/world/render/BloomKernel.h"
#include "client/world/render/HDRScene.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/ShaderQuad.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint2.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9gl/D3D9GLBackend.h"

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

TEST_F(HDRSceneFrameTest, TheElapsedTimeIsMeasuredFromTheLastFrameTimeAndTheReadersKeepTheirTarget) {
  HDRScene kHdr;
  ASSERT_TRUE(kHdr.CreateEffect());
  // The first frame seeds the adapted luminance and measures no time.
  Frame(kHdr, 0.05f);
  EXPECT_EQ(rendertest::GlobalFloats("gfElapsedTime"), std::vector<float>{-1.0f});
  NiRenderedTexture* pkFirst = kHdr.GetAdaptedCurrent().m_spTexture;
  EXPECT_EQ(ShaderMapTexture(kHdr.GetBrightPass(), 0), pkFirst);
  EXPECT_EQ(ShaderMapTexture(kHdr.GetFinal(), 1), pkFirst);
  EXPECT_EQ(ShaderMapTexture(kHdr.GetFinal(), 0), kHdr.GetBloom(0).m_spTexture);

  // The second frame measures from 0, the third from the second's time.
  Frame(kHdr, 0.05f);
  EXPECT_EQ(rendertest::GlobalFloats("gfElapsedTime"), std::vector<float>{0.05f});
  NiRenderedTexture* pkSecond = kHdr.GetAdaptedCurrent().m_spTexture;
  EXPECT_NE(pkSecond, pkFirst);
  EXPECT_EQ(ShaderMapTexture(kHdr.GetBrightPass(), 0), pkFirst);
  EXPECT_EQ(ShaderMapTexture(kHdr.GetFinal(), 1), pkFirst);
  Frame(kHdr, 0.02f);
  EXPECT_EQ(rendertest::GlobalFloats("gfElapsedTime"), std::vector<float>{0.02f - 0.05f});
  EXPECT_EQ(ShaderMapTexture(kHdr.GetBrightPass(), 0), pkFirst);
  EXPECT_EQ(ShaderMapTexture(kHdr.GetFinal(), 1), pkFirst);

  // The bloom's last pass offsets run down the 130-texel side of its source.
  const std::vector<float> kOffsets = rendertest::GlobalFloats("gakSampleOffsets");
  ASSERT_GE(kOffsets.size(), 4u);
  EXPECT_FLOAT_EQ(kOffsets[0], 0.0f);
  EXPECT_FLOAT_EQ(kOffsets[3], 1.0f / static_cast<float>(kHdr.GetBloom(1).m_spTarget->GetHeight(0)));
}


// Passes under the effect's shader names that do what their names say, in
// forms simple enough to follow by hand: luminance is (r + 2g + b) / 4, its
// average is the exponent of the mean logarithm, the adapted value moves
// half-way in 0.05 s, the exposure is 0.5 over the adapted luminance, the
// bright pass keeps what is above 0.5, each bloom pass takes its first tap
// only, and the final pass maps x to x / (1 + x) and adds the bloom.
const char kHdrPassText[] = R"(
float2 gakSampleOffsets[16] <string VarType = "Global";>;
float4 gakSampleWeights[16] <string VarType = "Global";>;
float gfElapsedTime <string VarType = "Global";> = 0.0;
texture Base <string NTM = "base";>;
texture Map0 <string NTM = "shader"; int NTMIndex = 0;>;
texture Map1 <string NTM = "shader"; int NTMIndex = 1;>;
sampler Source = sampler_state {
  Texture = <Base>; MinFilter = Point; MagFilter = Point; AddressU = Clamp; AddressV = Clamp;
};
sampler First = sampler_state {
  Texture = <Map0>; MinFilter = Point; MagFilter = Point; AddressU = Clamp; AddressV = Clamp;
};
sampler Second = sampler_state {
  Texture = <Map1>; MinFilter = Point; MagFilter = Point; AddressU = Clamp; AddressV = Clamp;
};
float4 DimScenePS(QuadVertex In) : COLOR { return float4(2.0, 1.0, 0.5, 1.0); }
float4 BrightScenePS(QuadVertex In) : COLOR { return float4(4.0, 2.0, 1.0, 1.0); }
float4 Mean(QuadVertex In, int iTaps) {
  float4 Sum = 0;
  for (int i = 0; i < iTaps; i++) Sum += tex2D(Source, In.UV + gakSampleOffsets[i]);
  return Sum / iTaps;
}
float4 DownScale4x4PS(QuadVertex In) : COLOR { return Mean(In, 16); }
float4 DownScale2x2PS(QuadVertex In) : COLOR { return Mean(In, 4); }
float4 SampleAvgLumPS(QuadVertex In) : COLOR {
  float Sum = 0;
  for (int i = 0; i < 9; i++)
    Sum += log(dot(tex2D(Source, In.UV + gakSampleOffsets[i]).rgb, float3(0.25, 0.5, 0.25)));
  return float4(Sum / 9, 0, 0, 1);
}
float4 ResampleAvgLumPS(QuadVertex In) : COLOR { return float4(Mean(In, 16).r, 0, 0, 1); }
float4 ResampleAvgLumExpPS(QuadVertex In) : COLOR { return float4(exp(Mean(In, 16).r), 0, 0, 1); }
float4 PassThroughPS(QuadVertex In) : COLOR { return tex2D(Source, In.UV); }
float4 AdaptPS(QuadVertex In) : COLOR {
  float Previous = tex2D(Source, float2(0.5, 0.5)).r;
  float Measured = tex2D(First, float2(0.5, 0.5)).r;
  return float4(lerp(Previous, Measured, saturate(gfElapsedTime * 10)), 0, 0, 1);
}
float4 BrightPassPS(QuadVertex In) : COLOR {
  float3 Exposed = tex2D(Source, In.UV).rgb * (0.5 / tex2D(First, float2(0.5, 0.5)).r);
  return float4(max(Exposed - 0.5, 0), 1);
}
float4 GaussBlur5x5PS(QuadVertex In) : COLOR {
  float3 Sum = 0;
  for (int i = 0; i < 13; i++) Sum += tex2D(Source, In.UV + gakSampleOffsets[i]).rgb * gakSampleWeights[i].r;
  return float4(Sum, 1);
}
float4 BloomPS(QuadVertex In) : COLOR {
  return float4(tex2D(Source, In.UV + gakSampleOffsets[0]).rgb * gakSampleWeights[0].r, 1);
}
float4 FinalPS(QuadVertex In) : COLOR {
  float3 Exposed = tex2D(Source, In.UV).rgb * (0.5 / tex2D(Second, float2(0.5, 0.5)).r);
  return float4(Exposed / (1 + Exposed) + tex2D(First, In.UV).rgb, 1);
}
technique HDRTest_DimScene {
  pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 DimScenePS(); }
}
technique HDRTest_BrightScene {
  pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 BrightScenePS(); }
}
technique HDRScene_DownScale4x4 {
  pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 DownScale4x4PS(); }
}
technique HDRScene_DownScale2x2 {
  pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 DownScale2x2PS(); }
}
technique HDRScene_SampleAvgLum {
  pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 SampleAvgLumPS(); }
}
technique HDRScene_ResampleAvgLum {
  pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 ResampleAvgLumPS(); }
}
technique HDRScene_ResampleAvgLumExp {
  pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 ResampleAvgLumExpPS(); }
}
technique MRT_PassThrough {
  pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 PassThroughPS(); }
}
technique HDRScene_CalculateAdaptedLum {
  pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 AdaptPS(); }
}
technique HDRScene_BrightPassFilter {
  pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 BrightPassPS(); }
}
technique HDRScene_GaussBlur5x5 {
  pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 GaussBlur5x5PS(); }
}
technique HDRScene_Bloom {
  pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 BloomPS(); }
}
technique HDRScene_FinalScenePass {
  pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 FinalPS(); }
}
)";

class HDRScenePixelTest : public ::testing::Test {
 protected:
  HDRScenePixelTest()
      : m_kShaders(64, 64, true), m_kEffects(std::string(rendertest::kQuadVertexText) + kHdrPassText) {}
  vtest::ClientRenderer& Client() { return m_kShaders.Client(); }
  // The scene drawn by the named shader into the effect's target, then the
  // effect into the frame.
  void Frame(HDRScene& kHdr, const char* pcScene, float fFrameTime) {
    QdRenderer& kWrapper = Client().Wrapper();
    ASSERT_TRUE(kWrapper.BeginFrame());
    NiPointer<NiScreenElements> spScene = CreateShaderQuad(pcScene, nullptr, nullptr);
    ASSERT_TRUE(kWrapper.BeginUsingRenderTargetGroup(kHdr.GetRenderTargetGroup(), 7));
    kWrapper.SetScreenSpaceCameraData(nullptr);
    spScene->RenderImmediate(Client().Renderer());
    kWrapper.EndUsingRenderTargetGroup();
    kHdr.RenderFrame(fFrameTime, &kWrapper, kWrapper.GetDefaultRenderTargetGroup(), nullptr);
    kWrapper.EndUsingRenderTargetGroup();
    kWrapper.EndFrame();
    kWrapper.DisplayFrame();
  }
  void ExpectMiddle(int iRed, int iGreen, int iBlue) {
    const uint32_t uiPixel = Client().Pixel(32, 32);
    EXPECT_NEAR(static_cast<int>((uiPixel >> 16) & 0xFF), iRed, 1);
    EXPECT_NEAR(static_cast<int>((uiPixel >> 8) & 0xFF), iGreen, 1);
    EXPECT_NEAR(static_cast<int>(uiPixel & 0xFF), iBlue, 1);
  }

  rendertest::ShaderRenderer m_kShaders;
  rendertest::EffectFolder m_kEffects;
};

TEST_F(HDRScenePixelTest, ASceneBrighterThanWhiteIsExposedByItsAdaptedLuminanceAndBlooms) {
  ASSERT_TRUE(Client().IsReady());
  HDRScene kHdr;
  ASSERT_TRUE(kHdr.CreateEffect());
  const auto& kBackend = static_cast<const D3D9GLBackend&>(Client().Renderer()->GetD3DDevice()->Backend());
  // Scene (2, 1, 0.5): luminance 1.125, which the first frame takes as
  // adapted. Exposed (0.8889, 0.4444, 0.2222), mapped (0.4706, 0.3077,
  // 0.1818). The bright pass keeps red 0.3889, in its byte target 99/255;
  // the 5x5 blur keeps it (its weights add up to 1), each bloom pass
  // weighs it by 2 x 0.1329808 (a Gaussian of deviation 3 at 0, doubled):
  // 0.0275 more red. x 255: (127.0, 78.5, 46.4).
  Frame(kHdr, "HDRTest_DimScene", 0.05f);
  EXPECT_EQ(kBackend.DrawsDone(), 15u) << "the scene and fourteen passes";
  EXPECT_EQ(kBackend.ShaderDrawsSkipped() + kBackend.DrawsRefused(), 0u);
  ExpectMiddle(127, 78, 46);
  // Scene (4, 2, 1): luminance 2.25; after 0.05 s the adapted value of the
  // other target is half-way, 1.6875, but the bright and final passes read
  // the target they were built with, still seeded with 1.125. Exposed
  // (1.7778, 0.8889, 0.4444), mapped (0.64, 0.4706, 0.3077); bright
  // (1.2778, 0.3889) in bytes 255 and 99, bloomed x 0.0707355: (0.0707,
  // 0.0275). x 255: (181.2, 127.0, 78.5).
  Frame(kHdr, "HDRTest_BrightScene", 0.05f);
  EXPECT_EQ(kBackend.DrawsDone(), 15u + 14u) << "the adaptation replaces the two seeds";
  ExpectMiddle(181, 127, 78);
}

}  // namespace
