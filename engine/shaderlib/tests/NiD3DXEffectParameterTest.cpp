// Effect parameters: what they offer as attributes and global constants,
// and the values they write into the effect for each drawn geometry.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/material/NiShaderAttributeInfo.h"
#include "engine/scene/NiColorExtraData.h"
#include "engine/scene/NiFloatsExtraData.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiTriShape.h"
#include "engine/shaderlib/tests/EffectRendererTest.h"
#include "platform/d3dx/ID3DXEffect.h"

namespace {

// The vertex shader reads each parameter except Lit, which drives ZEnable, and Unused, which
// nothing reads. The product has no meaning of its own; it only keeps the parameters in use.
const char* const kParameterEffect =
    "float Scale <float uimin = 0.5; float uimax = 4;> = 2;\n"
    "float4 Tint : ATTRIBUTE = {1, 2, 3, 4};\n"
    "float4 Offset : ATTRIBUTE = {0, 0, 0, 0};\n"
    "float3 Colour <string uiwidget = \"color\";> = {0.5, 0.25, 1};\n"
    "float3x3 Turn : GLOBAL = {1, 2, 3, 4, 5, 6, 7, 8, 9};\n"
    "int Count <int min = 1; int max = 9;> = 3;\n"
    "bool Lit = true;\n"
    "float Weights[3] = {0.25, 0.5, 0.75};\n"
    "texture Detail <string NTM = \"shader\"; int NTMIndex = 2;>;\n"
    "texture Dark <string NTM = \"dark\";>;\n"
    "float Unused = 1;\n"
    "float4 VS(float4 p : POSITION) : POSITION {\n"
    "  return p * Scale * Tint * Offset * Colour.x * Turn[0].x * Count * Weights[0] * Detail * Dark;\n"
    "}\n"
    "technique Plain { pass { VertexShader = compile vs_2_0 VS(); ZEnable = <Lit>; } }\n";

}  // namespace

class NiD3DXEffectParameterTest : public EffectRendererTest {};

TEST_F(NiD3DXEffectParameterTest, ParametersOfferAttributesAndGlobalConstants) {
  NiD3DXEffectFile* file = Compile(kParameterEffect);
  ASSERT_NE(file, nullptr);
  // Eleven parameters are declared, and Unused is dropped because no technique refers to it.
  EXPECT_EQ(file->GetParameters().size(), 10u);
  EXPECT_EQ(FindParameter(*file, "Unused"), nullptr);

  const NiD3DXEffectAttributeList& attributes = file->GetAttributes();
  struct AttributeCase {
    const char* name;
    uint32_t type;
    bool ranged;
  };
  // The lower-case "tint" finds Tint, so the lookup ignores case. Colour is a float3 that becomes
  // a colour through its uiwidget annotation, and the int Count is offered as an unsigned integer.
  // Only Scale and Count carry limits, so only they are ranged.
  for (AttributeCase c : {AttributeCase{"Scale", NiShaderAttributeInfo::ATTRIB_FLOAT, true},
                          AttributeCase{"tint", NiShaderAttributeInfo::ATTRIB_POINT4, false},
                          AttributeCase{"Colour", NiShaderAttributeInfo::ATTRIB_COLOR, false},
                          AttributeCase{"Count", NiShaderAttributeInfo::ATTRIB_UNSIGNEDINT, true},
                          AttributeCase{"Lit", NiShaderAttributeInfo::ATTRIB_BOOL, false},
                          AttributeCase{"Weights", NiShaderAttributeInfo::ATTRIB_ARRAY, false},
                          AttributeCase{"Detail", NiShaderAttributeInfo::ATTRIB_TEXTURE, false}}) {
    NiShaderAttributeInfo* attribute = attributes.Find(c.name);
    // Stops the test here when an attribute is absent, because the next lines dereference it.
    ASSERT_NE(attribute, nullptr) << c.name;
    EXPECT_EQ(attribute->GetType(), c.type) << c.name;
    EXPECT_EQ(attribute->IsRanged(), c.ranged) << c.name;
  }
  float low = 0, high = 0;
  // The limits come from the uimin and uimax annotations, not from the default value 2.
  ASSERT_TRUE(attributes.Find("Scale")->GetRange_Float(low, high));
  EXPECT_EQ(low, 0.5f);
  EXPECT_EQ(high, 4.0f);
  uint32_t elementType = 0, elementSize = 0, count = 0;
  // The array is described by its element: a float of 4 bytes, three times.
  ASSERT_TRUE(attributes.Find("Weights")->GetArrayInfo(elementType, elementSize, count));
  EXPECT_EQ(elementType, NiShaderAttributeInfo::ATTRIB_FLOAT);
  EXPECT_EQ(elementSize, 4u);
  EXPECT_EQ(count, 3u);
  uint32_t slot = 0;
  const char* textureName = nullptr;
  // The slot is the NTMIndex annotation of Detail, which is 2.
  ASSERT_TRUE(attributes.Find("Detail")->GetValue_Texture(slot, textureName));
  EXPECT_EQ(slot, 2u);
  // Globals and fixed maps are no attributes.
  EXPECT_EQ(attributes.Find("Turn"), nullptr);
  EXPECT_EQ(attributes.Find("Dark"), nullptr);
  // Both textures have a slot on the parameter itself, although only Detail, a shader map, is also
  // offered as an attribute.
  EXPECT_EQ(FindParameter(*file, "Detail")->GetTextureSlot(), 0x2000002u);
  EXPECT_EQ(FindParameter(*file, "Dark")->GetTextureSlot(), 0x300000u);

  // A 3x3 global is nine floats in rows of three.
  uint32_t size = 0;
  const void* data = nullptr;
  ASSERT_TRUE(NiShaderFactory::GetGlobalValue(NiFixedString("Turn"), size, data));
  // Nine floats of 4 bytes make 36; rows padded to four floats would make 48.
  ASSERT_EQ(size, 36u);
  const float* turn = static_cast<const float*>(data);
  for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(turn[i], static_cast<float>(i + 1)) << i;
  // The file's end gives the global back.
  NiD3DXEffectFileCache::GetInstance()->Remove(file->GetName());
  // The cache has just let go of the file, and clearing this list drops the fixture's hold as
  // well. The file pointer must not be used after this line.
  m_kFiles.clear();
  EXPECT_FALSE(NiShaderFactory::GetGlobalValue(NiFixedString("Turn"), size, data));
}

