// The text shader parser: render states, texture stages, samplers, constant
// maps and shader programs.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/material/NiConstantMap.h"
#include "engine/shaderlib/NSBConstantEntry.h"
#include "engine/shaderlib/NSBConstantMap.h"
#include "engine/shaderlib/NSBImplementation.h"
#include "engine/shaderlib/NSBPassDesc.h"
#include "engine/shaderlib/NSBRequirementSet.h"
#include "engine/shaderlib/NSBStageDesc.h"
#include "engine/shaderlib/NSBStateGroup.h"
#include "engine/shaderlib/NSBStateNames.h"
#include "engine/shaderlib/ShaderConstantMappings.h"
#include "engine/shaderlib/tests/NsfTestSupport.h"

namespace {

// A shader whose one implementation holds `body` in one pass.
std::string NsfPassShader(const std::string& body, const std::string& before = "") {
  return "NSFShader S {\n" + before + "Implementation I {\nPass {\n" + body + "\n}\n}\n}";
}

// Shortcuts into the shader of the latest Parse: its first implementation, that one's first pass,
// and a stage of that pass. Tests parse before they call them, and fetch the pointers again after
// another Parse.
class NsfPassTest : public NsfParserTest {
 protected:
  NSBPassDesc* Pass() { return Shader()->GetImplementation(0)->GetPass(0, false); }
  NSBStageDesc* Stage(uint32_t index) { return Pass()->GetStage(index, false); }
};

TEST(NSBStateNames, FindsStatesAndValuesByName) {
  // Names are found without regard to case.
  EXPECT_EQ(NSBStateNames::FindRenderState("alphablendenable"), 13u);
  EXPECT_EQ(NSBStateNames::FindRenderState("DSTBLENDSEPARATEA"), 101u);
  EXPECT_EQ(NSBStateNames::FindRenderState("SCISSORHEIGHT"), 141u);
  // Two answers tell a known name without support from an unknown one: PSRGBINPUTS7 is known, but
  // PSRGBINPUTS8 is not.
  EXPECT_EQ(NSBStateNames::FindRenderState("ZBIAS"), NSBStateNames::RENDER_STATE_UNSUPPORTED);
  EXPECT_EQ(NSBStateNames::FindRenderState("PSRGBINPUTS7"), NSBStateNames::RENDER_STATE_UNSUPPORTED);
  EXPECT_EQ(NSBStateNames::FindRenderState("PSRGBINPUTS8"), NSBStateNames::RENDER_STATE_INVALID);
  EXPECT_EQ(NSBStateNames::FindRenderState(""), NSBStateNames::RENDER_STATE_INVALID);

  // Starts at 99, a number no check expects, so a lookup that wrote nothing would show.
  uint32_t code = 99;
  EXPECT_TRUE(NSBStateNames::FindRenderStateValue(7, "invblendfactor", code));
  EXPECT_EQ(code, 14u);
  EXPECT_TRUE(NSBStateNames::FindRenderStateValue(95, "UV", code));
  EXPECT_EQ(code, 4u);
  // The lookup succeeds although the value has no support, so a caller has to compare the code as
  // well as test the result.
  EXPECT_TRUE(NSBStateNames::FindRenderStateValue(50, "2WEIGHTS2MATRICES", code));
  EXPECT_EQ(code, NSBStateNames::RENDER_STATE_UNSUPPORTED);
  // The state decides which names count: QUADRATIC belongs to state 69 but not to 68.
  EXPECT_TRUE(NSBStateNames::FindRenderStateValue(69, "QUADRATIC", code));
  EXPECT_FALSE(NSBStateNames::FindRenderStateValue(68, "QUADRATIC", code));
  EXPECT_FALSE(NSBStateNames::FindRenderStateValue(13, "TRUE", code));
  // A failed lookup sets the code to 0, which can also be a real value, so the result must be
  // tested first.
  EXPECT_EQ(code, 0u);
}

TEST_F(NsfPassTest, StoresRenderStatesWithSaveFlagsAndReportsBadOnes) {
  const char* body =
      "RenderStates {\n"
      "  ZEnable = ZB_TRUE\n"
      "  SrcBlend = SrcAlpha Save\n"
      "  AlphaRef = 0x80\n"
      "  FogStart = 0.5\n"
      "  StencilRef = 3\n"
      "  ZEnable = false Save\n"
      "  Bogus = 1\n"
      "  ZBias = 1\n"
      "  CullMode = Sideways\n"
      "  FogEnable = <UseFog>\n"
      "}";
  // Bad names and values are reported, yet Parse counts no error and the remaining lines are still
  // read.
  EXPECT_EQ(Parse(NsfPassShader(body)), 0);
  const std::vector<NSBStateEntry>& entries = Pass()->GetRenderStateGroup()->GetEntries();
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].state, 0u);
  // Both ZEnable lines share entry 0. ZB_TRUE stored 1, then false replaced it with 0 and added
  // the save flag, which produces the overwrite report checked below.
  EXPECT_EQ(entries[0].value, 0u);
  EXPECT_EQ(entries[0].flags, NSBStateGroup::FLAG_SAVE);
  EXPECT_EQ(entries[1].value, 4u);
  EXPECT_EQ(entries[1].flags, NSBStateGroup::FLAG_SAVE);
  EXPECT_EQ(entries[2].value, 0x80u);
  // Floating point values are stored as their bits: 0.5 is 0x3F000000.
  EXPECT_EQ(entries[3].value, 0x3F000000u);
  EXPECT_EQ(entries[4].flags, 0u);
  EXPECT_TRUE(NsfReportRecorder::Saw("Overwriting State 0x00000000\n    Original Value = 0x00000001"));
  EXPECT_TRUE(NsfReportRecorder::Saw("InvalidRenderState (Bogus)\n    at line 11"));
  EXPECT_TRUE(NsfReportRecorder::Saw("DeprecatedRenderState (ZBias)"));
  EXPECT_TRUE(NsfReportRecorder::Saw("Invalid RenderStateValue (Sideways)"));
}

