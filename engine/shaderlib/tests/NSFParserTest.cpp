// The text shader parser: file structure, attributes, objects, packing
// definitions, implementations, requirements, user data and failures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/render/NiD3DUtility.h"
#include "engine/shaderlib/NSBImplementation.h"
#include "engine/shaderlib/NSBPackingDef.h"
#include "engine/shaderlib/NSBPassDesc.h"
#include "engine/shaderlib/NSBRequirementSet.h"
#include "engine/shaderlib/NSBUserDefinedDataBlock.h"
#include "engine/shaderlib/NSBUserDefinedDataSet.h"
#include "engine/shaderlib/NSBConstantEntry.h"
#include "engine/shaderlib/tests/NsfTestSupport.h"

namespace {

// Parse feeds the text to the fixture's m_kParser and returns the number of counted errors, 0 when
// there are none. The shaders stay in m_kParser.GetShaders() in file order, and Shader(i) reaches
// them. The second block is written in lower case, so the keyword matches in either case.
// Neighbouring quoted strings are joined with nothing put between them: the space in "first part"
// is the one inside the first literal.
TEST_F(NsfParserTest, TwoShaderBlocksGiveTwoShaders) {
  EXPECT_EQ(Parse("NSFShader A { \"first \" \"part\" }\nnsfshader B { }"), 0);
  ASSERT_EQ(m_kParser.GetShaders().size(), 2u);
  EXPECT_EQ(Shader(0)->GetName(), "A");
  EXPECT_EQ(Shader(0)->GetDescription(), "first part");
  EXPECT_EQ(Shader(1)->GetName(), "B");
}

// A syntax error ends the parse at once, so the count is 1 however much text follows. Shader A had
// been opened before the bad identifier and stays in the list.
TEST_F(NsfParserTest, FirstSyntaxErrorFailsTheWholeFile) {
  const char* text =
      "NSFShader A { Implementation I { Pass P { RenderStats { ZEnable = true } } } }\n"
      "NSFShader B { }";
  EXPECT_EQ(Parse(text), 1);
  EXPECT_TRUE(NsfReportRecorder::Saw("syntax error, unexpected N_STRING"));
  EXPECT_TRUE(NsfReportRecorder::Saw("* ERROR: test.nsf\nInvalid identifier 'RenderStats' at line 1"));
  EXPECT_TRUE(NsfReportRecorder::Saw("FAILED - 1 errors found"));
  // The second shader block was never reached.
  EXPECT_EQ(m_kParser.GetShaders().size(), 1u);

  // The grammar wants at least one shader block, so an empty text is an error and not an empty
  // result.
  EXPECT_EQ(Parse(""), 1);
  EXPECT_TRUE(NsfReportRecorder::Saw("syntax error, unexpected $end, expecting NSFSHADER"));
  EXPECT_EQ(Parse("NSFShader A { }\n/* open\n"), 1);
  EXPECT_TRUE(NsfReportRecorder::Saw("* ERROR: test.nsf\nEOF in comment at line 3\n"));
  // The 32 digits make a version token of 35 characters, which is refused for its length before
  // its value matters.
  EXPECT_EQ(Parse("NSFShader A { Implementation I { Requirements { VSVersion = v" + std::string(32, '1') +
                  ".0 } } }"),
            1);
  EXPECT_TRUE(NsfReportRecorder::Saw("Version number too long at line 1\n"));
  // A file that cannot be read, or a null path, gives -1 instead of an error count. A caller that
  // checks only for results above 0 would take this for success.
  EXPECT_EQ(m_kParser.ParseFile("/no/such/file.nsf"), -1);
  EXPECT_EQ(m_kParser.ParseFile(nullptr), -1);
}

// The parse error's line also reaches the shader system's message callback.
std::string g_kParserCallbackText;
// The callback is a plain function pointer and cannot capture anything, so the text is gathered in
// a file-level string. It appends, because more than one message may arrive during one parse.
void RecordParserMessage(const char* pcText) { g_kParserCallbackText += pcText; }

TEST_F(NsfParserTest, ParseErrorsReachTheShaderMessageCallback) {
  g_kParserCallbackText.clear();
  // The callback is set for the whole process, not for this parser. It is taken off again right
  // after the parse, so that later tests do not write into the string.
  NiD3DUtility::SetLogCallback(&RecordParserMessage);
  EXPECT_EQ(Parse("NSFShader A { Bogus }"), 1);
  NiD3DUtility::SetLogCallback(nullptr);
  const char* pcLine = "* ERROR: Invalid identifier 'Bogus' at line 1 (syntax error, unexpected N_STRING)\n";
  // Searching backwards from position 0 can only match at the very start, so this checks a prefix.
  // Other messages may follow the line.
  EXPECT_EQ(g_kParserCallbackText.rfind(pcLine, 0), 0u) << g_kParserCallbackText;
}

// The attribute type answers from the local attributes first, then the global ones.
TEST_F(NsfParserTest, AttributeTypeByName) {
  // Scale stands in both groups with different types, float locally and bool globally, so the type
  // returned shows which group was searched first. Tint is only global and proves that the second
  // search takes place.
  EXPECT_EQ(Parse("NSFShader A { Attributes { Attrib_Float Scale Artist 1.5 }\n"
                  "  Global_Attributes { Attrib_Bool Scale Artist true Attrib_Color Tint Artist 1.0, 1.0, 1.0 } }"),
            0);
  EXPECT_EQ(NSFParser::GetAttributeType(Shader(), "Scale"), NSFParser::TYPE_FLOAT);
  EXPECT_EQ(NSFParser::GetAttributeType(Shader(), "Tint"), NSFParser::TYPE_COLOR);
  // 0 stands for "no type" and covers an unknown name, an empty name and a null shader alike.
  EXPECT_EQ(NSFParser::GetAttributeType(Shader(), "Missing"), 0u);
  EXPECT_EQ(NSFParser::GetAttributeType(Shader(), ""), 0u);
  EXPECT_EQ(NSFParser::GetAttributeType(nullptr, "Scale"), 0u);
  // Outside a shader block there is no shader to ask.
  EXPECT_EQ(m_kParser.GetAttributeType("Scale"), 0u);
}

// The limit applies to the joined description, not to a single literal: 6000 and 200 characters
// would each fit alone. Of the 6200 together the first 6143 are kept and 57 are dropped, and the
// loss counts as one error.
TEST_F(NsfParserTest, OverlongTextIsACountedError) {
  std::string description = "\"" + std::string(6000, 'd') + "\" \"" + std::string(200, 'e') + "\"";
  EXPECT_EQ(Parse("NSFShader A { " + description + " }"), 1);
  EXPECT_EQ(Shader()->GetDescription().size(), 6143u);
  // A platform name of 64 characters is likewise too long, and is counted as an error. An unknown
  // platform name of ordinary length is not.
  std::string platform(64, 'P');
  EXPECT_EQ(Parse("NSFShader A { Implementation I { Requirements { Platform = " + platform + " } } }"), 1);
}

TEST_F(NsfParserTest, AddsAttributesOfEveryType) {
  const char* text =
      "NSFShader A {\n"
      "  Attributes {\n"
      "    Attrib_Bool Lit Artist true\n"
      "    Attrib_UInt Count Hidden 3 [1 5]\n"
      "    Attrib_Float Scale Artist 1.5 [0.0 2.0]\n"
      "    Attrib_Point2 Pair [2] Artist 1.0, 2.0, 3.0\n"
      "    Attrib_Float Pairs [2] Artist 1.0, 2.0, 3.0, 4.0, 5.0\n"
      "    Attrib_Point3 Dir Artist 0.0, 1.0, 0.0 [(0.0, 0.0, 0.0) (1.0, 1.0, 1.0)]\n"
      "    Attrib_Color Tint Artist 1.0, 0.5, 0.25\n"
      "    Attrib_Color TintA Artist 1.0, 0.5, 0.25, 0.75\n"
      "    Attrib_Texture T0 Artist\n"
      "    Attrib_Texture T5 Artist 5 \"maps\\glow.dds\"\n"
      "    Attrib_Texture T1 Artist tex/base.dds\n"
      "    Attrib_Bool Lit Artist false\n"
      "  }\n"
      "  Global_Attributes { Attrib_UInt G Artist 7 [1 5] }\n"
      "}";
  // The result is 0 although the text holds a repeated name and a wrong number of values. Such
  // entries are reported, but they are not counted as errors.
  EXPECT_EQ(Parse(text), 0);
  NSBAttributeList& list = Shader()->GetAttributeList();
  // The local block has twelve declarations. The second Lit is refused, which leaves 11; G goes to
  // the global list and is not counted here.
  EXPECT_EQ(list.GetEntryCount(), 11u);
  bool lit = false;
  // The lookup ignores case. The value is still that of the first Lit, so a repeated name does not
  // overwrite the earlier entry.
  EXPECT_TRUE(list.FindEntry("lit")->GetValue_Bool(lit));
  EXPECT_TRUE(lit);
  EXPECT_TRUE(NsfReportRecorder::Saw("AddAttribDesc_Bool at line 14\n    Desc name = Lit"));

  NSBAttributeEntry* count = list.FindEntry("Count");
  EXPECT_TRUE(count->IsHidden());
  EXPECT_TRUE(count->IsRanged());
  float low = 0, high = 0;
  EXPECT_TRUE(list.FindEntry("Scale")->GetRange_Float(low, high));
  EXPECT_EQ(high, 2.0f);

  NSBAttributeEntry* pair = list.FindEntry("Pair");
  // An array entry has a type of its own, 14, and keeps the type of its elements separately.
  EXPECT_EQ(pair->GetType(), 14u);
  EXPECT_EQ(pair->GetArrayElementType(), 5u);
  EXPECT_EQ(pair->GetArrayCount(), 2u);
  // Two Point2 elements need four floats, but the text gives three. The missing fourth is filled
  // with 0. The values are held as raw words, so they are copied bytewise to be read as floats.
  float padded[4];
  std::memcpy(padded, pair->GetArrayWords().data(), sizeof(padded));
  EXPECT_EQ(padded[2], 3.0f);
  EXPECT_EQ(padded[3], 0.0f);
  // Too many values are cut to the declared size: of the five floats two are stored, one word
  // each, and the message names both counts.
  EXPECT_EQ(list.FindEntry("Pairs")->GetArrayWords().size(), 2u);
  EXPECT_TRUE(NsfReportRecorder::Saw("Expected 2 float values but found 5"));

  EXPECT_TRUE(list.FindEntry("Dir")->IsRanged());
  float rgba[4];
  // A colour given with three components gets an alpha of 1.0. One with four keeps its own.
  ASSERT_TRUE(list.FindEntry("Tint")->GetValue_ColorRGBA(rgba));
  EXPECT_EQ(rgba[3], 1.0f);
  ASSERT_TRUE(list.FindEntry("TintA")->GetValue_ColorRGBA(rgba));
  EXPECT_EQ(rgba[3], 0.75f);

  // The slot starts at 99 so that the 0 expected for T0 must have been written by the call. T5
  // takes its explicit 5, and T1, declared after it without a number, still gets slot 1, not 6.
  // The file name may be quoted or bare, and its backslash is kept as written.
  uint32_t slot = 99;
  std::string file;
  list.FindEntry("T0")->GetValue_Texture(slot, file);
  EXPECT_EQ(slot, 0u);
  list.FindEntry("T5")->GetValue_Texture(slot, file);
  EXPECT_EQ(slot, 5u);
  EXPECT_EQ(file, "maps\\glow.dds");
  list.FindEntry("T1")->GetValue_Texture(slot, file);
  EXPECT_EQ(slot, 1u);
  EXPECT_EQ(file, "tex/base.dds");

  // A global attribute keeps no range.
  EXPECT_FALSE(Shader()->GetGlobalAttributeList().FindEntry("G")->IsRanged());
}

TEST_F(NsfParserTest, RefusesAnArrayOfNoUsableSize) {
  // Unlike a repeated name, an impossible array size is a counted error, and no entry is added for
  // it.
  EXPECT_EQ(Parse("NSFShader A { Attributes { Attrib_Float F [-1] Artist 1.0 } }"), 1);
  EXPECT_EQ(Shader()->GetAttributeList().GetEntryCount(), 0u);
}

TEST_F(NsfParserTest, ReadsObjectsAndPackingDefinitions) {
  const char* text =
      "NSFShader A {\n"
      "  Objects { Effect_EnvironmentMap 0 Env Effect_PointLight 2 Lamp Effect_SpotLight 1 env }\n"
      "  PackingDef PD {\n"
      "    PD_Stream 1\n"
      "    PD_FixedFunction true\n"
      "    PDP_Position 0 PDT_Float3\n"
      "    PDP_Diffuse 1 PDT_D3DColor\n"
      "    PDP_ExtraData 3 4 PDT_Float4 PDTess_Default PDU_Texcoord 2\n"
      "    PDP_Normal 5\n"
      "    PD_Stream 64 PDP_Tangent 6 PDT_Float3\n"
      "  }\n"
      "  Implementation I { PackingDef PD PackingDef Missing }\n"
      "}\n"
      "NSFShader B { Implementation I { PackingDef PD } }";
  // The repeated object, the stream out of range and the two unknown packing definitions are all
  // reported, yet none of them counts as an error.
  EXPECT_EQ(Parse(text), 0);
  EXPECT_EQ(Shader()->GetObjectList().GetObjectCount(), 2u);
  // Names are compared without regard to case, so "env" collides with "Env" and is refused. The
  // type found is the one from the first declaration.
  EXPECT_EQ(Shader()->GetObjectList().FindObject("ENV")->type, 5u);
  EXPECT_TRUE(NsfReportRecorder::Saw("AddObject at line 2\n    Object name = env"));

  NSBPackingDef* definition = Shader()->FindPackingDef("PD", false);
  ASSERT_NE(definition, nullptr);
  EXPECT_TRUE(definition->GetFixedFunction());
  const std::vector<NSBPackingEntry>& entries = definition->GetEntries();
  // Five elements are written and four are kept: the tangent is refused because it follows
  // PD_Stream 64. A PD_Stream line applies to the elements after it, which is why the position has
  // stream 1.
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].stream, 1u);
  EXPECT_EQ(entries[0].type, 2u);
  EXPECT_EQ(entries[0].usage, 14u);
  EXPECT_EQ(entries[1].input, 4u);
  EXPECT_EQ(entries[1].type, 4u);
  // Extra data is told apart from the named inputs by the top bit: input number 3 is stored as
  // 0x80000003. The second number, 4, is the register, and the 2 after PDU_Texcoord is the usage
  // index.
  EXPECT_EQ(entries[2].input, 0x80000003u);
  EXPECT_EQ(entries[2].reg, 4u);
  EXPECT_EQ(entries[2].usage, 5u);
  EXPECT_EQ(entries[2].usageIndex, 2u);
  // The normal has no PDT_ word, so its type stays at the value for "not given".
  EXPECT_EQ(entries[3].type, 0x7FFFFFFFu);
  EXPECT_TRUE(NsfReportRecorder::Saw("PackingDefinition failed AddPackingEntry"));

  // The unknown name comes after PD in the same implementation and does not clear it: a failed
  // lookup leaves the earlier choice standing.
  EXPECT_EQ(Shader(0)->GetImplementation(0)->GetPackingDef(), "PD");
  EXPECT_TRUE(NsfReportRecorder::Saw("PackingDefinition Missing\n    at line 12\n    NOT FOUND!"));
  // Definitions belong to their shader.
  EXPECT_TRUE(NsfReportRecorder::Saw("PackingDefinition PD\n    at line 14\n    NOT FOUND!"));
  EXPECT_EQ(Shader(1)->GetImplementation(0)->GetPackingDef(), "");
}

