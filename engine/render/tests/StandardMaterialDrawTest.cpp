// The standard material's generated programs drawn through the OpenGL
// backend, against pixels worked out by hand: base map, lights per vertex
// and per pixel, fog, a texture transform. Where the fixed-function path
// draws the same, the case runs with both (the parameter: the shader
// system started).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/material/NiStandardMaterial.h"
#include "engine/render/tests/DrawingRenderer.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/scene/NiTextureTransform.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/system/NiMatrix3.h"

namespace {

class StandardMaterialDrawTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { ASSERT_TRUE(m_kDrawing.Start(GetParam())) << "no OpenGL context could be made"; }
  void TearDown() override {
    if (m_kDrawing.Renderer()) {
      EXPECT_EQ(m_kDrawing.Backend().ShaderDrawsSkipped() + m_kDrawing.Backend().DrawsRefused(), 0u);
    }
    m_spRoot = nullptr;
    m_spShape = nullptr;
    m_kDrawing.Stop();
  }

  // The triangle with normals (and colours when asked for) and its base
  // map under a root node; lit by a white diffuse material (nothing
  // ambient, emissive or specular).
  void MakeLitTriangle(NiTexturingProperty::ApplyMode eApply, bool bColours = false) {
    m_spShape = rendertest::DrawnTriangle(true, bColours);
    auto* pkTexturing = new NiTexturingProperty;
    m_pkBaseMap = rendertest::DrawnBaseMap();
    pkTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX, m_pkBaseMap);
    pkTexturing->SetApplyMode(eApply);
    m_spShape->AttachProperty(pkTexturing);
    auto* pkMaterial = new NiMaterialProperty;
    pkMaterial->SetAmbientColor(NiColor(0, 0, 0));
    pkMaterial->SetDiffuseColor(NiColor(1, 1, 1));
    pkMaterial->SetSpecularColor(NiColor(0, 0, 0));
    pkMaterial->SetEmittance(NiColor(0, 0, 0));
    m_spShape->AttachProperty(pkMaterial);
    m_spRoot = new NiNode;
    m_spRoot->AttachChild(m_spShape);
  }
  void AddLight(NiLight* pkLight) {
    m_spRoot->AttachChild(pkLight);
    m_spRoot->AttachEffect(pkLight);
  }
  void Draw() {
    m_spRoot->Update(0.0f);
    m_spRoot->UpdateProperties();
    m_spRoot->UpdateEffects();
    m_kDrawing.DrawFrame(m_spShape);
  }
  void ForcePerPixelLighting() {
    auto* pkMaterial = dynamic_cast<NiStandardMaterial*>(m_kDrawing.Renderer()->GetDefaultMaterial());
    ASSERT_NE(pkMaterial, nullptr);
    pkMaterial->SetForcePerPixelLighting(true);
  }

  // White fog by the property's function from 0 to fEnd, on the
  // triangle's own colours.
  void AddFog(NiFogProperty::FogFunction eFunction, float fEnd) {
    auto* pkFog = new NiFogProperty;
    pkFog->SetFog(true);
    pkFog->SetFogFunction(eFunction);
    pkFog->SetFogColor(NiColor(1, 1, 1));
    pkFog->SetFogStart(0.0f);
    pkFog->SetFogEnd(fEnd);
    m_spShape->AttachProperty(pkFog);
  }

  rendertest::DrawingRenderer m_kDrawing;
  NiPointer<NiNode> m_spRoot;
  NiPointer<NiTriShape> m_spShape;
  NiTexturingProperty::Map* m_pkBaseMap = nullptr;
};

// A white directional light shining along (0, -0.8, -0.6): towards the
// light is (0, 0.8, 0.6), so N.L = 0.6 with the normal (0, 0, 1). A light
// shines along its x axis.
NiDirectionalLight* SlantedLight(const NiColor& kDiffuse) {
  auto* pkLight = new NiDirectionalLight;
  pkLight->SetDiffuseColor(kDiffuse);
  pkLight->SetAmbientColor(NiColor(0, 0, 0));
  pkLight->SetSpecularColor(NiColor(0, 0, 0));
  NiMatrix3 kRotate;
  kRotate.SetCol(0, NiPoint3(0, -0.8f, -0.6f));
  kRotate.SetCol(1, NiPoint3(1, 0, 0));
  kRotate.SetCol(2, NiPoint3(0, -0.6f, 0.8f));
  pkLight->SetRotate(kRotate);
  return pkLight;
}