TEST_F(NsfPassTest, SetsTextureStageStates) {
  const char* body =
      "Stage 0 Base {\n"
      "  TSS_ColorOp = TOP_Modulate Save\n"
      "  TSS_ColorArg1 = TA_Texture | TA_Complement | TA_AlphaReplicate\n"
      "  TSS_AlphaArg2 = TA_Diffuse\n"
      "  TSS_TexCoordIndex = TCI_CameraSpaceReflect | 1\n"
      "  TSS_TextureTransformFlags = TTFF_Count3 | TTFF_Projected\n"
      "  TSS_BumpEnvMat00 = 0.5\n"
      "  TSS_BumpEnvMat01 = <Bump>\n"
      "  TSS_Constant = 0xFF\n"
      "  TSS_Texture = NTM_Detail\n"
      "}\n"
      "Stage 1 {\n"
      "  TSS_TexCoordIndex = UseMapIndex\n"
      "  TSS_Texture = NTM_Decal 2\n"
      "  TSS_TextureTransformMatrix = TTSRC_Global TT_WorldParallel WorldMatrix\n"
      "}\n"
      "Sampler Env { TSS_Texture = <EnvMap> }\n"
      "Stage 3 { TSS_Texture = <Lamp> }\n"
      "Stage 4 { TSS_Texture = <Nothing> }\n"
      "Stage 5 { TSS_Texture = <Shine> }\n"
      "Stage 6 { TSS_Texture = <Lit> }\n"
      "Stage 7 { TSS_TextureTransformMatrix = TTSRC_Constant 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, "
      "0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 2.0 }";
  const char* before =
      "Attributes { Attrib_Texture Skip Artist Attrib_Texture Shine Artist Attrib_Bool Lit Artist true }\n"
      "Objects { Effect_EnvironmentMap 0 EnvMap Effect_PointLight 0 Lamp }\n";
  // The bad texture names below each bring a report but no parse error, and their stages still
  // count among the eight.
  EXPECT_EQ(Parse(NsfPassShader(body, before)), 0);
  ASSERT_EQ(Pass()->GetStageCount(), 8u);
  const std::vector<NSBStateEntry>& stage0 = Stage(0)->GetStageStateGroup()->GetEntries();
  // Nine lines give six entries. TSS_BumpEnvMat01 names an attribute that was not declared,
  // TSS_Constant is deprecated, and TSS_Texture goes into the texture flags instead.
  ASSERT_EQ(stage0.size(), 6u);
  EXPECT_EQ(stage0[0].state, 0u);
  EXPECT_EQ(stage0[0].value, 3u);
  EXPECT_EQ(stage0[0].flags, NSBStateGroup::FLAG_SAVE);
  EXPECT_EQ(stage0[1].state, 2u);
  // The three names joined by | are merged into one word: argument 5 in the low part and the two
  // modifiers in the top bits.
  EXPECT_EQ(stage0[1].value, 0xC0000005u);
  EXPECT_EQ(stage0[2].value, 1u);
  EXPECT_EQ(stage0[3].state, 15u);
  // The camera space mode sits in the top digit and the coordinate index 1 in the low part.
  EXPECT_EQ(stage0[3].value, 0x30000001u);
  EXPECT_EQ(stage0[4].state, 16u);
  // TTFF_Count3 gives 3 and TTFF_Projected adds 256.
  EXPECT_EQ(stage0[4].value, 259u);
  EXPECT_EQ(stage0[5].value, 0x3F000000u);
  EXPECT_TRUE(Stage(0)->GetUseTextureTransformation());
  EXPECT_EQ(Stage(0)->GetTextureFlags(), 0x400000u);
  EXPECT_TRUE(NsfReportRecorder::Saw("DeprecatedTextureStageState (TSS_CONSTANT)"));

  // UseMapIndex stores index 0 as the value of the state.
  EXPECT_EQ(Stage(1)->GetStageStateGroup()->GetEntries()[0].value, 0u);
  // The low bits hold the decal index 2 beside the decal bit 0x1000000.
  EXPECT_EQ(Stage(1)->GetTextureFlags(), 0x10000000u | 0x1000000u | 2u);
  EXPECT_EQ(Stage(1)->GetTextureTransformFlags(), 0x10000001u);
  // A matrix from a global source is kept by name, whereas the constant one of stage 7 is kept as
  // numbers.
  EXPECT_EQ(Stage(1)->GetGlobalName(), "WorldMatrix");
  EXPECT_TRUE(Stage(1)->GetUseTextureTransformation());

  // The sampler without an index was appended after stages 0 and 1.
  EXPECT_EQ(Stage(2)->GetObjTextureFlags(), 0x0500u);
  // Lamp does exist but is a light, so the report differs from the one for Nothing, which is found
  // neither as attribute nor as object.
  EXPECT_TRUE(NsfReportRecorder::Saw("InvalidObjectType at line 23\n    Object name = Lamp"));
  EXPECT_TRUE(NsfReportRecorder::Saw("TextureNotFound at line 24\n    Attribute/Object name = Nothing"));
  // The 1 is Shine's position after Skip; a result of 0 would mean the wrong attribute had been
  // taken.
  EXPECT_EQ(Stage(5)->GetTextureFlags(), 0x2000000u | 1u);
  EXPECT_TRUE(NsfReportRecorder::Saw("GetValue_Texture at line 26\n    Attribute name = Lit"));
  EXPECT_EQ(Stage(7)->GetTextureTransformFlags(), 0x20000000u);
  // The last of the sixteen numbers is the single 2.0, so finding it at index 15 shows that the
  // whole matrix was read in order.
  EXPECT_EQ(Stage(7)->GetTextureTransformation()[15], 2.0f);
}

