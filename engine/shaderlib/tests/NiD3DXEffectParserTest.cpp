// Effect parameters and techniques read into their description records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/shaderlib/NiD3DXEffectLibraryStartup.h"
#include "engine/shaderlib/NiD3DXEffectParameterDesc.h"
#include "engine/shaderlib/NiD3DXEffectParser.h"
#include "engine/shaderlib/ShaderConstantMappings.h"
#include "engine/shaderlib/tests/NsfTestSupport.h"
#include "engine/system/NiStricmp.h"
#include "platform/d3dx/ID3DXEffect.h"

namespace {

// The index in this table decides the mapping: World gives 100, InvWorldViewProjTranspose 101,
// InvView 102 and BoneMatrix3 103. Reordering the names changes the numbers the tests expect.
const char* const kEffectPredefinedNames[] = {"World", "InvWorldViewProjTranspose", "InvView", "BoneMatrix3"};

// Stands in for the predefined mapping. Case is ignored, so the semantic BONEMATRIX3 finds
// BoneMatrix3. On an unknown name it returns false and leaves mapping as it was.
bool EffectPredefinedMapping(const char* name, uint32_t& mapping) {
  for (uint32_t i = 0; i < 4; ++i) {
    if (NiStricmp(name, kEffectPredefinedNames[i]) == 0) {
      mapping = 100 + i;
      return true;
    }
  }
  return false;
}

// Position (8) suits lights and maps, Diffuse (2... here 5) only lights.
bool EffectObjectMapping(const char* name, uint32_t& mapping) {
  // The names are a space followed by a property, so the parser has to join the two before asking.
  // The comparison is case-sensitive, and an unknown name leaves mapping untouched.
  if (std::strcmp(name, "WorldPosition") == 0) mapping = 8;
  else if (std::strcmp(name, "ModelPosition") == 0) mapping = 9;
  else if (std::strcmp(name, "Diffuse") == 0) mapping = 5;
  else return false;
  return true;
}

// Only mapping 5 is restricted, to object types up to 4. A point light, type 2, may have it; the
// fog map in the object test is turned down here.
bool EffectMappingSuits(uint32_t type, uint32_t mapping) { return mapping != 5 || type <= 4; }

// Each test compiles one effect without a device and hands its parameters or techniques to the
// parser by index, in the order of their declaration. The mapping functions above are installed
// for the length of the test, so the expected numbers depend on this file alone.
class NiD3DXEffectParserTest : public ::testing::Test {
 protected:
  NiD3DXEffectParserTest() {
    m_pkRecorder = new NsfReportRecorder();
    NiD3DXEffectLibraryInit();
    // The counters are shared by all parsing and outlive a fixture, so without this the numbering
    // of objects and shader maps would go on from the test before.
    NiD3DXEffectParser::ResetCounters();
    ShaderConstantMappings::Install(
        {&EffectObjectMapping, &EffectMappingSuits, nullptr, &EffectPredefinedMapping});
  }
  // The effect is released and the mappings are emptied before the library shuts down, so no later
  // test meets the functions of this file.
  ~NiD3DXEffectParserTest() override {
    if (m_pkEffect) m_pkEffect->Release();
    ShaderConstantMappings::Install({});
    NiD3DXEffectLibraryShutdown();
    NiShaderFactory::Destroy();
  }

  void Compile(const std::string& text) { ASSERT_NO_FATAL_FAILURE(CompileText(text)); }
  // A separate void function, as the ASSERT macros require, so the effect comes back through
  // m_pkEffect and not as a return value.
  void CompileText(const std::string& text) {
    std::string errors;
    // Overwrites m_pkEffect without releasing an earlier effect, so a test may compile only once.
    ASSERT_EQ(D3DXCreateEffect(nullptr, text, "test.fx", nullptr, nullptr, &m_pkEffect, &errors), D3D_OK) << errors;
  }
  // Parses anew on each call, and parsing an object or an unnumbered shader map takes the next
  // number, so the order of calls matters. The result is the base type: check its kind before
  // casting down.
  NiD3DXEffectParameterDesc* Parameter(uint32_t index) { return NiD3DXEffectParser::ParseParameter(m_pkEffect, index); }