// Bend has the same shape as Turn but no GLOBAL semantic, so it is read through the attribute list
// instead of the shader factory.
TEST_F(NiD3DXEffectParameterTest, AThreeByThreeAttributeKeepsItsRowsOfThree) {
  NiD3DXEffectFile* file = Compile(
      "float3x3 Bend = {1, 2, 3, 4, 5, 6, 7, 8, 9};\n"
      "float4 VS(float4 p : POSITION) : POSITION { return p * Bend[0].x; }\n"
      "technique Plain { pass { VertexShader = compile vs_2_0 VS(); } }\n");
  ASSERT_NE(file, nullptr);
  NiShaderAttributeInfo* bend = file->GetAttributes().Find("Bend");
  ASSERT_NE(bend, nullptr);
  EXPECT_EQ(bend->GetType(), NiShaderAttributeInfo::ATTRIB_MATRIX3);
  float rows[9] = {};
  ASSERT_TRUE(bend->GetValue_Matrix3(rows));
  // With tight rows, rows[3] is 4, the start of the second row. A row padded to four floats would
  // put the padding there and shift all later values.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(rows[i], static_cast<float>(i + 1)) << i;
}

// Values are put on the geometry, the shader draws it once, and the results are read back from the
// D3DX effect through the parameter handles.
TEST_F(NiD3DXEffectParameterTest, StoredValuesComeFromExtraDataAndGlobals) {
  NiD3DXEffectFile* file = Compile(kParameterEffect);
  ASSERT_NE(file, nullptr);
  NiD3DXEffectShader* shader = ShaderOf(*file, "Plain");
  ASSERT_NE(shader, nullptr);
  NiPointer<NiTriShape> box = new NiTriShape;
  // The name matters, because the message checked at the end quotes it.
  box->SetName("Box");
  box->AddExtraData("Tint", new NiColorExtraData(0.1f, 0.2f, 0.3f, 0.5f));
  const float offset[3] = {7, 8, 9};
  // Only three floats are given for a float4 parameter. The fourth component is filled with 1, so
  // the effect receives 7, 8, 9, 1, and not the 0 that the effect text has as its default.
  box->AddExtraData("Offset", new NiFloatsExtraData(3, offset));
  // Drawing is what moves the stored values into the effect, so the reads below have to come after
  // it.
  Draw(*shader, box);

  ID3DXEffect* effect = file->GetD3DXEffect();
  D3DXVECTOR4 vector{};
  // The parameter's default was 1, 2, 3, 4, so 0.1 and 0.5 can only have come from the extra data.
  ASSERT_EQ(effect->GetVector(FindParameter(*file, "Tint")->GetHandle(), &vector), D3D_OK);
  EXPECT_EQ(vector.x, 0.1f);
  EXPECT_EQ(vector.w, 0.5f);
  ASSERT_EQ(effect->GetVector(FindParameter(*file, "Offset")->GetHandle(), &vector), D3D_OK);
  EXPECT_EQ(vector.z, 9.0f);
  EXPECT_EQ(vector.w, 1.0f);
  // The global 3x3 reaches the effect row by row.
  D3DXMATRIX turn{};
  // GetMatrix fills a 4x4 matrix, so the nine values sit in its upper left corner: the fourth
  // value starts row 1 instead of ending row 0.
  ASSERT_EQ(effect->GetMatrix(FindParameter(*file, "Turn")->GetHandle(), &turn), D3D_OK);
  EXPECT_EQ(turn.m[0][2], 3.0f);
  EXPECT_EQ(turn.m[1][0], 4.0f);
  EXPECT_EQ(turn.m[2][2], 9.0f);
  // Nothing named "Scale" on the geometry: reported, the value kept.
  EXPECT_TRUE(SawMessage("NiD3DXEffectShader::SetupTransformations - Plain - Parameter Scale failed to be set on "
                         "geometry with name \"Box\""));
  // Starts at 0 so that the 2 below is known to come from the effect, where it is the default from
  // the text.
  float scale = 0;
  ASSERT_EQ(effect->GetFloat(FindParameter(*file, "Scale")->GetHandle(), &scale), D3D_OK);
  EXPECT_EQ(scale, 2.0f);
}