TEST_F(NsfPassTest, SetsSamplerStates) {
  const char* body =
      "Sampler 0 {\n"
      "  TSamp_AddressU = TAddr_Clamp Save\n"
      "  TSamp_AddressV = TAddr_ClampToEdge\n"
      "  TSamp_AddressW = UseMapValue\n"
      "  TSamp_MinFilter = UseMapValue\n"
      "  TSamp_MagFilter = TexF_Quincunx\n"
      "  TSamp_MipFilter = TexF_QuassianQuad\n"
      "  TSamp_BorderColor = 0xFF00FF00\n"
      "  TSamp_MaxAnisotropy = 8\n"
      "  TSamp_MipMapLODBias = <Bias>\n"
      "  TSamp_AlphaKill = TAK_Enable\n"
      "  TSS_Texture = NTM_Base\n"
      "}";
  EXPECT_EQ(Parse(NsfPassShader(body)), 0);
  const std::vector<NSBStateEntry>& entries = Stage(0)->GetSamplerStateGroup()->GetEntries();
  // Ten sampler states are given and five stored: AddressU, MinFilter, MipFilter, BorderColor and
  // MaxAnisotropy. Deprecated values, UseMapValue on an address and the undeclared attribute Bias
  // add no entry, and none of them fails the file.
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].state, 0u);
  EXPECT_EQ(entries[0].value, 2u);
  EXPECT_EQ(entries[0].flags, NSBStateGroup::FLAG_SAVE);
  EXPECT_EQ(entries[1].state, 5u);
  // UseMapValue is stored as the marker 0x7FFFFFFF together with its own flag, which keeps it
  // apart from a filter code.
  EXPECT_EQ(entries[1].value, 0x7FFFFFFFu);
  EXPECT_EQ(entries[1].flags, NSBStateGroup::FLAG_USE_MAP_VALUE);
  EXPECT_EQ(entries[2].value, 5u);
  EXPECT_EQ(entries[2].flags, 0u);
  EXPECT_EQ(entries[3].value, 0xFF00FF00u);
  EXPECT_EQ(entries[4].value, 8u);
  // The texture named in the sampler block goes into the texture flags of the stage, not into the
  // sampler group.
  EXPECT_EQ(Stage(0)->GetTextureFlags(), 0x200000u);
  EXPECT_TRUE(NsfReportRecorder::Saw("Deprecated value for TSAMP_ADDRESSV SamplerState"));
  EXPECT_TRUE(NsfReportRecorder::Saw("UseMapValue not allowed for TSAMP_ADDRESSW SamplerState"));
  EXPECT_TRUE(NsfReportRecorder::Saw("Deprecated value for TSAMP_MAGFILTER SamplerState"));
  EXPECT_TRUE(NsfReportRecorder::Saw("DeprecatedSamplerState (TSAMP_ALPHAKILL)"));
}