  ID3DXEffect* m_pkEffect = nullptr;
  NsfReportRecorder* m_pkRecorder;
};

TEST_F(NiD3DXEffectParserTest, SemanticsNamePredefinedValuesUnlessMarkedAsAttributes) {
  Compile(
      "float4x4 A : WorldViewProjIT;\n"
      "float4x4 B : viewi;\n"
      "float4x4 C : World;\n"
      "float4x4 D : World <string VarType = \"ATTRIBUTE\";> = {1,2,3,4, 5,6,7,8, 9,10,11,12, 13,14,15,16};\n"
      "float4x3 E[20] : BONEMATRIX3 <int NTMIndex = 2;>;\n"
      "float F : StandardsGlobal;\n"
      "float G : GLOBAL = 2.5;\n"
      "float4 H <string VarType = \"PREDEFINED\"; string DefinedMapping = \"World\";>;\n"
      "float I : NoSuchThing = 1.0;\n");
  struct Case {
    uint32_t index;
    uint32_t mapping;
  };
  // A shows that the IT ending stands for the inverse transpose, giving 101, and B that a final i
  // stands for the inverse, giving 102. C names World directly, and H has no semantic but reaches
  // the same 100 through its DefinedMapping annotation.
  for (Case c : {Case{0, 101}, Case{1, 102}, Case{2, 100}, Case{7, 100}}) {
    NiD3DXEffectParameterDesc* desc = Parameter(c.index);
    ASSERT_NE(desc, nullptr) << c.index;
    ASSERT_EQ(desc->kind, NiD3DXEffectParameterDesc::KIND_PREDEFINED) << c.index;
    EXPECT_EQ(static_cast<NiD3DXEffectParameterPredefinedDesc*>(desc)->mapping, c.mapping) << c.index;
  }
  // D has the World semantic too, but VarType ATTRIBUTE overrules it, so it stays a matrix with
  // its own default values.
  auto* matrix = static_cast<NiD3DXEffectParameterMatrixDesc*>(Parameter(3));
  ASSERT_EQ(matrix->kind, NiD3DXEffectParameterDesc::KIND_MATRIX);
  EXPECT_EQ(matrix->name, "D");
  EXPECT_EQ(matrix->value[1], 2.0f);
  auto* bones = static_cast<NiD3DXEffectParameterPredefinedDesc*>(Parameter(4));
  EXPECT_EQ(bones->name, "E");
  // The count is the array length, 20 matrices, not the number of rows in them.
  EXPECT_EQ(bones->registerCount, 20u);
  EXPECT_EQ(bones->mapIndex, 2);
  // StandardsGlobal marks no value to set, so it has no description at all.
  EXPECT_EQ(Parameter(5), nullptr);
  NiD3DXEffectParameterDesc* global = Parameter(6);
  ASSERT_EQ(global->kind, NiD3DXEffectParameterDesc::KIND_FLOAT);
  // GLOBAL does not change the kind; it leaves an ordinary float and sets a flag on it.
  EXPECT_TRUE(global->global);
  // An unknown semantic is no error: the parameter is treated as an attribute with its default.
  auto* plain = static_cast<NiD3DXEffectParameterFloatDesc*>(Parameter(8));
  ASSERT_EQ(plain->kind, NiD3DXEffectParameterDesc::KIND_FLOAT);
  EXPECT_EQ(plain->value, 1.0f);
}

TEST_F(NiD3DXEffectParserTest, ReadsValuesAnnotationsAndArrays) {
  Compile(
      "float Scale <string desc = \"How big\"; float uimin = 0.5; float uimax = 4; bool hidden = true;> = 2;\n"
      "int Count <int min = 1; int max = 9;> = 3;\n"
      "bool Lit = true;\n"
      "float3 Tint <string uiwidget = \"color\"; float3 min = {0, 0, 0}; float3 max = {1, 1, 1};> = {0.5, 0.25, 1};\n"
      "float4 Big[300];\n"
      "float3 Rows[4] = {1,2,3, 4,5,6, 7,8,9, 10,11,12};\n"
      "float2 Pairs[2] <bool color = true;> = {1, 2, 3, 4};\n"
      "float4 Colours[2] <string uitype = \"colorswatch\"; float4 min[3] = {0,0,0,0, 0,0,0,0, 0,0,0,0};> = {1,0,0,1, 0,1,0,1};\n"
      "float Weights[3] = {0.25, 0.5, 0.75};\n"
      "int2 Pair = {1, 2};\n"
      "float1 One = 7;\n");
  // The limits of Scale are named uimin and uimax while those of Count are named min and max; both
  // spellings are read.
  auto* scale = static_cast<NiD3DXEffectParameterFloatDesc*>(Parameter(0));
  EXPECT_EQ(scale->description, "How big");
  EXPECT_EQ(scale->minimum, 0.5f);
  EXPECT_EQ(scale->maximum, 4.0f);
  EXPECT_TRUE(scale->hidden);
  auto* count = static_cast<NiD3DXEffectParameterIntegerDesc*>(Parameter(1));
  EXPECT_EQ(count->kind, NiD3DXEffectParameterDesc::KIND_INTEGER);
  EXPECT_EQ(count->maximum, 9);
  EXPECT_EQ(count->value, 3);
  EXPECT_TRUE(static_cast<NiD3DXEffectParameterBooleanDesc*>(Parameter(2))->value);
  auto* tint = static_cast<NiD3DXEffectParameterVectorDesc*>(Parameter(3));
  ASSERT_EQ(tint->kind, NiD3DXEffectParameterDesc::KIND_VECTOR);
  // The colour mark comes from the uiwidget annotation; the kind remains a vector with three
  // elements.
  EXPECT_TRUE(tint->colour);
  EXPECT_EQ(tint->elements, 3u);
  EXPECT_EQ(tint->maximum[2], 1.0f);
  EXPECT_EQ(tint->value[1], 0.25f);

  // 300 float4 values are 1200 floats, too many for an array description, so the result is null.
  EXPECT_EQ(Parameter(4), nullptr);
  auto* rows = static_cast<NiD3DXEffectParameterArrayDesc*>(Parameter(5));
  ASSERT_EQ(rows->kind, NiD3DXEffectParameterDesc::KIND_ARRAY);
  // Rows are packed without padding: each float3 takes three places, so the second row starts at
  // index 3 and the last value is at 11.
  EXPECT_EQ(rows->values[3], 4.0f);
  EXPECT_EQ(rows->values[11], 12.0f);
  // The element kind follows the width of one element: 2 for float3 here, 0 for the single floats
  // of Weights below.
  EXPECT_EQ(rows->GetElementKind(), 2u);
  auto* pairs = static_cast<NiD3DXEffectParameterArrayDesc*>(Parameter(6));
  // The color annotation does not make an array of float2 a colour array, but its values are still
  // read.
  EXPECT_FALSE(pairs->colour);
  EXPECT_EQ(pairs->values[2], 3.0f);
  auto* colours = static_cast<NiD3DXEffectParameterArrayDesc*>(Parameter(7));
  EXPECT_TRUE(colours->colour);
  // Index 5 is the second component of the second colour, 4 + 1, which is 1. The min annotation
  // has three entries for two elements and does not keep the array from being read.
  EXPECT_EQ(colours->values[5], 1.0f);
  auto* weights = static_cast<NiD3DXEffectParameterArrayDesc*>(Parameter(8));
  EXPECT_EQ(weights->values[2], 0.75f);
  EXPECT_EQ(weights->GetElementKind(), 0u);
  // An int2 has no description, while float1 is read as a plain float.
  EXPECT_EQ(Parameter(9), nullptr);
  EXPECT_EQ(Parameter(10)->kind, NiD3DXEffectParameterDesc::KIND_FLOAT);
}

TEST_F(NiD3DXEffectParserTest, ObjectParametersAreNumberedPerFile) {
  Compile(
      "float4 LampA : Position <string Object = \"PointLight\";>;\n"
      "float4 LampB <string Object = \"PointLight\"; string ObjectProperty = \"Position\"; string Space = \"Model\";>;\n"
      "float4 Fixed : Position <string Object = \"PointLight\"; int ObjectIndex = 5;>;\n"
      "float4 Fog : Diffuse <string Object = \"FogMap\";>;\n"
      "float4 Unknown : Colour <string Object = \"PointLight\";>;\n");
  struct Case {
    uint32_t index, mapping, objectIndex;
  };
  // LampA and LampB name no index and get 0 and 1 in the order they are parsed; Fixed brings its
  // own index 5. LampA has no Space and is looked up as WorldPosition, giving 8, while LampB asks
  // for Model and gets ModelPosition, 9.
  for (Case c : {Case{0, 8, 0}, Case{1, 9, 1}, Case{2, 8, 5}}) {
    auto* desc = static_cast<NiD3DXEffectParameterObjectDesc*>(Parameter(c.index));
    ASSERT_NE(desc, nullptr);
    ASSERT_EQ(desc->kind, NiD3DXEffectParameterDesc::KIND_OBJECT);
    EXPECT_EQ(desc->objectType, 2u);
    EXPECT_EQ(desc->mapping, c.mapping) << c.index;
    EXPECT_EQ(desc->objectIndex, c.objectIndex) << c.index;
  }
  // Every kind of description carries the parameter's name.
  EXPECT_EQ(Parameter(1)->name, "LampB");
  // Neither an object nor a predefined value: an attribute.
  EXPECT_EQ(Parameter(3)->kind, NiD3DXEffectParameterDesc::KIND_VECTOR);
  // WorldDiffuse maps to 5, which EffectMappingSuits refuses for a fog map, so the parser reports
  // it and falls back to a vector attribute.
  EXPECT_TRUE(NsfReportRecorder::Saw("incompatible object type on \"Fog\" parameter"));
  // WorldColour is in neither mapping, so this one falls back as well.
  EXPECT_EQ(Parameter(4)->kind, NiD3DXEffectParameterDesc::KIND_VECTOR);
  // After a reset the next unnumbered light is 0 again, although the lights above had already used
  // 0 and 1.
  NiD3DXEffectParser::ResetCounters();
  EXPECT_EQ(static_cast<NiD3DXEffectParameterObjectDesc*>(Parameter(0))->objectIndex, 0u);
}

TEST_F(NiD3DXEffectParserTest, TexturesWithoutFilesBecomeShaderMaps) {
  Compile(
      "texture First <string name = \"no/such/file.dds\";>;\n"
      "texture2D Second;\n"
      "textureCUBE Sky <string type = \"cube\"; string NTM = \"base\"; int NTMIndex = 1;>;\n"
      "texture Shadow <string Object = \"ProjectedShadowMap\";>;\n"
      "texture Made <string function = \"Noise\"; int width = 64;>;\n"
      "texture1D Line;\n");
  // The named file does not exist, so its name is dropped and the texture becomes shader map 0.
  auto* first = static_cast<NiD3DXEffectParameterTextureDesc*>(Parameter(0));
  EXPECT_EQ(first->file, "");
  EXPECT_EQ(first->map, "shader");
  EXPECT_EQ(first->mapIndex, 0);
  EXPECT_EQ(first->shape, NiD3DXEffectParameterTextureDesc::SHAPE_2D);
  // With no annotations at all it takes the next free shader map, 1.
  auto* second = static_cast<NiD3DXEffectParameterTextureDesc*>(Parameter(1));
  EXPECT_EQ(second->mapIndex, 1);
  // A map named by NTM keeps its own name and index and does not use the shader map numbering.
  auto* sky = static_cast<NiD3DXEffectParameterTextureDesc*>(Parameter(2));
  EXPECT_EQ(sky->name, "Sky");
  EXPECT_EQ(sky->shape, NiD3DXEffectParameterTextureDesc::SHAPE_CUBE);
  EXPECT_EQ(sky->map, "base");
  EXPECT_EQ(sky->mapIndex, 1);
  // A texture bound to a scene object gets an object type and index in place of a map.
  auto* shadow = static_cast<NiD3DXEffectParameterTextureDesc*>(Parameter(3));
  EXPECT_EQ(shadow->objectType, 6u);
  EXPECT_EQ(shadow->objectIndex, 0u);
  EXPECT_EQ(shadow->map, "");
  // A texture filled by a function needs no map either. The width is as written, and the height,
  // which is not given, reads as -1.
  auto* made = static_cast<NiD3DXEffectParameterTextureDesc*>(Parameter(4));
  EXPECT_EQ(made->function, "Noise");
  EXPECT_EQ(made->width, 64);
  EXPECT_EQ(made->height, -1);
  EXPECT_EQ(made->map, "");
  // One-dimensional textures have no description.
  EXPECT_EQ(Parameter(5), nullptr);
}

TEST_F(NiD3DXEffectParserTest, TechniquesCarryTheirRequirements) {
  Compile(
      "float4 VS(float4 p : POSITION) : POSITION { return p; }\n"
      "float4 PS() : COLOR { return 1; }\n"
      "technique High <string shadername = \"Glow\"; int implementation = 1; string nbtmethod = \"MAX\"; "
      "int nbtsourceuv = 2; bool usesnirenderstate = true; string desc = \"fancy\";> {\n"
      "  pass { VertexShader = compile vs_1_1 VS(); }\n"
      "  pass { VertexShader = compile vs_3_0 VS(); PixelShader = compile ps_2_0 PS(); }\n"
      "}\n"
      "technique Low <string nbtmethod = \"ATI\"; string nbtsourceuv = \"nbtuvdefault\";> { pass { } }\n");
  // High has two passes, and the technique needs the highest version of any of them: vs_1_1 and
  // vs_3_0 give 0xFFFE0300. The pixel shader version comes from the second pass alone.
  NiD3DXEffectTechniqueDesc* high = NiD3DXEffectParser::ParseTechnique(m_pkEffect, 0);
  ASSERT_NE(high, nullptr);
  EXPECT_EQ(high->shaderName, "Glow");
  EXPECT_EQ(high->techniqueName, "High");
  EXPECT_EQ(high->implementation, 1u);
  // The old value MAX still gives a method, though the parser reports it as deprecated.
  EXPECT_EQ(high->nbtMethod, 0x1000u);
  EXPECT_EQ(high->nbtSourceUV, 2u);
  EXPECT_TRUE(high->usesNiRenderState);
  EXPECT_EQ(high->description, "fancy");
  EXPECT_EQ(high->vertexShaderVersion, 0xFFFE0300u);
  EXPECT_EQ(high->pixelShaderVersion, 0xFFFF0200u);
  EXPECT_TRUE(NsfReportRecorder::Saw("deprecated \"MAX\" value assigned to the \"NBTMethod\" annotation specified on "
                                     "\"High\" technique"));
  NiD3DXEffectTechniqueDesc* low = NiD3DXEffectParser::ParseTechnique(m_pkEffect, 1);
  // Without a shadername annotation the shader takes the name of its technique.
  EXPECT_EQ(low->shaderName, "Low");
  EXPECT_EQ(low->nbtMethod, 0x3000u);
  // The source UV may be a number, as in High, or the word nbtuvdefault, which reads as 0xFFFF.
  EXPECT_EQ(low->nbtSourceUV, 0xFFFFu);
  // An empty pass compiles no shader, so the technique requires no version.
  EXPECT_EQ(low->vertexShaderVersion, 0u);
  // The effect has two techniques, so index 2 is past the end and gives null.
  EXPECT_EQ(NiD3DXEffectParser::ParseTechnique(m_pkEffect, 2), nullptr);

  // Both start at 9 so that the 0 parameters and 2 techniques below are known to have been written
  // by the call.
  uint32_t parameters = 9, techniques = 9;
  EXPECT_TRUE(NiD3DXEffectParser::GetEffectCounts(m_pkEffect, parameters, techniques));
  EXPECT_EQ(parameters, 0u);
  EXPECT_EQ(techniques, 2u);
  // Annotation names are found regardless of case: the text spells it shadername.
  EXPECT_EQ(NiD3DXEffectParser::FindAnnotationText(m_pkEffect, m_pkEffect->GetTechnique(0), "SHADERNAME"), "Glow");
  // With no effect to ask, a parameter counts as used.
  EXPECT_TRUE(NiD3DXEffectParser::IsParameterUsedByTechnique(nullptr, "x", "y"));
}

}  // namespace