// A white point light at (0, 0, 1), above the right angle, unattenuated.
NiPointLight* OverheadLight() {
  auto* pkLight = new NiPointLight;
  pkLight->SetDiffuseColor(NiColor(1, 1, 1));
  pkLight->SetAmbientColor(NiColor(0, 0, 0));
  pkLight->SetSpecularColor(NiColor(0, 0, 0));
  pkLight->SetConstantAttenuation(1.0f);
  pkLight->SetLinearAttenuation(0.0f);
  pkLight->SetQuadraticAttenuation(0.0f);
  pkLight->SetTranslate(NiPoint3(0, 0, 1));
  return pkLight;
}

TEST_P(StandardMaterialDrawTest, ABaseMapThatReplacesTheLitColourShowsItsTexels) {
  MakeLitTriangle(NiTexturingProperty::APPLY_REPLACE);
  Draw();
  // (u, v) = (w1, w2): white, red and green texels.
  m_kDrawing.ExpectColour(18, 13, 255, 255, 255);
  m_kDrawing.ExpectColour(26, 13, 255, 0, 0);
  m_kDrawing.ExpectColour(18, 5, 0, 255, 0);
}

TEST_P(StandardMaterialDrawTest, ADirectionalLightLightsByTheCosineOfItsAngle) {
  MakeLitTriangle(NiTexturingProperty::APPLY_MODULATE);
  AddLight(SlantedLight(NiColor(1, 0.5f, 0.25f)));
  Draw();
  // 0.6 x (1, 0.5, 0.25) = (153, 76.5, 38.25) on white; on red only red.
  m_kDrawing.ExpectColour(18, 13, 153, 77, 38);
  m_kDrawing.ExpectColour(26, 13, 153, 0, 0);
}

TEST_P(StandardMaterialDrawTest, APointLightLitPerVertexIsCarriedAcrossTheTriangle) {
  MakeLitTriangle(NiTexturingProperty::APPLY_MODULATE);
  AddLight(OverheadLight());
  Draw();
  // N.L is 1 at the right angle and 1 / sqrt(2) at the other corners; at a
  // pixel centre w0 + (w1 + w2) / sqrt(2), on white texels.
  // (18, 13): w0 = 0.6875: 0.6875 + 0.3125 x 0.70711 = 0.90847.
  m_kDrawing.ExpectColour(18, 13, 232, 232, 232);
  // (22, 9): w0 = 0.1875: 0.1875 + 0.8125 x 0.70711 = 0.76202.
  m_kDrawing.ExpectColour(22, 9, 194, 194, 194);
}

TEST_P(StandardMaterialDrawTest, LitVertexColoursAreTheDiffuseColour) {
  MakeLitTriangle(NiTexturingProperty::APPLY_MODULATE, true);
  auto* pkVertexColour = new NiVertexColorProperty;
  pkVertexColour->SetSourceMode(NiVertexColorProperty::SOURCE_AMB_DIFF);
  pkVertexColour->SetLightingMode(NiVertexColorProperty::LIGHTING_E_A_D);
  m_spShape->AttachProperty(pkVertexColour);
  AddLight(SlantedLight(NiColor(1, 1, 1)));
  Draw();
  // The vertex colour (1, 1 - w0 / 2, 1 - w0) times N.L = 0.6: at (18, 13)
  // w0 = 0.6875: (0.6, 0.39375, 0.1875) on white.
  m_kDrawing.ExpectColour(18, 13, 153, 100, 48);
  // (22, 9): w0 = 0.1875: (0.6, 0.54375, 0.4875).
  m_kDrawing.ExpectColour(22, 9, 153, 139, 124);
}

TEST_P(StandardMaterialDrawTest, DepthFogBlendsTowardsTheFogColourByTheDepth) {
  MakeLitTriangle(NiTexturingProperty::APPLY_REPLACE);
  AddFog(NiFogProperty::FOG_Z_LINEAR, 1.0f);
  Draw();
  // Pixel fog by the depth: the orthographic projection from 1 to 10 puts
  // the triangle (5 in front of the camera) at 4 / 9; linear fog from 0 to
  // 1 keeps 5 / 9 of the colour. Red: (1, 4/9, 4/9); green likewise.
  m_kDrawing.ExpectColour(26, 13, 255, 113, 113);
  m_kDrawing.ExpectColour(18, 5, 113, 255, 113);
}

using StandardMaterialProgramDrawTest = StandardMaterialDrawTest;