TEST_F(NsfPassTest, AttributeValuesOnlyForNumericSamplerStates) {
  struct Case {
    const char* entry;
    bool parses;
  };
  // An attribute in angle brackets is accepted by the grammar where the value is a number. Address
  // and filter states take names, so brackets there are a syntax error that fails the whole file.
  for (Case c : {Case{"TSamp_BorderColor = <Edge>", true}, Case{"TSamp_MaxMipLevel = <Level>", true},
                 Case{"TSamp_AddressU = <Mode>", false}, Case{"TSamp_MinFilter = <Filter>", false}}) {
    EXPECT_EQ(Parse(NsfPassShader(std::string("Sampler 0 { ") + c.entry + " }")) == 0, c.parses) << c.entry;
  }
}

TEST_F(NsfPassTest, ADecalIndexStaysInsideItsField) {
  // 3145733 is 0x300005. Its upper bits would run into the flags above the index, among them
  // 0x200000, the one NTM_Base sets, so just the low part 5 is kept.
  EXPECT_EQ(Parse(NsfPassShader("Stage 0 { TSS_Texture = NTM_Decal 3145733 }")), 0);
  EXPECT_EQ(Stage(0)->GetTextureFlags(), 0x1000000u | 5u);
}

// Mappings standing in for the renderer's: "Position" is a light mapping,
// and the predefined "World" is a matrix4.
bool NsfLookUpMapping(const char* name, uint32_t& mapping) {
  // The mapping is written even for a name that is refused, so the result decides whether it
  // counts.
  mapping = 7;
  return std::strcmp(name, "Position") == 0;
}
// Accepts the object types 1 to 4. The point light is type 2 and passes; the fog map is refused
// although its mapping name is known.
bool NsfMappingSuitsType(uint32_t type, uint32_t) { return type >= 1 && type <= 4; }
// 9 is the type code of a 4x4 matrix, and 0 means that the name has no known type.
uint32_t NsfPredefinedType(const char* name) { return std::strcmp(name, "World") == 0 ? 9 : 0; }

