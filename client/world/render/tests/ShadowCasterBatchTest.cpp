// The shadow texture's casters: every skinned caster goes into one batch,
// and the batch draws all of them with the caster shader, whatever their
// own materials are; the first caster gets its own material back. The
// picture: both casters in the shadow colour on the white clear.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "client/world/render/QdRenderer.h"
#include "client/world/render/ShaderQuad.h"
#include "client/world/render/ShadowGeometry.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/scene/NiTriShapeData.h"
#include "platform/d3d9/D3D9DeviceState.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9gl/D3D9GLBackend.h"

namespace {

// Notes the pixel shader of every draw.
class ShaderNotingBackend : public D3D9RecordingBackend {
 public:
  explicit ShaderNotingBackend(std::vector<const void*>& kShaders) : m_kShaders(kShaders) {}
  void OnDraw(const D3D9DrawCall& kDraw) override {
    m_kShaders.push_back(kDraw.pkState ? kDraw.pkState->pkPixelShader : nullptr);
    D3D9RecordingBackend::OnDraw(kDraw);
  }

 private:
  std::vector<const void*>& m_kShaders;
};

// The caster shader draws the shadow colour, a caster's own shader red;
// the blur, as a test draws it, copies its base texture texel by texel.
const char kCasterEffects[] = R"(
float4 g_afShadowColor <string VarType = "Global";>;
float4x4 CasterWVP : WORLDVIEWPROJECTION;
float4 CasterVS(float3 Position : POSITION) : POSITION { return mul(float4(Position, 1), CasterWVP); }
float4 ShadowPS() : COLOR { return g_afShadowColor; }
float4 OwnPS() : COLOR { return float4(1, 0, 0, 1); }
texture Base <string NTM = "base";>;
sampler Picture = sampler_state {
  Texture = <Base>; MinFilter = Point; MagFilter = Point; AddressU = Clamp; AddressV = Clamp;
};
float4 CopyPS(QuadVertex In) : COLOR { return tex2D(Picture, In.UV); }
technique ShadowSkinned {
  pass { VertexShader = compile vs_2_0 CasterVS(); PixelShader = compile ps_2_0 ShadowPS(); }
}
technique CasterOwn {
  pass { VertexShader = compile vs_2_0 CasterVS(); PixelShader = compile ps_2_0 OwnPS(); }
}
technique ShadowGaussBlur {
  pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 CopyPS(); }
}
)";

// The square from (x0, y0) to (x1, y1) at z = 0, its two triangles facing
// a camera that looks down -z (counter-clockwise as it sees them), skinned
// whole to one bone at the origin (put under the root) in one partition,
// with the given material active.
NiPointer<NiTriShape> SkinnedCaster(NiNode* pkRoot, float x0, float y0, float x1, float y1, NiMaterial* pkMaterial) {
  auto* pkPositions =
      new NiPoint3[4]{NiPoint3(x0, y1, 0), NiPoint3(x1, y1, 0), NiPoint3(x0, y0, 0), NiPoint3(x1, y0, 0)};
  auto* pkData =
      new NiTriShapeData(4, pkPositions, nullptr, nullptr, nullptr, 0, 0, 2, new uint16_t[6]{0, 2, 1, 1, 2, 3});
  NiPointer<NiTriShape> spShape = new NiTriShape(pkData);
  auto* pkRecords = new NiSkinData::BoneRecord[1];
  pkRecords[0].m_kSkinToBone.MakeIdentity();
  pkRecords[0].m_usVerts = 4;
  pkRecords[0].m_pkBoneVertData = new NiSkinData::VertexWeight[4]{{0, 1.0f}, {1, 1.0f}, {2, 1.0f}, {3, 1.0f}};
  NiTransform kIdentity;
  kIdentity.MakeIdentity();
  auto* pkSkinData = new NiSkinData(1, pkRecords, kIdentity, pkPositions);
  NiPointer<NiSkinPartition> spPartitions = new NiSkinPartition;
  spPartitions->BuildPartitions(*pkData, *pkSkinData, 1, 1, false);
  auto* pkBone = new NiNode;
  pkRoot->AttachChild(pkBone);
  pkBone->Update(0.0f);
  NiAVObject* apkBones[1] = {pkBone};
  auto* pkSkin = new NiSkinInstance(pkSkinData, pkRoot, apkBones);
  pkSkin->SetSkinPartition(spPartitions);
  spShape->SetSkinInstance(pkSkin);
  spShape->SetActiveMaterial(pkMaterial);
  spShape->UpdateProperties();
  spShape->Update(0.0f);
  return spShape;
}

// Two skinned squares of one material under one root, the shadow's caster:
// the upper left one and the lower right one.
struct TwoCasters {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiTriShape> aspShapes[2];
};

