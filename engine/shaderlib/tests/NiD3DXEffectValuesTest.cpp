// The engine values effect parameters receive per draw: transforms, skin,
// texture transforms, fog, time, the fixed Taylor series constants, lights
// and geometry textures.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/NiD3DShaderConstantMap.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiFloatExtraData.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiTextureTransform.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTimeSyncController.h"
#include "engine/scene/NiTriShape.h"
#include "engine/shaderlib/tests/EffectRendererTest.h"
#include "platform/d3dx/D3DXMath.h"
#include "platform/d3dx/ID3DXEffect.h"
#include "testing/TempDir.h"

namespace {

// Draws with an effect that has one parameter per kind of engine value, then reads the parameters
// back and compares them with the scene objects they came from. The vertex program multiplies all
// of them together so that each one is used. SetUp compiles the effect and makes an empty
// geometry, property state and effect state; a test fills in what it needs, draws, and looks at
// values or at logged messages. The last test uses an effect of its own and sets single parameters
// without a draw, through hand-made draw arguments.
const char* const kValuesEffect =
    "float4x4 W : World;\n"
    "float4 Fog : FogColor;\n"
    "float4 Sine : TaylorSin;\n"
    "float4 Cosine : TaylorCos;\n"
    "float4x4 DarkT : TexTransformDark;\n"
    "float4x4 SkinPlain : SkinWorld;\n"
    "float4x4 SkinInv : InvSkinWorld;\n"
    "float4x4 SkinT : SkinWorldTranspose;\n"
    "float4x4 SkinBoth : InvSkinWorldTranspose;\n"
    "float Clock : time;\n"
    "float4 Lamp : Position <string Object = \"PointLight\"; int ObjectIndex = 2;>;\n"
    "texture DecalTex <string NTM = \"decal\"; int NTMIndex = 1;>;\n"
    "float4 VS(float4 p : POSITION) : POSITION {\n"
    "  return mul(p, W) * Fog * Sine * Cosine * DarkT[0] * SkinPlain[0] * SkinInv[0] * SkinT[0] * SkinBoth[0]\n"
    "         * Clock * Lamp * DecalTex;\n"
    "}\n"
    "technique Values { pass { VertexShader = compile vs_2_0 VS(); } }\n";

// Copies the bytes instead of casting the pointer, which the aliasing rules forbid. Equal bits are
// a stricter demand than equal floats: 0.0 and -0.0 compare equal but differ here.
uint32_t EffectValueBits(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, 4);
  return bits;
}

D3DXMATRIX EffectValueMatrix(ID3DXEffect* effect, NiD3DXEffectParameter* parameter) {
  D3DXMATRIX matrix{};
  effect->GetMatrix(parameter->GetHandle(), &matrix);
  return matrix;
}

}  // namespace

class NiD3DXEffectValuesTest : public EffectRendererTest {
 protected:
  void SetUp() override {
    EffectRendererTest::SetUp();
    m_pkFile = Compile(kValuesEffect);
    ASSERT_NE(m_pkFile, nullptr);
    m_pkShader = ShaderOf(*m_pkFile, "Values");
    ASSERT_NE(m_pkShader, nullptr);
    m_spBox = new NiTriShape;
    m_spBox->SetName("Box");
    m_spState = new NiPropertyState;
    m_spEffects = new NiEffectState;
  }
  void TearDown() override {
    // The switch is static and would stay on for the tests that follow, also when the test that
    // set it stopped early.
    NiD3DShaderConstantMap::SetReportMissingEffects(false);
    m_spBox = nullptr;
    m_spState = nullptr;
    m_spEffects = nullptr;
    EffectRendererTest::TearDown();
  }
  // Finds the parameter by name and reads what the effect holds after the last draw. The name must
  // exist in the effect.
  D3DXMATRIX Matrix(const char* name) { return EffectValueMatrix(m_pkFile->GetD3DXEffect(), FindParameter(*m_pkFile, name)); }
  D3DXVECTOR4 Vector(const char* name) {
    D3DXVECTOR4 vector{};
    m_pkFile->GetEffect()->GetVector(FindParameter(*m_pkFile, name)->GetHandle(), &vector);
    return vector;
  }

  NiD3DXEffectFile* m_pkFile = nullptr;
  NiD3DXEffectShader* m_pkShader = nullptr;
  NiPointer<NiTriShape> m_spBox;
  NiPointer<NiPropertyState> m_spState;
  NiPointer<NiEffectState> m_spEffects;
};