TEST_F(NsfPassTest, AddsConstantMapEntriesOfEveryKind) {
  // The functions have to be in place before Parse, which looks up object and defined mappings
  // through them.
  ShaderConstantMappings::Install({&NsfLookUpMapping, &NsfMappingSuitsType, &NsfPredefinedType});
  const char* before =
      "Attributes { Attrib_Float A Artist 2.0 Attrib_Float B Artist 3.0 Attrib_Point3 P Artist 1.0, 2.0, 3.0 "
      "Attrib_Matrix3 M Artist 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0 Attrib_Float L [2] Artist 1.0, 2.0 }\n"
      "Global_Attributes { Attrib_Color Sky Artist 0.5, 0.5, 1.0 }\n"
      "Objects { Effect_PointLight 3 Lamp Effect_FogMap 0 Fog }\n";
  const char* body =
      "VS_ConstantMap {\n"
      "  CM_Attribute A 0 1 0\n"
      "  CM_Attribute B 1 1 0\n"
      "  CM_Operator AB 2 1 A * B Transpose\n"
      "  CM_Attribute M 3 3 0\n"
      "  CM_Attribute P 6 1 0\n"
      "  CM_Operator MP 7 1 M * P\n"
      "  CM_Attribute L 8 2 0\n"
      "  CM_Global Sky 10 1\n"
      "  CM_Defined World 11 0\n"
      "  CM_Defined Proj ProjVar 5\n"
      "  CM_Defined BoneMatrix3 20 0 30\n"
      "  CM_Constant Half 12 1 0.5, 0.5, 0.5, 0.5\n"
      "  CM_Object Lamp Position 13\n"
      "  CM_Object Lamp Colour 14\n"
      "  CM_Object Fog Position 15\n"
      "  CM_Object Nobody Position 16\n"
      "  { Platform = DX9 CM_Constant One 17 1 1.0 }\n"
      "}\n"
      "PS_ConstantMap { CM_Defined Light 0 0 CM_Defined Eye 1 0 CM_Operator LE 2 1 Light + Eye }";
  // The three bad CM_Object lines are reported without counting as errors, unlike a bad attribute
  // or operator entry.
  EXPECT_EQ(Parse(NsfPassShader(body, before)), 0);
  NSBConstantMap* vertex = Pass()->GetVertexProgram().constants;
  ASSERT_NE(vertex, nullptr);
  NSBConstantEntry* ab = vertex->GetEntryByKey("AB");
  ASSERT_NE(ab, nullptr);
  // The top digit of the flags tells the kind of entry: 1 constant, 3 attribute, 4 global, 5
  // operator, 6 object. The low digit is the data type, here 4 for a float, and for an operator it
  // is the type of the result.
  EXPECT_EQ(ab->GetFlags(), 0x50000004u);
  // An operator refers to its operands by their positions in the map: A at 0 in the low twelve
  // bits and B at 1 in the twelve above. 0x10000000 means multiply and 0x2000000 stands for
  // Transpose. Entries must therefore not be reordered once an operator points at them.
  EXPECT_EQ(ab->GetExtra(), 0u | (1u << 12) | 0x10000000u | 0x2000000u);
  // A 3x3 matrix times a point3 gives a point3, type 6.
  EXPECT_EQ(vertex->GetEntryByKey("MP")->GetFlags(), 0x50000006u);
  EXPECT_EQ(vertex->GetEntryByKey("A")->GetFlags(), 0x30000004u);
  // Nine floats of four bytes. The array L below takes 2 * 4 = 8 bytes, with a stride of 4 from
  // one element to the next.
  EXPECT_EQ(vertex->GetEntryByKey("M")->GetDataSize(), 36u);
  NSBConstantEntry* array = vertex->GetEntryByKey("L");
  EXPECT_EQ(array->GetDataSize(), 8u);
  EXPECT_EQ(array->GetDataStride(), 4u);
  EXPECT_EQ(vertex->GetEntryByKey("Sky")->GetFlags(), 0x4000000Au);
  // Sky was written with three numbers but takes the room of four floats.
  EXPECT_EQ(vertex->GetEntryByKey("Sky")->GetDataSize(), 16u);
  EXPECT_EQ(vertex->GetEntryByKey("World")->GetShaderRegister(), 11u);
  NSBConstantEntry* projection = vertex->GetEntryByKey("Proj");
  // A variable name in place of a register number leaves the register at 0xFFFFFFFF, so the name
  // has to be used to find the constant.
  EXPECT_EQ(projection->GetShaderRegister(), 0xFFFFFFFFu);
  EXPECT_EQ(projection->GetVariableName(), "ProjVar");
  EXPECT_EQ(projection->GetExtra(), 5u);
  NSBConstantEntry* bones = vertex->GetEntryByKey("BoneMatrix3");
  // For bones the extra word holds the first bone, 0, in its lower half and the bone count, 30, in
  // its upper half. BoneMatrix3 needs three registers a bone, so the entry spans 30 * 3 = 90.
  EXPECT_EQ(bones->GetExtra(), (30u << 16) | 0u);
  EXPECT_EQ(bones->GetRegisterCount(), 90u);
  NSBRequirementSet* requirements = Shader()->GetImplementation(0)->GetRequirements();
  // Parsing a bone entry also records the registers per bone in the requirements of the
  // implementation, outside the constant map.
  EXPECT_EQ(requirements->m_uiBoneMatrixRegisters, 3u);
  EXPECT_EQ(requirements->m_uiBoneCalcMethod, 1u);
  NSBConstantEntry* half = vertex->GetEntryByKey("Half");
  EXPECT_EQ(half->GetFlags(), 0x10000000u);
  EXPECT_EQ(half->GetDataSize(), 16u);
  // Object entries are stored under mapping and object name joined by @@, so two lights can use
  // the same mapping without a clash.
  NSBConstantEntry* lamp = vertex->GetEntryByKey("Position@@Lamp");
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->GetFlags(), 0x60000000u | (2u << 8));
  // The 3 is the index given in the Objects block, not the register 13.
  EXPECT_EQ(lamp->GetExtra(), 3u);
  EXPECT_TRUE(NsfReportRecorder::Saw("IsObjectMappingValidForType at line 21\n    Object name = Lamp\n"
                                     "    Object mapping = Colour"));
  EXPECT_TRUE(NsfReportRecorder::Saw("Object name = Fog\n    Object mapping = Position"));
  EXPECT_TRUE(NsfReportRecorder::Saw("GetObjectByName at line 23\n    Local name = Nobody"));
  // An entry from a platform block is kept apart: the plain lookup misses it, and it is found when
  // its platform is passed.
  EXPECT_EQ(vertex->GetEntryByKey("One"), nullptr);
  EXPECT_NE(vertex->GetEntryByKey("One", NSBConstantMap::NSB_DX9), nullptr);

  // Defined entries of a pixel map count as point4.
  NSBConstantEntry* le = Pass()->GetPixelProgram().constants->GetEntryByKey("LE");
  ASSERT_NE(le, nullptr);
  EXPECT_EQ(le->GetFlags(), 0x50000007u);
}