TEST_P(StandardMaterialProgramDrawTest, RangeFogIsTheVertexProgramsFactor) {
  MakeLitTriangle(NiTexturingProperty::APPLY_REPLACE);
  AddFog(NiFogProperty::FOG_RANGE_SQ, 10.0f);
  Draw();
  // The vertex program's factor by the distance from the eye, linear from 0
  // to 10: 5 at the right angle (0.5 kept), sqrt(26) at the other corners
  // (0.49010 kept), carried across. (26, 13): w0 = 0.1875:
  // 0.5 x 0.1875 + 0.49010 x 0.8125 = 0.49195 of red, the rest white.
  m_kDrawing.ExpectColour(26, 13, 255, 130, 130);
}

TEST_P(StandardMaterialProgramDrawTest, ATextureTransformMovesTheCoordinates) {
  MakeLitTriangle(NiTexturingProperty::APPLY_REPLACE);
  auto* pkTransform = new NiTextureTransform;
  pkTransform->SetTranslate(NiPoint2(0.5f, 0.0f));
  m_pkBaseMap->SetTextureTransform(pkTransform);
  Draw();
  // The transform's default (Maya) form also turns v over about its
  // centre: (u + 0.5, 1 - v). (18, 13), (u, v) = (0.125, 0.1875), reads
  // the grey texel instead of the white one; (18, 5), v = 0.6875, the red
  // one instead of the green one.
  m_kDrawing.ExpectColour(18, 13, 128, 128, 128);
  m_kDrawing.ExpectColour(18, 5, 255, 0, 0);
}

TEST_P(StandardMaterialProgramDrawTest, FourBonesBlendTheSkinnedPositions) {
  MakeLitTriangle(NiTexturingProperty::APPLY_REPLACE);
  // Bones at (-0.5, 0), (0, -0.5), (-0.5, -0.5) and (0, 0). Vertex 0 takes
  // a quarter of each: (-0.25, -0.25); vertex 1 the last bone alone: (1, 0);
  // vertex 2 half of the first two: (-0.25, 0.75).
  static const NiPoint3 s_akBones[4] = {NiPoint3(-0.5f, 0, 0), NiPoint3(0, -0.5f, 0), NiPoint3(-0.5f, -0.5f, 0),
                                        NiPoint3(0, 0, 0)};
  static const std::vector<NiSkinData::VertexWeight> s_akWeights[4] = {
      {{0, 0.25f}, {2, 0.5f}}, {{0, 0.25f}, {2, 0.5f}}, {{0, 0.25f}}, {{0, 0.25f}, {1, 1.0f}}};
  auto* pkRecords = new NiSkinData::BoneRecord[4];
  NiAVObject* apkBones[4];
  for (uint32_t b = 0; b < 4; ++b) {
    pkRecords[b].m_kSkinToBone.MakeIdentity();
    pkRecords[b].m_usVerts = static_cast<uint16_t>(s_akWeights[b].size());
    pkRecords[b].m_pkBoneVertData = new NiSkinData::VertexWeight[s_akWeights[b].size()];
    std::copy(s_akWeights[b].begin(), s_akWeights[b].end(), pkRecords[b].m_pkBoneVertData);
    auto* pkBone = new NiNode;
    pkBone->SetTranslate(s_akBones[b]);
    m_spRoot->AttachChild(pkBone);
    apkBones[b] = pkBone;
  }
  NiTransform kIdentity;
  kIdentity.MakeIdentity();
  auto* pkData = static_cast<NiTriShapeData*>(m_spShape->GetModelData());
  auto* pkSkinData = new NiSkinData(4, pkRecords, kIdentity, pkData->GetVertices());
  NiPointer<NiSkinPartition> spPartitions = new NiSkinPartition;
  ASSERT_TRUE(spPartitions->BuildPartitions(*pkData, *pkSkinData, 4, 4, true));
  auto* pkSkin = new NiSkinInstance(pkSkinData, m_spRoot, apkBones);
  pkSkin->SetSkinPartition(spPartitions);
  m_spShape->SetSkinInstance(pkSkin);
  Draw();
  // The skinned corners on screen: (12, 20), (32, 16) and (12, 4). At a
  // pixel centre the coordinates are the weights of the corners 1 and 2.
  // (14, 16): s1 = 0.1, s2 = 0.2375 -> the white texel.
  m_kDrawing.ExpectColour(14, 16, 255, 255, 255);
  // (24, 14): s1 = 0.6, s2 = 0.2 -> the red texel; (14, 7): s1 = 0.1,
  // s2 = 0.7625 -> the green one.
  m_kDrawing.ExpectColour(24, 14, 255, 0, 0);
  m_kDrawing.ExpectColour(14, 7, 0, 255, 0);
  // Left of the skinned triangle and below it: the clear colour.
  EXPECT_EQ(m_kDrawing.Pixel(11, 16) & 0xFFFFFFu, 0x0000FFu);
  EXPECT_EQ(m_kDrawing.Pixel(14, 21) & 0xFFFFFFu, 0x0000FFu);
}