TEST_F(NiD3DXEffectValuesTest, TransformsFogAndTaylorConstants) {
  NiPointer<NiFogProperty> fog = new NiFogProperty;
  fog->SetFogColor(NiColor(0.25f, 0.5f, 0.75f));
  m_spState->SetProperty(fog);
  // An instance without data, root or bones is enough here, since the skin matrices expected below
  // derive from the draw's world transform.
  NiPointer<NiSkinInstance> skin = new NiSkinInstance(nullptr, nullptr, nullptr);
  NiTransform world;
  world.MakeIdentity();
  world.m_Translate = NiPoint3(1, 2, 3);
  world.m_fScale = 2.0f;
  Draw(*m_pkShader, m_spBox, m_spState, m_spEffects, skin, &world);

  const D3DXMATRIX placed = Matrix("W");
  // The scale of 2 shows on the diagonal and the translation (1, 2, 3) in the fourth row, the
  // layout for row vectors, so m[3][2] is the z value 3.
  EXPECT_EQ(placed.m[0][0], 2.0f);
  EXPECT_EQ(placed.m[3][2], 3.0f);
  const D3DXVECTOR4 colour = Vector("Fog");
  EXPECT_EQ(colour.x, 0.25f);
  EXPECT_EQ(colour.z, 0.75f);
  // The fog colour has three components; the fourth is filled with 1.
  EXPECT_EQ(colour.w, 1.0f);
  // The fixed series constants, bit for bit.
  const D3DXVECTOR4 sine = Vector("Sine");
  const D3DXVECTOR4 cosine = Vector("Cosine");
  const uint32_t sineBits[4] = {0x3F800000, 0xBE257EB5, 0x3C088865, 0xB9500C47};
  const uint32_t cosineBits[4] = {0xBF000000, 0xBD2AAAAA, 0xBAB60B61, 0x37D00D01};
  // x, y, z and w lie one after the other, so a pointer to x reaches the four lanes by index.
  const float* sineLanes = &sine.x;
  const float* cosineLanes = &cosine.x;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(EffectValueBits(sineLanes[i]), sineBits[i]) << i;
    EXPECT_EQ(EffectValueBits(cosineLanes[i]), cosineBits[i]) << i;
  }
  // Skin to world: the draw's world, inverted, transposed, both.
  const D3DXMATRIX plain = Matrix("SkinPlain");
  EXPECT_EQ(plain.m[3][0], 1.0f);
  D3DXMATRIX inverse{};
  // The function returns null for a matrix that cannot be inverted. This one can: scale 2 and
  // translation (1, 2, 3) give scale 0.5 and translation (-0.5, -1, -1.5).
  ASSERT_NE(D3DXMatrixInverse(&inverse, nullptr, &plain), nullptr);
  const D3DXMATRIX inverted = Matrix("SkinInv");
  const D3DXMATRIX transposed = Matrix("SkinT");
  const D3DXMATRIX both = Matrix("SkinBoth");
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      // Inverted values may differ in the last bits with the way they are computed, so they get a
      // tolerance. The plain transpose just moves numbers and must match exactly.
      EXPECT_FLOAT_EQ(inverted.m[r][c], inverse.m[r][c]) << r << c;
      EXPECT_EQ(transposed.m[r][c], plain.m[c][r]) << r << c;
      // Swapping the indices on the expected side gives the transpose of the inverse.
      EXPECT_FLOAT_EQ(both.m[r][c], inverse.m[c][r]) << r << c;
    }
  }
}

TEST_F(NiD3DXEffectValuesTest, TextureTransformsFollowTheirMapOrAreIdentity) {
  // The state has no texturing property yet, so there is no map to take a transform from.
  Draw(*m_pkShader, m_spBox, m_spState, m_spEffects);
  const D3DXMATRIX none = Matrix("DarkT");
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(none.m[r][c], r == c ? 1.0f : 0.0f) << r << c;
  }

  NiPointer<NiTexturingProperty> texturing = new NiTexturingProperty;
  auto* dark = new NiTexturingProperty::Map();
  auto* transform = new NiTextureTransform;
  // The two offsets differ, so swapped axes would show in the checks.
  transform->SetTranslate(NiPoint2(0.25f, 0.5f));
  dark->SetTextureTransform(transform);
  texturing->SetMapAt(NiTexturingProperty::DARK_INDEX, dark);
  m_spState->SetProperty(texturing);
  Draw(*m_pkShader, m_spBox, m_spState, m_spEffects);
  // Both the raw pointer and this reference depend on the chain from m_spState through the
  // property and the map to the transform.
  const NiMatrix3& expected = transform->GetMatrix();
  const D3DXMATRIX moved = Matrix("DarkT");
  // A pass with a vertex program takes the translation in the fourth row.
  EXPECT_EQ(moved.m[3][0], expected.GetEntry(0, 2));
  EXPECT_EQ(moved.m[3][1], expected.GetEntry(1, 2));
  EXPECT_EQ(moved.m[0][0], expected.GetEntry(0, 0));
  // The third row is where a pass without a vertex program would carry the translation, so it has
  // to stay empty here.
  EXPECT_EQ(moved.m[2][0], 0.0f);
  // A sum other than zero means that at least one offset is not zero, so the row checks above did
  // not just compare zeros.
  EXPECT_NE(expected.GetEntry(0, 2) + expected.GetEntry(1, 2), 0.0f);
}

