// Shaders from files drawn by the renderer through the OpenGL backend,
// against pixels worked out by hand: an effect file of two passes (a
// textured, lit pass, then an added tint) and a binary shader file that the
// shader parser made from its text, whose pass runs programs of an HLSL
// file.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/NiD3DShaderFactory.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/render/tests/DrawingRenderer.h"
#include "engine/scene/NiFloatsExtraData.h"
#include "engine/scene/NiSingleShaderMaterial.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/shaderlib/NSBShader.h"
#include "engine/shaderlib/NSFFileCollector.h"
#include "engine/shaderlib/NiBinaryShader.h"
#include "engine/shaderlib/NiD3DXEffectFile.h"
#include "engine/shaderlib/NiD3DXEffectFileCache.h"
#include "engine/shaderlib/NiD3DXEffectLibraryStartup.h"
#include "engine/shaderlib/NiD3DXEffectShader.h"
#include "engine/shaderlib/NiD3DXEffectShaderLib.h"
#include "engine/shaderlib/NiD3DXEffectTechniqueSet.h"
#include "testing/TempDir.h"

namespace {

// Both shaders light the surface by N.L = 0.8 and sample its base map
// through the sampler Base with these functions.
const std::string kDrawnFunctions = R"(
struct LitVertex { float4 Position : POSITION; float2 UV : TEXCOORD0; float Light : TEXCOORD1; };
LitVertex LitVS(float3 Position : POSITION, float3 Normal : NORMAL, float2 UV : TEXCOORD0) {
  LitVertex Out;
  Out.Position = mul(float4(Position, 1), WorldViewProj);
  Out.UV = UV;
  Out.Light = max(0, dot(Normal, float3(0.0, 0.6, 0.8)));
  return Out;
}
float4 LitPS(LitVertex In) : COLOR { return tex2D(Base, In.UV) * In.Light; }
)";

const std::string kDrawnEffect = R"(
float4x4 WorldViewProj : WorldViewProj;
float4 Tint;
texture BaseTexture <string NTM = "base";>;
sampler Base = sampler_state { Texture = <BaseTexture>; MinFilter = Point; MagFilter = Point; };
)" + kDrawnFunctions + R"(
float4 TintPS() : COLOR { return Tint; }
technique TexturedLit {
  pass Base { VertexShader = compile vs_2_0 LitVS(); PixelShader = compile ps_2_0 LitPS(); }
  pass Glow { AlphaBlendEnable = true; SrcBlend = One; DestBlend = One; PixelShader = compile ps_2_0 TintPS(); }
}
)";

const std::string kDrawnPrograms = R"(
float4x4 WorldViewProj;
sampler2D Base : register(s0);
)" + kDrawnFunctions;

const char kDrawnShaderText[] = R"(
NSFShader Lit {
  "A lit, textured surface"
  PackingDef Surface {
    PD_Stream 0 PDP_Position 0 PDT_Float3 PDP_Normal 3 PDT_Float3 PDP_TexCoord0 7 PDT_Float2
  }
  Implementation Only {
    Requirements { VSVersion = v2.0 PSVersion = v2.0 Platform = DX9 }
    PackingDef Surface
    Pass {
      VSProgram lit.hlsl LitVS vs_2_0
      PSProgram lit.hlsl LitPS ps_2_0
      VS_ConstantMap { CM_Defined WorldViewProj 0 0 }
      Stage 0 Base { TSS_Texture = NTM_Base }
      Sampler 0 Base { TSamp_MinFilter = TexF_Point TSamp_MagFilter = TexF_Point }
    }
  }
}
)";

class ShaderFileDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kDrawing.Start(true)) << "no OpenGL context could be made";
    NiD3DXEffectLibraryShutdown();
    NiD3DXEffectLibraryInit();
    NiD3DXEffectFileCache::SetEffectRenderer(m_kDrawing.Renderer());
  }
  void TearDown() override {
    if (m_kDrawing.Renderer()) {
      EXPECT_EQ(m_kDrawing.Backend().ShaderDrawsSkipped() + m_kDrawing.Backend().DrawsRefused(), 0u);
    }
    m_spShape = nullptr;
    m_spEffect = nullptr;
    NiD3DXEffectFileCache::ShutdownEffects();
    NiD3DXEffectLibraryShutdown();
    m_kDrawing.Stop();
  }

  // The triangle with normals and its base map, drawn with the shader; its
  // extra data "Tint" holds 0.1 blue.
  void DrawWith(NiShader* pkShader) { DrawWith(new NiSingleShaderMaterial("Drawn", pkShader, true)); }
  void DrawWith(NiMaterial* pkMaterial, uint32_t uiImplementation = 0) {
    m_spShape = rendertest::DrawnTriangle(true, false);
    const float afTint[4] = {0.0f, 0.0f, 0.1f, 0.0f};
    m_spShape->AddExtraData("Tint", new NiFloatsExtraData(4, afTint));
    auto* pkTexturing = new NiTexturingProperty;
    pkTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX, rendertest::DrawnBaseMap());
    m_spShape->AttachProperty(pkTexturing);
    m_spShape->UpdateProperties();
    m_spShape->SetActiveMaterial(pkMaterial, uiImplementation);
    m_kDrawing.DrawFrame(m_spShape);
  }
  // The material registered under the shader's name, as the program makes
  // one for a shader it retrieved.
  static NiMaterial* MaterialOf(const char* pcShader) {
    NiShader* pkShader = NiShaderFactory::GetInstance()->RetrieveShader(
        NiFixedString(pcShader), NiShaderFactory::DEFAULT_IMPLEMENTATION, true);
    return NiSingleShaderMaterial::Create(pkShader, false);
  }
  // The effect's texels times 0.8 plus the tint, as both passes draw them.
  void ExpectLitAndTinted() const {
    EXPECT_EQ(m_kDrawing.Backend().DrawsDone(), 2u);
    m_kDrawing.ExpectColour(18, 13, 204, 204, 230);
    m_kDrawing.ExpectColour(26, 13, 204, 0, 26);
    m_kDrawing.ExpectColour(18, 5, 0, 204, 26);
  }

  rendertest::DrawingRenderer m_kDrawing;
  NiPointer<NiTriShape> m_spShape;
  NiD3DXEffectFilePtr m_spEffect;
};

TEST_F(ShaderFileDrawTest, AnEffectOfTwoPassesLightsTexturesAndTints) {
  m_spEffect = NiD3DXEffectFileCache::GetInstance()->CreateEffectFromMemory("drawn.fx", kDrawnEffect);
  ASSERT_NE(m_spEffect, nullptr);
  NiD3DXEffectTechniqueSet* pkSet = m_spEffect->GetTechniqueSet("TexturedLit");
  ASSERT_NE(pkSet, nullptr);
  NiPointer<NiD3DXEffectShader> spShader = pkSet->GetD3DShader(m_kDrawing.Renderer(), 0);
  ASSERT_NE(spShader, nullptr);
  ASSERT_TRUE(spShader->Initialize());
  DrawWith(spShader);
  // The texel of (u, v) = (w1, w2) times 0.8, plus the geometry's tint.
  ExpectLitAndTinted();
  m_kDrawing.ExpectColour(11, 8, 0, 0, 255);
}

// The second pass blends its tint on, and the effect saves no state: the
// blend stays on after its last pass. A technique that takes the engine's
// render state has the geometry's properties (blending off) set before its
// first pass, so the next frame draws over the clear again, blending
// nothing.
TEST_F(ShaderFileDrawTest, AnEffectOfTwoPassesDrawsTheSameOnTheNextFrame) {
  std::string kWithRenderState = kDrawnEffect;
  const std::string kTechnique = "technique TexturedLit {";
  kWithRenderState.replace(kWithRenderState.find(kTechnique), kTechnique.size(),
                           "technique TexturedLit <bool UsesNiRenderState = true;> {");
  m_spEffect = NiD3DXEffectFileCache::GetInstance()->CreateEffectFromMemory("stated.fx", kWithRenderState);
  ASSERT_NE(m_spEffect, nullptr);
  NiPointer<NiD3DXEffectShader> spShader = m_spEffect->GetTechniqueSet("TexturedLit")->GetD3DShader(
      m_kDrawing.Renderer(), 0);
  ASSERT_NE(spShader, nullptr);
  ASSERT_TRUE(spShader->Initialize());
  DrawWith(spShader);
  ExpectLitAndTinted();
  EXPECT_EQ(m_kDrawing.Renderer()->GetRenderState()->GetRenderState(D3DRS_ALPHABLENDENABLE), 1u);
  m_kDrawing.DrawFrame(m_spShape);
  EXPECT_EQ(m_kDrawing.Backend().DrawsDone(), 4u);
  m_kDrawing.ExpectColour(18, 13, 204, 204, 230);
  m_kDrawing.ExpectColour(26, 13, 204, 0, 26);
  m_kDrawing.ExpectColour(18, 5, 0, 204, 26);
  m_kDrawing.ExpectColour(11, 8, 0, 0, 255);
}