TEST_F(NsfParserTest, NumbersImplementationsAndPasses) {
  const char* text =
      "NSFShader A {\n"
      "  Implementation First { ClassName = \"MyShader\" Pass { RenderStates { ZEnable = ZB_TRUE } } }\n"
      "  Implementation Second { \"about\" Pass a { RenderStates { ZEnable = ZB_TRUE } } Pass b { RenderStates { ZEnable = ZB_FALSE } } }\n"
      "  Implementation First { Pass { RenderStates { FillMode = Solid } } }\n"
      "}";
  EXPECT_EQ(Parse(text), 0);
  // Three blocks give two implementations, because the second block named First continues the
  // existing one. Unnamed passes are numbered from 0 again in a continued block.
  ASSERT_EQ(Shader()->GetImplementationCount(), 2u);
  NSBImplementation* first = Shader()->GetImplementation(0);
  EXPECT_EQ(first->GetName(), "First");
  EXPECT_EQ(first->GetClassName(), "MyShader");
  // The continued implementation wrote into its existing pass 0.
  EXPECT_EQ(first->GetPassCount(), 1u);
  // The states of both blocks are merged: ZEnable comes from the first and FillMode from the last.
  EXPECT_EQ(first->GetPass(0, false)->GetRenderStateGroup()->GetStateCount(), 2u);
  EXPECT_EQ(Shader()->GetImplementation(1)->GetPassCount(), 2u);
  EXPECT_EQ(Shader()->GetImplementation(1)->GetDescription(), "about");
}

