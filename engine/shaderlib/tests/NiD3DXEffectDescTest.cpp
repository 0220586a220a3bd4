// The effect library's parameter records, their classification, the object
// and semantic names effects use, and the library's start-up.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/shaderlib/NiD3DXEffectLibraryStartup.h"
#include "engine/shaderlib/NiD3DXEffectParameterDesc.h"
#include "engine/shaderlib/NiD3DXEffectParser.h"
#include "engine/shaderlib/ShaderConstantMappings.h"
#include "engine/system/NiStricmp.h"

namespace {

// The descriptors are shared records, one for each kind. A reference from an earlier request sees
// its contents wiped by the next request of that kind, so values must be copied out before asking
// again.
TEST(NiD3DXEffectDesc, EachRequestClearsTheOneRecordOfItsKind) {
  NiD3DXEffectParameterFloatDesc& first = NiD3DXEffectDescriptors::GetFloatDesc();
  first.value = 2.0f;
  first.name = "Scale";
  NiD3DXEffectParameterFloatDesc& second = NiD3DXEffectDescriptors::GetFloatDesc();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.kind, 3u);
  EXPECT_EQ(second.value, 0.0f);
  EXPECT_TRUE(second.name.empty());
  EXPECT_EQ(NiD3DXEffectDescriptors::GetArrayDesc().kind, 9u);
  EXPECT_EQ(NiD3DXEffectDescriptors::GetObjectDesc().kind, 8u);
  // Cleared does not mean zero for this field: it starts at 0xFFFF.
  EXPECT_EQ(NiD3DXEffectDescriptors::GetTechniqueDesc().nbtSourceUV, 0xFFFFu);
}

TEST(NiD3DXEffectDesc, ClassifiesArraysAndVectors) {
  NiD3DXEffectParameterArrayDesc& array = NiD3DXEffectDescriptors::GetArrayDesc();
  struct Case {
    uint32_t rows, columns;
    bool colour;
    uint32_t kind, size;
  };
  // The colour flag matters for 1x4 but not for 1x3, which stays kind 2. One-row shapes of one to
  // three columns take 4 bytes a column, so 1x3 gives 12. The 2x4 and 1x5 shapes both fall back to
  // kind 3 with 16 bytes.
  for (Case c : {Case{1, 4, true, 4, 16}, Case{2, 4, false, 3, 16}, Case{1, 4, false, 3, 16}, Case{1, 1, false, 0, 4},
                 Case{1, 2, false, 1, 8}, Case{1, 3, true, 2, 12}, Case{1, 5, false, 3, 16}}) {
    array.rows = c.rows;
    array.columns = c.columns;
    array.colour = c.colour;
    EXPECT_EQ(array.GetElementKind(), c.kind) << c.rows << "x" << c.columns;
    EXPECT_EQ(array.GetElementSize(), c.size) << c.rows << "x" << c.columns;
  }
  // 4096 bytes hold 256 elements of the largest size, 16 bytes.
  EXPECT_EQ(sizeof(array.values), 4096u);

  // The kind depends on the element count as well as the shape: 1x3 with three elements is kind 1,
  // but with two elements it is kind 2.
  NiD3DXEffectParameterVectorDesc& vector = NiD3DXEffectDescriptors::GetVectorDesc();
  vector.rows = 1, vector.columns = 2, vector.elements = 2;
  EXPECT_EQ(vector.GetVectorKind(), 0u);
  vector.columns = 3, vector.elements = 3;
  EXPECT_EQ(vector.GetVectorKind(), 1u);
  vector.elements = 2;
  EXPECT_EQ(vector.GetVectorKind(), 2u);
  vector.rows = 2;
  EXPECT_EQ(vector.GetVectorKind(), 2u);
}

TEST(NiD3DXEffectDesc, WidensTwoAndThreeComponentValuesToRowsOfFour) {
  const float pairs[] = {1, 2, 3, 4, 5, 6};
  float rows[12];
  // The 0xFF fill makes leftover padding visible, so the zeros compared below must have been
  // written by the call.
  std::memset(rows, 0xFF, sizeof(rows));
  // One row, two columns, three entries: six floats become twelve, with {3, 4} landing at index 4
  // as {3, 4, 0, 0}.
  ASSERT_TRUE(NiD3DXEffectDescriptors::WidenArrayValues(1, 2, 3, pairs, rows));
  const float expected[] = {1, 2, 0, 0, 3, 4, 0, 0, 5, 6, 0, 0};
  EXPECT_EQ(std::memcmp(rows, expected, sizeof(rows)), 0);
  // Four columns need no widening and zero rows are no valid shape. Both return false and leave
  // the output alone.
  float untouched[4] = {9, 9, 9, 9};
  EXPECT_FALSE(NiD3DXEffectDescriptors::WidenArrayValues(1, 4, 1, pairs, untouched));
  EXPECT_FALSE(NiD3DXEffectDescriptors::WidenArrayValues(0, 2, 1, pairs, untouched));
  EXPECT_EQ(untouched[0], 9.0f);
}