TEST_F(NiD3DXEffectValuesTest, TimeNeedsTheGeometrysUpdateTime) {
  // The geometry has no time controller so far, so the clock has no source and the failure is
  // logged with the geometry's name.
  Draw(*m_pkShader, m_spBox, m_spState, m_spEffects);
  EXPECT_TRUE(SawMessage("Parameter Clock failed to be set on geometry with name \"Box\""));

  // Setting the geometry up gives it a time controller and its time.
  ASSERT_TRUE(m_pkShader->SetupGeometry(m_spBox));
  // The repeated call is deliberate: setting the same geometry up again must succeed without
  // adding a second controller, which the count below verifies.
  ASSERT_TRUE(m_pkShader->SetupGeometry(m_spBox));
  uint32_t controllers = 0;
  NiTimeSyncController* sync = nullptr;
  for (NiTimeController* controller = m_spBox->GetControllers(); controller; controller = controller->GetNext()) {
    if ((sync = NiDynamicCast<NiTimeSyncController>(controller))) ++controllers;
  }
  ASSERT_EQ(controllers, 1u);
  ASSERT_NE(sync->GetUpdateTimeData(), nullptr);
  // Writes the time directly into the controller's data, so no scene update is needed.
  sync->GetUpdateTimeData()->SetValue(1.5f);
  // The first draw logged a failure for Clock; left in place, it would make the next check fail.
  Messages().clear();
  Draw(*m_pkShader, m_spBox, m_spState, m_spEffects);
  EXPECT_FALSE(SawMessage("Parameter Clock"));
  float clock = 0;
  ASSERT_EQ(m_pkFile->GetEffect()->GetFloat(FindParameter(*m_pkFile, "Clock")->GetHandle(), &clock), D3D_OK);
  EXPECT_EQ(clock, 1.5f);
}

TEST_F(NiD3DXEffectValuesTest, MissingLightsAndDecalsAreReported) {
  // Lamp asks for ObjectIndex 2, counted from zero, so two lights are one too few.
  NiPointer<NiPointLight> lights[2] = {new NiPointLight, new NiPointLight};
  for (const NiPointer<NiPointLight>& light : lights) m_spEffects->AddEffect(light);
  NiPointer<NiTexturingProperty> texturing = new NiTexturingProperty;
  // Slot 0 is filled but DecalTex asks for NTMIndex 1, so having some decal is not enough. Unlike
  // the missing light, this is reported without the switch.
  texturing->SetDecalAt(0, new NiTexturingProperty::Map());
  m_spState->SetProperty(texturing);
  // The third point light is missing: silent unless asked for.
  Draw(*m_pkShader, m_spBox, m_spState, m_spEffects);
  EXPECT_FALSE(SawMessage("Parameter Lamp"));
  EXPECT_TRUE(SawMessage("Parameter DecalTex failed to be set on geometry with name \"Box\""));
  NiD3DShaderConstantMap::SetReportMissingEffects(true);
  Draw(*m_pkShader, m_spBox, m_spState, m_spEffects);
  EXPECT_TRUE(SawMessage("Parameter Lamp on geometry with name \"Box\" references a nonexistent NiDynamicEffect "
                         "object. Default values used."));
  // The default position of a missing light.
  EXPECT_EQ(Vector("Lamp").w, 1.0f);
}

namespace {

// Bones has two elements, just enough for the two bones of a partition. The test puts the path of
// a texture file in place of PATTERN_FILE before compiling.
const char* const kPaletteEffect =
    "float4x3 Bones[2] : BoneMatrix3;\n"
    "texture Pattern <string name = \"PATTERN_FILE\";>;\n"
    "float4 VS(float4 p : POSITION) : POSITION { return p * Bones[0][0].x * Pattern; }\n"
    "technique Skinned <int bonesperpartition = 2;> { pass { VertexShader = compile vs_2_0 VS(); } }\n";

}  // namespace