TEST_P(StandardMaterialProgramDrawTest, APointLightLitPerPixelGoesByEachPixelsOwnAngle) {
  ForcePerPixelLighting();
  MakeLitTriangle(NiTexturingProperty::APPLY_MODULATE);
  AddLight(OverheadLight());
  Draw();
  // At the world point (w1, w2, 0) N.L = 1 / sqrt(w1^2 + w2^2 + 1).
  // (18, 13): 1 / sqrt(0.125^2 + 0.1875^2 + 1) = 0.97554.
  m_kDrawing.ExpectColour(18, 13, 249, 249, 249);
  // (22, 9): 1 / sqrt(0.375^2 + 0.4375^2 + 1) = 0.86645.
  m_kDrawing.ExpectColour(22, 9, 221, 221, 221);
}

TEST_P(StandardMaterialProgramDrawTest, AfterALostDeviceTheProgramsAreMadeAgainAndDrawTheSame) {
  MakeLitTriangle(NiTexturingProperty::APPLY_MODULATE);
  AddLight(OverheadLight());
  Draw();
  const uint32_t uiBuilt = m_kDrawing.Backend().ProgramsBuilt();
  EXPECT_GT(uiBuilt, 0u);
  NiDX9Renderer* pkRenderer = m_kDrawing.Renderer();
  pkRenderer->GetD3DDevice()->LoseDevice(1);
  EXPECT_FALSE(pkRenderer->LostDeviceRestore());
  ASSERT_TRUE(pkRenderer->LostDeviceRestore());
  EXPECT_EQ(pkRenderer->GetResetCount(), 1u);
  Draw();
  // The same programs made again after the reset, with the same pixels.
  EXPECT_EQ(m_kDrawing.Backend().ProgramsBuilt(), 2 * uiBuilt);
  m_kDrawing.ExpectColour(18, 13, 232, 232, 232);
  m_kDrawing.ExpectColour(22, 9, 194, 194, 194);
}

// A shape lit by its emittance alone (the texts standing in the world): the
// geometry's tint scales the material's colours, so a text's shadow drawn
// with a black tint is black over any texel.
TEST_P(StandardMaterialProgramDrawTest, TheTintScalesAnEmissiveShapesColour) {
  MakeLitTriangle(NiTexturingProperty::APPLY_MODULATE);
  static_cast<NiMaterialProperty*>(m_spShape->FindProperty(NiProperty::MATERIAL))->SetEmittance(NiColor(1, 1, 1));
  auto* pkVertexColour = new NiVertexColorProperty;
  pkVertexColour->SetSourceMode(NiVertexColorProperty::SOURCE_AMB_DIFF);
  pkVertexColour->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  m_spShape->AttachProperty(pkVertexColour);
  AddLight(SlantedLight(NiColor(1, 1, 1)));
  struct Case {
    NiColorA tint;
    int white[3];
    int red[3];
  } const kCases[] = {
      {NiColorA(1, 1, 1, 1), {255, 255, 255}, {255, 0, 0}},
      {NiColorA(0, 0, 0, 1), {0, 0, 0}, {0, 0, 0}},
      {NiColorA(1, 0.5f, 0, 1), {255, 128, 0}, {255, 0, 0}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "tint " << c.tint.r << ", " << c.tint.g << ", " << c.tint.b);
    m_spRoot->SetTintColor(c.tint);
    Draw();
    m_kDrawing.ExpectColour(18, 13, c.white[0], c.white[1], c.white[2]);
    m_kDrawing.ExpectColour(26, 13, c.red[0], c.red[1], c.red[2]);
  }
}

INSTANTIATE_TEST_SUITE_P(FixedFunctionAndShaderSystem, StandardMaterialDrawTest, ::testing::Bool());
INSTANTIATE_TEST_SUITE_P(ShaderSystem, StandardMaterialProgramDrawTest, ::testing::Values(true));

}  // namespace