TEST(NiD3DXEffectParser, CountsObjectsOfEachTypePerFile) {
  // The counters are shared by the whole process, so counts from earlier parses must go before
  // exact indices can be expected.
  NiD3DXEffectParser::ResetCounters();
  uint32_t index = 99;
  EXPECT_EQ(NiD3DXEffectParser::GetObjectType("pointlight", index, false), 2u);
  EXPECT_EQ(index, 0u);
  EXPECT_EQ(NiD3DXEffectParser::GetObjectType("PointLight", index, false), 2u);
  EXPECT_EQ(index, 1u);
  index = 7;
  // With the last argument true the type is still recognised but the caller's index is kept, here
  // 7.
  EXPECT_EQ(NiD3DXEffectParser::GetObjectType("PointLight", index, true), 2u);
  EXPECT_EQ(index, 7u);
  // This type takes no index even with the flag false, so the 7 survives. An unknown name gives
  // type 0.
  EXPECT_EQ(NiD3DXEffectParser::GetObjectType("EnvironmentMap", index, false), 5u);
  EXPECT_EQ(index, 7u);
  EXPECT_EQ(NiD3DXEffectParser::GetObjectType("Lamp", index, false), 0u);
  // Shader maps have a counter of their own: the two point lights counted above do not move it.
  EXPECT_EQ(NiD3DXEffectParser::NextShaderMapIndex(), 0u);
  EXPECT_EQ(NiD3DXEffectParser::NextShaderMapIndex(), 1u);
  NiD3DXEffectParser::ResetCounters();
  EXPECT_EQ(NiD3DXEffectParser::GetObjectType("PointLight", index, false), 2u);
  EXPECT_EQ(index, 0u);
  EXPECT_EQ(NiD3DXEffectParser::NextShaderMapIndex(), 0u);
}

TEST(NiD3DXEffectParser, SpellsPredefinedSemanticsTheWayTheMappingsAre) {
  struct Case {
    const char* semantic;
    const char* name;
  };
  // A trailing IT, I, InverseTranspose or Trans is rewritten as an Inv prefix, a Transpose suffix
  // or both: WorldViewProjIT becomes Inv + WorldViewProj + Transpose. A bare "it" has no matrix
  // name before it and stays as it is.
  for (Case c : {Case{"WorldViewProjIT", "InvWorldViewProjTranspose"}, Case{"worldviewprojit", "InvWorldViewProjTranspose"},
                 Case{"viewi", "InvView"}, Case{"WorldInverseTranspose", "InvWorldTranspose"},
                 Case{"InvProjTrans", "InvProjTranspose"}, Case{"World", "World"}, Case{"it", "it"}}) {
    std::string normalized = NiD3DXEffectParser::NormalizePredefinedSemantic(c.semantic);
    EXPECT_EQ(NiStricmp(normalized.c_str(), c.name), 0) << c.semantic << " gave " << normalized;
  }
}

// Knows a single name, WorldPosition, as mapping 8; 0 doubles as the not-found value.
bool EffectTestObjectMapping(const char* name, uint32_t& mapping) {
  mapping = std::strcmp(name, "WorldPosition") == 0 ? 8 : 0;
  return mapping != 0;
}

TEST(NiD3DXEffectParser, ObjectPropertiesLiveFromStartUpToShutDown) {
  // The started state is shared by the process, so the test forces it off first instead of relying
  // on what ran before.
  NiD3DXEffectLibraryShutdown();
  EXPECT_FALSE(NiD3DXEffectLibraryIsStarted());
  EXPECT_EQ(NiD3DXEffectParser::FindObjectMappingName("Position"), "");
  NiD3DXEffectLibraryInit();
  NiD3DXEffectLibraryInit();
  EXPECT_TRUE(NiD3DXEffectLibraryIsStarted());
  EXPECT_EQ(NiD3DXEffectParser::FindObjectMappingName("position"), "WorldPosition");
  EXPECT_EQ(NiD3DXEffectParser::FindObjectMappingName("Colour"), "");
  // The lookup takes two steps: the table turns Position into WorldPosition, then the installed
  // function turns that into 8.
  ShaderConstantMappings::Install({&EffectTestObjectMapping, nullptr, nullptr, nullptr});
  uint32_t mapping = 0;
  EXPECT_TRUE(NiD3DXEffectParser::FindObjectMapping("Position", mapping));
  EXPECT_EQ(mapping, 8u);
  EXPECT_FALSE(NiD3DXEffectParser::FindObjectMapping("Dimmer", mapping));
  // Installing an empty set keeps the test's function from answering later lookups.
  ShaderConstantMappings::Install({});

  // Each qualifier affects only the names it applies to: "undimmed" is prefixed to Diffuse,
  // "Model" replaces the World in WorldProjectionMatrix, and Dimmer passes through with all three
  // set.
  EXPECT_EQ(NiD3DXEffectParser::RefineObjectMappingName("Diffuse", "undimmed", "", ""), "UndimmedDiffuse");
  EXPECT_EQ(NiD3DXEffectParser::RefineObjectMappingName("WorldProjectionMatrix", "", "Model", ""),
            "ModelProjectionMatrix");
  EXPECT_EQ(NiD3DXEffectParser::RefineObjectMappingName("Attenuation", "", "", "spot"), "SpotAttenuation");
  EXPECT_EQ(NiD3DXEffectParser::RefineObjectMappingName("Dimmer", "Undimmed", "Model", "Spot"), "Dimmer");

  // A repeated shutdown must do no harm, and a later start must build the table again.
  NiD3DXEffectLibraryShutdown();
  NiD3DXEffectLibraryShutdown();
  EXPECT_FALSE(NiD3DXEffectParser::HasObjectMappingTable());
  NiD3DXEffectLibraryInit();
  EXPECT_TRUE(NiD3DXEffectParser::HasObjectMappingTable());
  NiD3DXEffectLibraryShutdown();
}

}  // namespace