struct NsfFailingEntryCase {
  const char* entries;
  const char* report;
  int errors;
};

TEST_F(NsfPassTest, FailingConstantEntriesFailTheFile) {
  // The engine's mapping tables, as a program has them: a defined mapping
  // such as World has a type.
  NiConstantMap::CreatePredefinedMappings();
  // Replaces whatever mapping functions were installed before, since the World rows need the
  // engine's own types.
  ShaderConstantMappings::Install(ShaderConstantMappings::EngineMappings());
  const char* before =
      "Attributes { Attrib_Float A Artist 2.0 Attrib_Point2 P Artist 1.0, 2.0 "
      "Attrib_Matrix3 M Artist 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0 Attrib_Texture T Artist }\n"
      "Objects { Effect_PointLight 0 Lamp }\n";
  // Failing attribute entries count one error and failing operators two. A constant cannot be an
  // operand, and an operand must already be in the map: X cannot use itself, because it is not
  // there while its own line is read.
  const NsfFailingEntryCase cases[] = {
      {"CM_Attribute Missing 0 1 0", "AddAttributeToConstantMap!", 1},
      {"CM_Attribute T 0 1 0", "AddAttributeToConstantMap!", 1},
      {"CM_Constant C 0 1 1.0 CM_Attribute A 1 1 0 CM_Operator X 2 1 C * A", "Invalid Operator Type", 2},
      {"CM_Attribute P 0 1 0 CM_Attribute M 1 3 0 CM_Operator X 4 1 P * M", "Result was invalid", 2},
      {"CM_Attribute A 0 1 0 CM_Operator X 1 1 A * Missing", "CM_Operator operand not found", 2},
      {"CM_Attribute A 0 1 0 CM_Operator X 1 1 A * X", "CM_Operator operand not found", 2},
      {"CM_Defined World 0 0 CM_Attribute P 1 1 0 CM_Operator X 4 1 World * P", "Result was invalid", 2},
      {"{ Platform = DX9 { Platform = PS3 CM_Attribute A 0 1 0 } }", "Embedded ConstantMap Platform-block", 1},
  };
  for (const NsfFailingEntryCase& c : cases) {
    SCOPED_TRACE(c.entries);
    // The recorded reports are shared, so without clearing them a row could pass on the text of an
    // earlier one.
    NsfReportRecorder::Reports().clear();
    EXPECT_EQ(Parse(NsfPassShader(std::string("VS_ConstantMap { ") + c.entries + " }", before)), c.errors);
    EXPECT_TRUE(NsfReportRecorder::Saw(c.report));
  }
  // A 4x4 matrix scaled by a float is a 4x4 matrix.
  EXPECT_EQ(Parse(NsfPassShader("VS_ConstantMap { CM_Defined World 0 0 CM_Attribute A 4 1 0 "
                                "CM_Operator X 5 4 World * A }",
                                before)),
            0);
}