TEST_F(NsfParserTest, ReadsRequirementsAndWidensTheSummary) {
  const char* text =
      "NSFShader A {\n"
      "  Implementation Hi { Requirements {\n"
      "    VSVersion = v3.0 PSVersion = v2.0 UserVersion = v1.1 Platform = DX9 | Xenon\n"
      "    BonesPerPartition = 20 BinormalTangentUVSource = 1 BinormalTangentMethod = NBTMethod_Max\n"
      "    UsesNiRenderState = true UsesNiLightState = true SoftwareVPRequired = true SoftwareVPFallback = true\n"
      "    Unknown = true } }\n"
      "  Implementation Lo { Requirements { VSVersion = v1.1 PSVersion = v1.4 Platform = Wii } }\n"
      "}";
  // The unknown requirement and the unsupported platform do not make the parse fail.
  EXPECT_EQ(Parse(text), 0);
  NSBRequirementSet* hi = Shader()->GetImplementation(0)->GetRequirements();
  // Versions use Direct3D's form, with the shader kind in the upper half, then a byte for the
  // major and a byte for the minor number: v3.0 becomes 0xFFFE0300. The user version takes the
  // vertex form too.
  EXPECT_EQ(hi->m_uiVSVersion, 0xFFFE0300u);
  EXPECT_EQ(hi->m_uiPSVersion, 0xFFFF0200u);
  EXPECT_EQ(hi->m_uiUserVersion, 0xFFFE0101u);
  EXPECT_EQ(hi->m_uiPlatformFlags, 10u);
  EXPECT_EQ(hi->m_uiBonesPerPartition, 20u);
  EXPECT_EQ(hi->m_uiBinormalTangentUVSource, 1u);
  // The old method name is still accepted and stored, with only a deprecation message.
  EXPECT_EQ(hi->m_uiBinormalTangentMethod, 0x1000u);
  EXPECT_TRUE(NsfReportRecorder::Saw("Deprecated value for BinormalTangentMethod"));
  EXPECT_TRUE(hi->m_bUsesNiRenderState && hi->m_bUsesNiLightState);
  EXPECT_TRUE(hi->m_bSoftwareVPRequired && hi->m_bSoftwareVPAcceptable);
  // Wii gives no platform bit. The shader's flags gather the bits of its implementations, so they
  // stay at the 10 that Hi brought.
  EXPECT_EQ(Shader()->GetImplementation(1)->GetRequirements()->m_uiPlatformFlags, 0u);

  // The summary spans both implementations: vertex versions from v1.1 to v3.0, and v1.4 as the
  // lower of the two pixel versions. Plain integer comparison is enough, since the major byte lies
  // above the minor one.
  EXPECT_EQ(Shader()->GetMinVertexShaderVersion(), 0xFFFE0101u);
  EXPECT_EQ(Shader()->GetMaxVertexShaderVersion(), 0xFFFE0300u);
  EXPECT_EQ(Shader()->GetMinPixelShaderVersion(), 0xFFFF0104u);
  EXPECT_EQ(Shader()->GetPlatformFlags(), 10u);
  EXPECT_EQ(NSFParser::ParsePlatformName("ps3"), 16u);
  EXPECT_EQ(NSFParser::ParsePlatformName(""), 0u);
}