TwoCasters CastTwo(ShadowGeometry& kShadow, NiMaterial* pkMaterial) {
  TwoCasters kCasters;
  kCasters.aspShapes[0] = SkinnedCaster(kCasters.spRoot, -6, 2, -2, 6, pkMaterial);
  kCasters.aspShapes[1] = SkinnedCaster(kCasters.spRoot, 2, -6, 6, -2, pkMaterial);
  for (NiTriShape* pkCaster : kCasters.aspShapes) kCasters.spRoot->AttachChild(pkCaster);
  kCasters.spRoot->Update(0.0f);
  kShadow.SetCaster(kCasters.spRoot);
  return kCasters;
}

// The shadow's global constants, there before the effects are read.
struct ShadowGlobals {
  ShadowGlobals() {
    const float afUnset[52] = {};
    NiShaderFactory::RegisterGlobalValue(NiFixedString("g_akGaussSampleOffsets"), 5, 26 * sizeof(float), afUnset);
    NiShaderFactory::RegisterGlobalValue(NiFixedString("g_akGaussSampleWeights"), 7, 52 * sizeof(float), afUnset);
    NiShaderFactory::RegisterGlobalValue(NiFixedString("g_afShadowColor"), 7, 4 * sizeof(float), afUnset);
  }
  ~ShadowGlobals() {
    for (const char* pcName : {"g_akGaussSampleOffsets", "g_akGaussSampleWeights", "g_afShadowColor"})
      NiShaderFactory::UnregisterGlobalValue(NiFixedString(pcName));
  }
  ShadowGlobals(const ShadowGlobals&) = delete;
  ShadowGlobals& operator=(const ShadowGlobals&) = delete;
};

class ShadowCasterBatchTest : public ::testing::Test {
 protected:
  ShadowCasterBatchTest()
      : m_kShaders(64, 64, false, 1, [this] { return std::make_unique<ShaderNotingBackend>(m_kDrawShaders); }),
        m_kEffects(std::string(rendertest::kQuadVertexText) + kCasterEffects) {}
  NiDX9Renderer* Renderer() { return m_kShaders.Client().Renderer(); }

  std::vector<const void*> m_kDrawShaders;
  rendertest::ShaderRenderer m_kShaders;
  ShadowGlobals m_kGlobals;
  rendertest::EffectFolder m_kEffects;
};

TEST_F(ShadowCasterBatchTest, EveryCasterIsDrawnInOneBatchWithTheCasterShader) {
  std::unique_ptr<ShadowGeometry> pkShadow(ShadowGeometry::Create(4, 1));
  ASSERT_NE(pkShadow, nullptr);
  NiPointer<NiMaterial> spOwn = CreateShaderMaterial("CasterOwn");
  NiPointer<NiMaterial> spCasterShader = CreateShaderMaterial("ShadowSkinned");
  ASSERT_NE(spOwn, nullptr);
  ASSERT_NE(spCasterShader, nullptr);
  const TwoCasters kCasters = CastTwo(*pkShadow, spOwn);
  NiTriShape* const aspCasters[2] = {kCasters.aspShapes[0], kCasters.aspShapes[1]};

  // What each shader draws with on its own.
  const auto fnDrawnWith = [this](NiTriShape* pkShape) {
    m_kDrawShaders.clear();
    EXPECT_TRUE(Renderer()->BeginFrame());
    EXPECT_TRUE(Renderer()->BeginUsingDefaultRenderTargetGroup(NiDX9Renderer::CLEAR_BACKBUFFER));
    pkShape->RenderImmediate(Renderer());
    Renderer()->EndUsingRenderTargetGroup();
    Renderer()->EndFrame();
    Renderer()->DisplayFrame();
    EXPECT_EQ(m_kDrawShaders.size(), 1u);
    return m_kDrawShaders.empty() ? nullptr : m_kDrawShaders.front();
  };
  const void* pvOwn = fnDrawnWith(aspCasters[1]);
  NiPointer<NiNode> spProbeRoot = new NiNode;
  NiPointer<NiTriShape> spProbe = SkinnedCaster(spProbeRoot, -6, 2, -2, 6, spCasterShader);
  const void* pvCaster = fnDrawnWith(spProbe);
  ASSERT_NE(pvOwn, nullptr);
  ASSERT_NE(pvCaster, nullptr);
  ASSERT_NE(pvOwn, pvCaster);

  m_kDrawShaders.clear();
  ASSERT_TRUE(Renderer()->BeginFrame());
  pkShadow->Click(0.0f, true, true);
  Renderer()->EndFrame();
  Renderer()->DisplayFrame();
  // Both casters first, with the caster shader (the second keeps its own
  // material but is drawn by the batch's shader); the blur passes follow.
  ASSERT_GE(m_kDrawShaders.size(), 2u);
  EXPECT_EQ(m_kDrawShaders[0], pvCaster);
  EXPECT_EQ(m_kDrawShaders[1], pvCaster);
  EXPECT_EQ(Renderer()->GetRendererLock().GetOwnerThread(), 0u);
  for (NiTriShape* pkCaster : aspCasters)
    EXPECT_EQ(pkCaster->GetMaterialSlot(static_cast<uint32_t>(pkCaster->GetActiveMaterialIndex())).GetMaterial(),
              spOwn)
        << "each caster keeps, or gets back, its own material";
}