TEST(NSFParserOperators, ResultTypesFollowTheOperatorTables) {
  struct Case {
    // The type codes are those in the low digits of the entry flags, and a result of 0 means that
    // the combination is not allowed.
    uint32_t op, first, second, result;
  };
  // The same operator codes are stored in the extra word of an operator entry.
  const uint32_t multiply = 0x10000000, divide = 0x20000000, add = 0x30000000, subtract = 0x40000000;
  // The operator matters as much as the types: 3 times 3 stays 3, but 3 divided by 3 gives 4, the
  // float type. A point3 and a 3x3 matrix (6 and 8) multiply in either order, while a point2 (5)
  // with that matrix gives 0. Operator 0 gives 0 as well.
  for (Case c : {Case{multiply, 8, 3, 6}, Case{multiply, 8, 6, 6}, Case{multiply, 6, 8, 6}, Case{multiply, 5, 8, 0},
                 Case{multiply, 9, 10, 10}, Case{multiply, 10, 9, 10}, Case{multiply, 3, 3, 3},
                 Case{divide, 3, 3, 4}, Case{divide, 7, 4, 7}, Case{divide, 7, 7, 7}, Case{divide, 8, 4, 0},
                 Case{add, 3, 3, 3}, Case{add, 3, 4, 4}, Case{subtract, 9, 9, 9}, Case{add, 6, 7, 0},
                 Case{0, 4, 4, 0}}) {
    SCOPED_TRACE(testing::Message() << c.op << " " << c.first << " " << c.second);
    EXPECT_EQ(NSFParser::GetOperatorResultType(c.op, c.first, c.second), c.result);
  }
}