TEST_F(NiD3DXEffectValuesTest, BonePalettesFollowThePartitionAndFileTexturesLoadOnce) {
  vtest::TempDir folder;
  // A 1x1 32-bit TGA: the 18-byte header (uncompressed true colour, top
  // row first), then one texel.
  const char acPattern[] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 32, 0x28, 1, 2, 3, 4};
  vtest::WriteFile(folder / "pattern.tga", std::string(acPattern, sizeof(acPattern)));
  std::string text = kPaletteEffect;
  // 12 is the length of the word PATTERN_FILE.
  text.replace(text.find("PATTERN_FILE"), 12, folder / "pattern.tga");
  NiD3DXEffectFile* file = Compile(text);
  ASSERT_NE(file, nullptr);

  // Bone b sits at (b + 1, 0, 0); the partition draws bones 2 and 0.
  NiPointer<NiNode> bones[3] = {new NiNode, new NiNode, new NiNode};
  auto* records = new NiSkinData::BoneRecord[3];
  NiAVObject* bonePointers[3];
  for (uint32_t b = 0; b < 3; ++b) {
    records[b].m_kSkinToBone.MakeIdentity();
    bones[b]->SetTranslate(NiPoint3(static_cast<float>(b + 1), 0.0f, 0.0f));
    // Brings the node's world transform up to date with the new translation, before the bone
    // matrices are computed.
    bones[b]->Update(0.0f);
    bonePointers[b] = bones[b];
  }
  NiTransform identity;
  identity.MakeIdentity();
  NiPoint3 vertices[1];
  NiPointer<NiNode> root = new NiNode;
  NiPointer<NiSkinInstance> skin =
      new NiSkinInstance(new NiSkinData(3, records, identity, vertices), root, bonePointers);
  // Has to run before the parameter is set: the palette picks its entries from the matrices
  // computed here for all three bones.
  m_spRenderer->CalculateBoneMatrices(*skin, identity, true, 3, true);
  // Slot 0 takes bone 2 and slot 1 bone 0. The order is deliberately not ascending: a palette that
  // ignored the list would show bones 0 and 1, with x = 1 and 2.
  uint16_t partitionBones[2] = {2, 0};
  NiSkinPartition::Partition partition;
  partition.m_usBones = 2;
  partition.m_pusBones = partitionBones;

  NiD3DXEffectParameter::DrawArgs args;
  args.context.pkGeometry = m_spBox;
  args.context.pkSkin = skin;
  args.context.pkWorld = &identity;
  args.renderer = m_spRenderer;
  args.partition = &partition;
  args.passHasVertexShader = true;
  ID3DXEffect* effect = file->GetD3DXEffect();
  // A result of 0 means the parameter was set.
  EXPECT_EQ(FindParameter(*file, "Bones")->SetParameter(effect, args), 0u);
  // Two elements of four rows with three floats each make 24.
  float words[24] = {};
  ASSERT_EQ(effect->GetFloatArray(FindParameter(*file, "Bones")->GetHandle(), words, 24), D3D_OK);
  // Row 3 of each element is the bone's translation.
  EXPECT_EQ(words[9], 3.0f);
  EXPECT_EQ(words[12 + 9], 1.0f);
  EXPECT_EQ(words[0], 1.0f);
  // The bone list is a local array the partition does not own, so the partition lets go of it
  // before it is destroyed.
  partition.m_pusBones = nullptr;
  partition.m_usBones = 0;

  NiD3DXEffectParameter* pattern = FindParameter(*file, "Pattern");
  ASSERT_NE(pattern, nullptr);
  // No geometry map is involved: the parameter loads the file named in its annotation when it is
  // first set, and keeps the texture.
  EXPECT_EQ(pattern->SetParameter(effect, args), 0u);
  IDirect3DBaseTexture9* loaded = pattern->GetLoadedTexture();
  ASSERT_NE(loaded, nullptr);
  void* held = nullptr;
  ASSERT_EQ(effect->GetTexture(pattern->GetHandle(), &held), D3D_OK);
  EXPECT_EQ(held, loaded);
  // Setting it again must come back with the same texture object instead of loading the file a
  // second time.
  EXPECT_EQ(pattern->SetParameter(effect, args), 0u);
  EXPECT_EQ(pattern->GetLoadedTexture(), loaded);
}