class ShadowTexturePixelTest : public ::testing::Test {
 protected:
  ShadowTexturePixelTest()
      : m_kShaders(16, 16, true), m_kEffects(std::string(rendertest::kQuadVertexText) + kCasterEffects) {}
  vtest::ClientRenderer& Client() { return m_kShaders.Client(); }

  rendertest::ShaderRenderer m_kShaders;
  ShadowGlobals m_kGlobals;
  rendertest::EffectFolder m_kEffects;
};

TEST_F(ShadowTexturePixelTest, BothSkinnedCastersAreDrawnInTheShadowColourOnWhite) {
  ASSERT_TRUE(Client().IsReady());
  std::unique_ptr<ShadowGeometry> pkShadow(ShadowGeometry::Create(4, 1));
  ASSERT_NE(pkShadow, nullptr);
  NiPointer<NiMaterial> spOwn = CreateShaderMaterial("CasterOwn");
  ASSERT_NE(spOwn, nullptr);
  const TwoCasters kCasters = CastTwo(*pkShadow, spOwn);
  // The shown texture over the whole back buffer, texel for pixel.
  NiPointer<NiScreenElements> spShow = CreateScreenQuad();
  auto* pkTexturing = new NiTexturingProperty;
  pkTexturing->SetApplyMode(NiTexturingProperty::APPLY_REPLACE);
  pkTexturing->SetBaseTexture(pkShadow->GetTexture());
  spShow->AttachProperty(pkTexturing);
  spShow->SetActiveMaterial(CreateShaderMaterial("ShadowGaussBlur"));
  spShow->UpdateProperties();
  spShow->Update(0.0f);

  QdRenderer& kWrapper = Client().Wrapper();
  ASSERT_TRUE(kWrapper.BeginFrame());
  pkShadow->Click(0.0f, true, true);
  ASSERT_TRUE(kWrapper.BeginUsingDefaultRenderTargetGroup(7));
  kWrapper.SetScreenSpaceCameraData(nullptr);
  spShow->RenderImmediate(Client().Renderer());
  kWrapper.EndUsingRenderTargetGroup();
  kWrapper.EndFrame();
  kWrapper.DisplayFrame();
  const auto& kBackend = static_cast<const D3D9GLBackend&>(Client().Renderer()->GetD3DDevice()->Backend());
  EXPECT_EQ(kBackend.ShaderDrawsSkipped() + kBackend.DrawsRefused(), 0u);

  // The squares' bounds (radius 2 sqrt 2 around (-4, 4) and (4, -4)) make
  // the caster's the sphere of radius r = 6 sqrt 2 = 8.4853 around the
  // origin: the shadow camera sees x and y from -r to r across the 16
  // texels, x to the right and y up, a texel w = 2r / 16 = 1.0607 wide.
  // Texel (i, j) samples the point (-r + i w, r - j w) (Direct3D's pixel
  // centres lie on whole viewport coordinates). The first square (x -6 to
  // -2, y 2 to 6) holds i w from 2.485 to 6.485: i and j 3 to 6; the second
  // (x 2 to 6, y -6 to -2) holds 10.485 to 14.485: i and j 10 to 13. Both
  // are in the shadow colour (0.1, 0.1, 0.1), 25.5 of 255, none in the
  // casters' own red; the rest is the white clear. The blur passes, as the
  // test draws them, copy texel by texel.
  EXPECT_FLOAT_EQ(pkShadow->GetTextureScale(), 0.5f / (6.0f * std::sqrt(2.0f)));
  const auto fnInSquare = [](uint32_t i, uint32_t j) {
    return (i >= 3 && i <= 6 && j >= 3 && j <= 6) || (i >= 10 && i <= 13 && j >= 10 && j <= 13);
  };
  for (uint32_t j = 0; j < 16; ++j) {
    for (uint32_t i = 0; i < 16; ++i) {
      const uint32_t uiPixel = Client().Pixel(i, j);
      const double dExpected = fnInSquare(i, j) ? 25.5 : 255.0;
      for (const int iShift : {16, 8, 0})
        EXPECT_NEAR(static_cast<double>((uiPixel >> iShift) & 0xFF), dExpected, 1.0) << i << "," << j;
    }
  }
}

}  // namespace