TEST_F(NsfPassTest, AFileThatStoppedInsideAPlatformBlockLeavesNoTraceInTheNext) {
  // The unknown word Oops stops the parser while DX9 is still the current platform.
  EXPECT_EQ(Parse(NsfPassShader("VS_ConstantMap { { Platform = DX9 CM_Constant A 0 1 1.0 Oops }")), 1);
  EXPECT_EQ(Parse(NsfPassShader("VS_ConstantMap { CM_Constant B 0 1 1.0 }")), 0);
  NSBConstantMap* vertex = Pass()->GetVertexProgram().constants;
  ASSERT_NE(vertex, nullptr);
  EXPECT_NE(vertex->GetEntryByKey("B"), nullptr);
  // Had the platform survived from the first text, B would be stored as a DX9 entry and this
  // lookup would find it.
  EXPECT_EQ(vertex->GetEntryByKey("B", NSBConstantMap::NSB_DX9), nullptr);
}

TEST_F(NsfPassTest, OperandsBeyondTheTwelveBitPositionAreRefused) {
  std::string entries;
  // The constants take positions 0 to 4096, so Far is at 4097 and Near at 4098. Twelve bits end at
  // 4095, and 4097 would spill into the bits of the second operand, so the operator is refused.
  for (int i = 0; i < 4097; ++i) entries += "CM_Constant C" + std::to_string(i) + " 0 1 1.0\n";
  entries += "CM_Defined Far 0 0\nCM_Defined Near 1 0\n";
  // The two object functions can stay null because this text has no CM_Object entry.
  ShaderConstantMappings::Install({nullptr, nullptr, &NsfPredefinedType});
  EXPECT_EQ(Parse(NsfPassShader("PS_ConstantMap { " + entries + " CM_Operator X 2 1 Far * Near }")), 2);
  EXPECT_TRUE(NsfReportRecorder::Saw("CM_Operator operand INVALID INDEX"));
}

TEST_F(NsfPassTest, StoresProgramsPerPlatform) {
  // The short form on the first line sets the file for the three platforms, and the block after it
  // replaces just the XENON one. Order matters, since a later short form would set them again. A
  // file name with a space needs quotes.
  const char* body =
      "VSProgram shaders/skin.vsh main vs_2_0\n"
      "VSProgram { Platform = XENON Program = \"xbox skin.vsh\" SoftwareVP = true }\n"
      "PSProgram { Platform = DX9 | PS3 Program = glow.psh EntryPoint = ps ShaderTarget = ps_2_0 }";
  EXPECT_EQ(Parse(NsfPassShader(body)), 0);
  const NSBPassDesc::Program& vertex = Pass()->GetVertexProgram();
  EXPECT_EQ(vertex.files[NSBPassDesc::PLATFORM_DX9], "shaders/skin.vsh");
  EXPECT_EQ(vertex.files[NSBPassDesc::PLATFORM_XENON], "xbox skin.vsh");
  EXPECT_EQ(vertex.files[NSBPassDesc::PLATFORM_PS3], "shaders/skin.vsh");
  // Entry point and target come from the short form and survive the block, which names neither.
  EXPECT_EQ(vertex.entryPoint, "main");
  EXPECT_EQ(vertex.target, "vs_2_0");
  EXPECT_TRUE(Pass()->GetSoftwareVertexProcessing());
  const NSBPassDesc::Program& pixel = Pass()->GetPixelProgram();
  EXPECT_EQ(pixel.files[NSBPassDesc::PLATFORM_DX9], "glow.psh");
  // A platform not listed in the block keeps an empty file name; there is no fallback to another
  // platform's file.
  EXPECT_EQ(pixel.files[NSBPassDesc::PLATFORM_XENON], "");
  EXPECT_EQ(pixel.files[NSBPassDesc::PLATFORM_PS3], "glow.psh");
  EXPECT_EQ(pixel.entryPoint, "ps");
  EXPECT_EQ(pixel.target, "ps_2_0");

  // SoftwareVP belongs to vertex programs, and in a pixel program block it is a syntax error.
  EXPECT_EQ(Parse(NsfPassShader("PSProgram { Platform = DX9 SoftwareVP = true }")), 1);
}

}  // namespace