TEST_F(ShaderFileDrawTest, ABinaryShaderFileMadeByTheParserDrawsWithItsPrograms) {
  vtest::TempDir kFolder;
  vtest::WriteFile(kFolder / "lit.nsf", kDrawnShaderText);
  vtest::WriteFile(kFolder / "lit.hlsl", kDrawnPrograms);
  ASSERT_EQ(RunShaderParser(kFolder.Path().c_str(), false), 1u);
  NiD3DShaderProgramFactory::GetInstance()->AddProgramDirectory(kFolder.Path().c_str());
  NSBShaderPtr spDescription = new NSBShader;
  ASSERT_TRUE(spDescription->Load((kFolder / "Lit.NSB").c_str()));
  NiPointer<NiBinaryShader> spShader = spDescription->GetD3DShader(m_kDrawing.Renderer(), 0);
  ASSERT_NE(spShader, nullptr);
  ASSERT_TRUE(spShader->Initialize());
  DrawWith(spShader);
  NiD3DShaderProgramFactory::GetInstance()->RemoveProgramDirectory(kFolder.Path().c_str());
  EXPECT_EQ(m_kDrawing.Backend().DrawsDone(), 1u);
  // The texel of (u, v) = (w1, w2) times 0.8.
  m_kDrawing.ExpectColour(18, 13, 204, 204, 204);
  m_kDrawing.ExpectColour(26, 13, 204, 0, 0);
  m_kDrawing.ExpectColour(18, 5, 0, 204, 0);
}

// A program that makes its renderer again keeps its shader library and the
// material named after the effect's shader: the new renderer draws with
// shaders of its own, and those of the old one stay with whoever holds them.
TEST_F(ShaderFileDrawTest, ASecondRendererDrawsTheNamedEffectMaterialWithShadersOfItsOwn) {
  vtest::TempDir kFolder;
  vtest::WriteFile(kFolder / "drawn.fx", kDrawnEffect);
  const std::string kPath = kFolder.Path() + "/";
  const char* apcFolders[] = {kPath.c_str()};
  NiShaderLibrary* pkLibrary = nullptr;
  ASSERT_TRUE(NiD3DXEffectShaderLib::LoadShaderLibrary(m_kDrawing.Renderer(), 1, apcFolders, false, &pkLibrary));
  NiD3DShaderFactory::GetD3DShaderFactory()->InsertLibrary(pkLibrary);
  NiPointer<NiMaterial> spMaterial = MaterialOf("TexturedLit");
  DrawWith(spMaterial, NiShaderFactory::DEFAULT_IMPLEMENTATION);
  ExpectLitAndTinted();
  NiPointer<NiD3DXEffectShader> spFirst = NiDynamicCast<NiD3DXEffectShader>(m_spShape->GetCachedActiveShader());
  ASSERT_NE(spFirst, nullptr);
  m_spShape = nullptr;

  ASSERT_TRUE(m_kDrawing.Restart());
  EXPECT_EQ(spFirst->GetD3DRenderer(), nullptr);
  ASSERT_EQ(MaterialOf("TexturedLit"), spMaterial);
  DrawWith(spMaterial, NiShaderFactory::DEFAULT_IMPLEMENTATION);
  ExpectLitAndTinted();
  auto* pkSecond = NiDynamicCast<NiD3DXEffectShader>(m_spShape->GetCachedActiveShader());
  ASSERT_NE(pkSecond, nullptr);
  EXPECT_NE(pkSecond, spFirst);
  EXPECT_EQ(pkSecond->GetD3DRenderer(), m_kDrawing.Renderer());
  // The first shader, kept loaded by a material of its own, draws for the
  // next renderer that takes it up.
  m_spShape = nullptr;
  ASSERT_TRUE(m_kDrawing.Restart());
  DrawWith(new NiSingleShaderMaterial("Kept", spFirst, true), NiShaderFactory::DEFAULT_IMPLEMENTATION);
  EXPECT_EQ(m_spShape->GetCachedActiveShader(), spFirst);
  ExpectLitAndTinted();
  EXPECT_EQ(spFirst->GetD3DRenderer(), m_kDrawing.Renderer());
  m_spShape = nullptr;
  NiD3DShaderFactory::GetD3DShaderFactory()->RemoveAllLibraries();
}

}  // namespace