TEST_F(NsfParserTest, StoresUserDataWhereItStands) {
  const char* text =
      "NSFShader A {\n"
      "  UserDefinedData Top { Count = 3 On = true Name = \"text\" Word = word V3 = 1.0, 2.0, 3.0 Odd = 1.0, 2.0, 3.0, 4.0, 5.0 }\n"
      "  Implementation I {\n"
      "    UserDefinedData Mid { X = 1 X = 2 }\n"
      "    UserDefinedData Mid { Y = 1 }\n"
      "    Pass { UserDefinedData Low { Z = 1.0 } }\n"
      "  }\n"
      "}";
  EXPECT_EQ(Parse(text), 0);
  NSBUserDefinedDataBlock* top = Shader()->GetUserDefinedDataSet()->GetBlock("Top", false);
  ASSERT_NE(top, nullptr);
  // The upper bits of the flags are the same in all rows, and the low ones tell the value types
  // apart. A float takes four bytes, so three give 12 and five give 20. Quoted and bare words are
  // stored alike.
  struct Expected {
    const char* key;
    uint32_t flags;
    uint32_t size;
  };
  for (Expected e : {Expected{"Count", 0x30000003, 4}, Expected{"On", 0x30000001, 1},
                     Expected{"Name", 0x30000002, 4}, Expected{"Word", 0x30000002, 4},
                     Expected{"V3", 0x30000006, 12}, Expected{"Odd", 0x30000000, 20}}) {
    SCOPED_TRACE(e.key);
    NSBConstantEntry* entry = top->GetEntryByKey(e.key);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetFlags(), e.flags);
    EXPECT_EQ(entry->GetDataSize(), e.size);
  }
  // Five floats match no known type. The entry is kept with its 20 bytes, but its type bits stay 0
  // and this message is reported.
  EXPECT_TRUE(NsfReportRecorder::Saw("* test.nsf(2): Unsupported or unexpected attribute size"));

  NSBImplementation* implementation = Shader()->GetImplementation(0);
  NSBUserDefinedDataBlock* mid = implementation->GetUserDefinedDataSet()->GetBlock("Mid", false);
  // Opening Mid a second time is reported but continues the existing block, so Y joins X there.
  // Within a block, a repeated key is refused.
  EXPECT_NE(mid->GetEntryByKey("Y"), nullptr);
  EXPECT_TRUE(NsfReportRecorder::Saw("Name = X\n\t Failed to add!"));
  EXPECT_TRUE(NsfReportRecorder::Saw("Name = Mid\n\t ALREADY EXISTS!"));
  // The shader, the implementation and the pass each have a data set of their own, and a block
  // goes to the one it is written in.
  EXPECT_NE(implementation->GetPass(0, false)->GetUserDefinedDataSet()->GetBlock("Low", false), nullptr);
}

}  // namespace
