// The shader compiler stand-in: constant registers, code format, the errors
// it must refuse, assembly and the queries on compiled code.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/d3d9/D3D9Caps.h"
#include "platform/d3d9/D3D9ShaderTranslation.h"
#include "platform/d3d9/tests/D3D9TestDevice.h"
#include "platform/d3dx/D3DXHlslCompiler.h"
#include "platform/d3dx/D3DXShader.h"
#include "platform/d3dx/ID3DXBuffer.h"
#include "platform/d3dx/ID3DXConstantTable.h"
#include "testing/Fixture.h"

namespace {

// Feeds HLSL or assembly text to the D3DX entry points and checks the words, constant table and
// error text that come back. The HLSL tests go through CompileHlslText, which copies the code and
// messages into a CompiledHlsl and leaves it owning one reference on the table, released by its
// destructor; ConstantDescOf then looks constants up by name. Code is handled as 32-bit words,
// while buffer sizes are in bytes, hence the divisions by 4. The compile log and its failure hook
// are shared state, so the test that uses them clears them itself. The profile tests at the end
// need a device, which they rebuild for each pair of shader versions.
struct CompiledHlsl {
  HRESULT result = E_FAIL;
  std::vector<uint32_t> code;
  std::string errors;
  ID3DXConstantTable* table = nullptr;
  ~CompiledHlsl() {
    if (table) table->Release();
  }
};

// Fills a struct the caller owns instead of returning one, because a copy of CompiledHlsl would
// hold the same table pointer and release it a second time. Pass a fresh struct for each compile:
// the table pointer is handed straight to the compiler as an output, and nothing here releases an
// earlier one.
void CompileHlslText(const std::string& text, const char* profile, CompiledHlsl& out, const char* entry = "main") {
  ID3DXBuffer* shader = nullptr;
  ID3DXBuffer* errors = nullptr;
  out.result = D3DXCompileShader(text.c_str(), static_cast<uint32_t>(text.size()), nullptr, nullptr, entry, profile,
                                 0, &shader, &errors, &out.table);
  // Either buffer may stay null, depending on the outcome, so each is tested before use. The
  // contents are copied out before the release, since the pointer belongs to the buffer.
  if (shader) {
    const auto* words = static_cast<const uint32_t*>(shader->GetBufferPointer());
    out.code.assign(words, words + shader->GetBufferSize() / 4);
    shader->Release();
  }
  if (errors) {
    // Read as a C string, so this relies on the terminating zero in the message buffer.
    out.errors = static_cast<const char*>(errors->GetBufferPointer());
    errors->Release();
  }
}

// Uses EXPECT and not ASSERT because gtest's ASSERT macros return without a value, which a
// function returning a description cannot do. The name is streamed so that a failure tells which
// constant was asked for.
D3DXCONSTANT_DESC ConstantDescOf(ID3DXConstantTable* table, const char* name) {
  D3DXCONSTANT_DESC desc{};
  // Room for one description on the way in; the call may write the number it found on the way out.
  uint32_t count = 1;
  EXPECT_EQ(table->GetConstantDesc(table->GetConstantByName(nullptr, name), &desc, &count), D3D_OK) << name;
  return desc;
}

}  // namespace

// Each register set counts from 0 on its own, in declaration order. Among the floats World takes
// c0-c3, Rows c4-c7, Bones c8-c97, Normals c98-c100 and Tint c101; UseFog, Count and Base are each
// at 0 in their own sets. Globals that main does not use still get registers and table entries.
TEST(D3DXShaderCompile, RegistersFollowDeclarationOrderPerSet) {
  const std::string text =
      "bool UseFog;\n"
      "float4x4 World;\n"
      "row_major float4x3 Rows;\n"
      "float4x3 Bones[30];\n"
      "float3x3 Normals;\n"
      "int Count;\n"
      "sampler2D Base;\n"
      "float4 Tint : COLOR;\n"
      "bool Flags[2];\n"
      "samplerCUBE Sky;\n"
      "static float Hidden = 2;\n"
      "texture BaseTexture;\n"
      "float4 main(float4 p : POSITION) : POSITION { return mul(p, World) * Tint; }\n";
  CompiledHlsl compiled;
  CompileHlslText(text, "vs_3_0", compiled);
  ASSERT_EQ(compiled.result, D3D_OK) << compiled.errors;
  struct Expected {
    const char* name;
    D3DXREGISTER_SET set;
    uint32_t index, count;
    // The class decides the register count of a matrix: one register per column by default, one
    // per row when row_major. Rows and Bones elements are both float4x3, yet Rows takes 4
    // registers and each Bones element 3, which makes 30 * 3 = 90 for the array.
    D3DXPARAMETER_CLASS cls;
  } expected[] = {{"UseFog", D3DXRS_BOOL, 0, 1, D3DXPC_SCALAR},
                  {"World", D3DXRS_FLOAT4, 0, 4, D3DXPC_MATRIX_COLUMNS},
                  {"Rows", D3DXRS_FLOAT4, 4, 4, D3DXPC_MATRIX_ROWS},
                  {"Bones", D3DXRS_FLOAT4, 8, 90, D3DXPC_MATRIX_COLUMNS},
                  {"Normals", D3DXRS_FLOAT4, 98, 3, D3DXPC_MATRIX_COLUMNS},
                  {"Count", D3DXRS_INT4, 0, 1, D3DXPC_SCALAR},
                  {"Base", D3DXRS_SAMPLER, 0, 1, D3DXPC_OBJECT},
                  {"Tint", D3DXRS_FLOAT4, 101, 1, D3DXPC_VECTOR},
                  {"Flags", D3DXRS_BOOL, 1, 2, D3DXPC_SCALAR},
                  {"Sky", D3DXRS_SAMPLER, 1, 1, D3DXPC_OBJECT}};
  D3DXCONSTANTTABLE_DESC tableDesc{};
  ASSERT_EQ(compiled.table->GetDesc(&tableDesc), D3D_OK);
  // Twelve globals are declared, but the static one and the texture get no entry.
  EXPECT_EQ(tableDesc.Constants, 10u);
  // The high half 0xFFFE marks a vertex shader; the low half is major 3, minor 0, from the vs_3_0
  // profile.
  EXPECT_EQ(tableDesc.Version, 0xFFFE0300u);
  for (uint32_t i = 0; i < 10; ++i) {
    D3DXCONSTANT_DESC desc = ConstantDescOf(compiled.table, expected[i].name);
    EXPECT_STREQ(desc.Name, expected[i].name);
    EXPECT_EQ(desc.RegisterSet, expected[i].set) << expected[i].name;
    EXPECT_EQ(desc.RegisterIndex, expected[i].index) << expected[i].name;
    EXPECT_EQ(desc.RegisterCount, expected[i].count) << expected[i].name;
    EXPECT_EQ(desc.Class, expected[i].cls) << expected[i].name;
    // Table order is declaration order across all sets, so index i must give the same handle as
    // the name.
    EXPECT_EQ(compiled.table->GetConstant(nullptr, i), compiled.table->GetConstantByName(nullptr, expected[i].name));
  }
  D3DXCONSTANT_DESC bones = ConstantDescOf(compiled.table, "Bones");
  // Rows and columns are those of the declared float4x3 type, not the shape in which the registers
  // store it.
  EXPECT_EQ(bones.Rows, 4u);
  EXPECT_EQ(bones.Columns, 3u);
  EXPECT_EQ(bones.Elements, 30u);
  EXPECT_EQ(compiled.table->GetConstantByName(nullptr, "Hidden"), nullptr);
  EXPECT_EQ(compiled.table->GetConstantByName(nullptr, "BaseTexture"), nullptr);
}

// Checks both directions against one fixture: the readers must understand the hand-written words,
// and the compiler must produce the same words from source, apart from the hash and the translated
// program.
TEST(D3DXShaderCompile, CodeMatchesTheHandWrittenFormat) {
  vtest::Bytes fixture = vtest::Fixture("platform/d3dx/tests/data/matrix-vs20.hex");
  std::vector<uint32_t> expected(fixture.size() / 4);
  std::memcpy(expected.data(), fixture.data(), fixture.size());

  ID3DXConstantTable* table = nullptr;
  ASSERT_EQ(D3DXGetShaderConstantTable(expected.data(), &table, static_cast<uint32_t>(expected.size())), D3D_OK);
  D3DXCONSTANT_DESC desc = ConstantDescOf(table, "M");
  EXPECT_EQ(desc.RegisterIndex, 0u);
  EXPECT_EQ(desc.RegisterCount, 4u);
  // Four registers of four 4-byte floats: 4 * 16 = 64.
  EXPECT_EQ(desc.Bytes, 64u);
  table->Release();
  D3DXSEMANTIC inputs[2]{};
  // Starts at 0, so the 1 checked below has to come from the call.
  uint32_t count = 0;
  ASSERT_EQ(D3DXGetShaderInputSemantics(expected.data(), inputs, &count), D3D_OK);
  ASSERT_EQ(count, 1u);
  EXPECT_EQ(inputs[0].Usage, D3DDECLUSAGE_POSITION);

  CompiledHlsl compiled;
  CompileHlslText("float4x4 M;\nfloat4 main(float4 p : POSITION) : POSITION { return mul(p, M); }\n", "vs_2_0",
                  compiled);
  // The translated program follows the table in a comment block of its own.
  D3D9ShaderTranslation translation;
  ASSERT_TRUE(D3D9FindShaderTranslation(compiled.code.data(), compiled.code.size(), translation)) << compiled.errors;
  EXPECT_NE(translation.kGlsl.find("void main()"), std::string::npos) << translation.kFailure;
  // Cuts the code down to its first comment block. Word 0 is the version and word 1 the comment
  // token, whose high half is the number of words that follow it; a length of 16 would keep 2 + 16
  // = 18 words. The final end token is then put back, since the fixture ends with one.
  std::vector<uint32_t> tableOnly(compiled.code.begin(), compiled.code.begin() + 2 + (compiled.code[1] >> 16));
  tableOnly.push_back(compiled.code.back());
  ASSERT_EQ(tableOnly.size(), expected.size());
  // Taken from the fixture because the hash depends on the exact source text. The size check above
  // must come first, so that word 4 exists in both.
  tableOnly[4] = expected[4];  // the source hash
  EXPECT_EQ(tableOnly, expected);
}

// Equal source must give equal words, with nothing in them that varies from run to run.
TEST(D3DXShaderCompile, CodeIsDeterministicAndForeignCodeIsRefused) {
  const std::string text = "float4 main(float4 c : COLOR0) : COLOR { return c; }\n";
  CompiledHlsl first, second, other;
  CompileHlslText(text, "ps_2_0", first);
  CompileHlslText(text, "ps_2_0", second);
  // The extra space changes no token, so a different word 4 shows that the hash covers the raw
  // text.
  CompileHlslText(text + " ", "ps_2_0", other);
  EXPECT_EQ(first.code, second.code);
  EXPECT_NE(first.code[4], other.code[4]);

  // A pixel shader 2.0 version word, one instruction word and the end token, with no comment block
  // to hold a table.
  const uint32_t foreign[] = {0xFFFF0200, 0x00000001, 0x0000FFFF};
  ID3DXConstantTable* table = nullptr;
  EXPECT_EQ(D3DXGetShaderConstantTable(foreign, &table, 3), D3DXERR_INVALIDDATA);
  EXPECT_EQ(table, nullptr);
  // Loses the end token and the word before it. The leading words are unchanged, yet the lookup
  // must fail.
  std::vector<uint32_t> cut(first.code.begin(), first.code.end() - 2);
  EXPECT_EQ(D3DXGetShaderConstantTable(cut.data(), &table, static_cast<uint32_t>(cut.size())), D3DXERR_INVALIDDATA);
}

// Messages are matched as substrings, so a case may give just the part that matters. The register
// cases sit one past each limit: 97 of 96 for vs_1_1, 33 of 32 for ps_2_0. For the float4x4 at
// c4294967295, a 32-bit end would wrap to 4294967295 + 4 = 3 and pass, so the count has to stay at
// 4294967295.
TEST(D3DXShaderCompile, RefusesEachKindOfError) {
  struct Case {
    const char* text;
    const char* profile;
    const char* message;
  } cases[] = {
      {"float4 main() : COLOR { return float4(0, 0, 0, 1); \n", "ps_2_0", "'{' is never closed"},
      {"float4 main() : COLOR { return float4(0, 0, 0, 1)); }\n", "ps_2_0", "unbalanced ')'"},
      {"float a[2; float4 main() : COLOR { return 0; }\n", "ps_2_0", "'[' is never closed"},
      {"float4 main() : COLOR { return Missing; }\n", "ps_2_0", "undeclared identifier 'Missing'"},
      {"struct V { float4 p : POSITION; };\nfloat4 main(V v) : POSITION { return v.q; }\n", "vs_2_0",
       "'q' is not a member of any structure"},
      {"float4 main() : COLOR { float4 a = 1; return a + b; }\n", "ps_2_0", "undeclared identifier 'b'"},
      {"float4 main() : COLOR { return Shade(1); }\n", "ps_2_0", "undefined function 'Shade'"},
      {"float4 F(float a, float b) { return a + b; }\nfloat4 main() : COLOR { return F(1); }\n", "ps_2_0",
       "function 'F' does not take 1 arguments"},
      {"float4 main() : COLOR { return max(1, ); }\n", "ps_2_0", "empty argument"},
      {"float4 other() : COLOR { return 0; }\n", "ps_2_0", "entry point 'main' not found"},
      {"float4 main() : COLOR { return 0; }\n", "ps_9_0", "invalid profile 'ps_9_0'"},
      {"float4 main() : COLOR { return 0; }\n", "xs_2_0", "invalid profile 'xs_2_0'"},
      {"float4 C[97];\nfloat4 main() : POSITION { return C[0]; }\n", "vs_1_1", "97 float registers, the profile has 96"},
      {"float4 C[257];\nfloat4 main() : POSITION { return C[0]; }\n", "vs_2_0", "257 float registers"},
      {"float4 C[33];\nfloat4 main() : COLOR { return C[0]; }\n", "ps_2_0", "33 float registers, the profile has 32"},
      // Register numbers past 32 bits, and ones whose end would wrap to a small one.
      {"float4 A : register(c4294967296);\nfloat4 main() : POSITION { return A; }\n", "vs_2_0",
       "4294967295 float registers"},
      {"float4x4 M : register(c4294967295);\nfloat4 main() : POSITION { return M[0]; }\n", "vs_2_0",
       "4294967295 float registers"},
      {"float4 C[225];\nfloat4 main() : COLOR { return C[0]; }\n", "ps_3_0", "225 float registers"},
      {"sampler2D S[17];\nfloat4 main() : COLOR { return 0; }\n", "ps_3_0", "too many samplers: 17"},
      {"struct O { float4 p : POSITION; float4 t : TEXCOORD8; };\nO main() { O o; o.p = 0; o.t = 0; return o; }\n",
       "vs_2_0", "too many interpolators: TEXCOORD8"},
      // 2^32 + 0: a wrapped index would be TEXCOORD0 and pass.
      {"struct O { float4 p : POSITION; float4 t : TEXCOORD4294967296; };\n"
       "O main() { O o; o.p = 0; o.t = 0; return o; }\n",
       "vs_2_0", "too many interpolators: TEXCOORD4294967296"},
      {"float4 main() : COLOR { Unknown x; return 0; }\nUnknown y;\n", "ps_2_0", "unknown type 'Unknown'"},
  };
  for (const Case& c : cases) {
    CompiledHlsl compiled;
    CompileHlslText(c.text, c.profile, compiled);
    EXPECT_NE(compiled.result, D3D_OK) << c.text;
    EXPECT_NE(compiled.errors.find(c.message), std::string::npos) << c.text << " gave: " << compiled.errors;
    // A refused compile hands out neither code nor table, only the message.
    EXPECT_TRUE(compiled.code.empty());
    EXPECT_EQ(compiled.table, nullptr);
  }
}

// Names match in any letter case and a missing number means index 0. The whole text must fit:
// POSITIONT is its own usage and not POSITION with a tail, and a letter after the digits is
// refused. Holding a large index at 4294967295 is what lets the compiler's interpolator limit
// catch it; wrapped, 4294967297 would read as TEXCOORD1.
TEST(D3DXShaderCompile, SemanticsNameAUsageAndAnIndex) {
  struct SemanticCase {
    const char* text;
    bool known;
    uint32_t usage;
    uint32_t index;
  };
  const SemanticCase cases[] = {
      {"POSITION", true, D3DDECLUSAGE_POSITION, 0},
      {"positiont", true, D3DDECLUSAGE_POSITIONT, 0},
      {"TexCoord3", true, D3DDECLUSAGE_TEXCOORD, 3},
      {"COLOR1", true, D3DDECLUSAGE_COLOR, 1},
      {"TEXCOORD4294967295", true, D3DDECLUSAGE_TEXCOORD, 4294967295u},
      // Past 2^32 - 1 the index stays there instead of wrapping.
      {"TEXCOORD4294967297", true, D3DDECLUSAGE_TEXCOORD, 4294967295u},
      {"TEXCOORD99999999999999999999999", true, D3DDECLUSAGE_TEXCOORD, 4294967295u},
      {"TEXCOORD1x", false, 0, 0},
      {"VPOS", false, 0, 0},
  };
  for (const SemanticCase& c : cases) {
    D3DXSEMANTIC parsed{};
    ASSERT_EQ(D3DXParseSemantic(c.text, parsed), c.known) << c.text;
    // The usage and index of a refused semantic are not checked.
    if (!c.known) continue;
    EXPECT_EQ(parsed.Usage, c.usage) << c.text;
    EXPECT_EQ(parsed.UsageIndex, c.index) << c.text;
  }
}

// One shader that combines a macro, an input and an output structure, an out parameter, several
// declarators in one statement, a loop, swizzles and a matrix element, all of which must pass the
// same checks that refuse the bad cases.
TEST(D3DXShaderCompile, AcceptsTheEngineSubset) {
  const std::string text =
      "#define LIGHTS 2\n"
      "float4x4 g_World;\nfloat4 g_Light[LIGHTS];\nsampler2D Base : register(s3);\n"
      "struct VertexIn { float4 Position : POSITION; float3 Normal : NORMAL; float2 UV : TEXCOORD0; };\n"
      "struct VertexOut { float4 PosProjected : POSITION; float2 UV : TEXCOORD0; float4 Color : COLOR0; };\n"
      "void TransformPosition(float4 Position, float4x4 World, out float4 Out) { Out = mul(Position, World); }\n"
      "VertexOut main(VertexIn In) {\n"
      "  VertexOut Out;\n"
      "  TransformPosition(In.Position, g_World, Out.PosProjected);\n"
      "  float3 sum = 0, n = normalize(In.Normal);\n"
      "  for (int i = 0; i < LIGHTS; i++) { sum += saturate(dot(n, g_Light[i].xyz)); }\n"
      "  Out.UV = In.UV; Out.Color = float4(sum, 1).rgba; Out.Color.a = g_World._m33;\n"
      "  return Out;\n"
      "}\n";
  CompiledHlsl compiled;
  CompileHlslText(text, "vs_2_0", compiled);
  ASSERT_EQ(compiled.result, D3D_OK) << compiled.errors;
  // Two registers show that LIGHTS was expanded before the array was sized.
  EXPECT_EQ(ConstantDescOf(compiled.table, "g_Light").RegisterCount, 2u);
  // The explicit s3 wins over declaration order, which would have given 0.
  EXPECT_EQ(ConstantDescOf(compiled.table, "Base").RegisterIndex, 3u);
  D3DXSEMANTIC inputs[4]{};
  // Set to the size of the array; the call replaces it with the number of inputs, here the three
  // members of VertexIn in their order.
  uint32_t count = 4;
  ASSERT_EQ(D3DXGetShaderInputSemantics(compiled.code.data(), inputs, &count), D3D_OK);
  ASSERT_EQ(count, 3u);
  EXPECT_EQ(inputs[1].Usage, D3DDECLUSAGE_NORMAL);
  EXPECT_EQ(inputs[2].Usage, D3DDECLUSAGE_TEXCOORD);
}

// The version may be written with dots and may follow a comment line. Assembled code carries the
// version word but no constant table, so asking for one is an error and not an empty table.
TEST(D3DXShaderCompile, AssemblyKeepsItsVersionAndHasNoTable) {
  const char text[] = "; a comment\n  vs.1.1\n dcl_position v0\n mov oPos, v0\n";
  ID3DXBuffer* shader = nullptr;
  // The length leaves out the literal's terminating zero.
  ASSERT_EQ(D3DXAssembleShader(text, sizeof(text) - 1, nullptr, nullptr, 0, &shader, nullptr), D3D_OK);
  const auto* code = static_cast<const uint32_t*>(shader->GetBufferPointer());
  EXPECT_EQ(D3DXGetShaderVersion(code), 0xFFFE0101u);
  ID3DXConstantTable* table = nullptr;
  EXPECT_EQ(D3DXGetShaderConstantTable(code, &table, shader->GetBufferSize() / 4), D3DXERR_INVALIDDATA);
  // Released only now because code points into this buffer.
  shader->Release();

  ID3DXBuffer* errors = nullptr;
  const char missing[] = "mov oPos, v0\n";
  EXPECT_NE(D3DXAssembleShader(missing, sizeof(missing) - 1, nullptr, nullptr, 0, &shader, &errors), D3D_OK);
  ASSERT_NE(errors, nullptr);
  EXPECT_NE(std::string(static_cast<const char*>(errors->GetBufferPointer())).find("missing shader version"),
            std::string::npos);
  errors->Release();
}

TEST(D3DXShaderCompile, RecordsEveryCompileAndFailsOnDemand) {
  // The log outlives a single test, so records of earlier compiles would upset the count of 2
  // below.
  D3DXCompileLog::Clear();
  // The hook sees the record of each compile and refuses those for which it returns true, here by
  // profile alone, so the same text passes as ps_2_0.
  D3DXCompileLog::SetFailure([](const D3DXCompileRecord& record) { return record.profile == "ps_3_0"; });
  CompiledHlsl fine, refused;
  const std::string text = "float4 main() : COLOR { return 1; }\n";
  CompileHlslText(text, "ps_2_0", fine);
  CompileHlslText(text, "ps_3_0", refused);
  // Removed before the checks, because a failed ASSERT leaves the test at once and the hook would
  // go on refusing ps_3_0 in later tests.
  D3DXCompileLog::SetFailure(nullptr);
  EXPECT_EQ(fine.result, D3D_OK);
  EXPECT_NE(refused.result, D3D_OK);
  EXPECT_NE(refused.errors.find("injected"), std::string::npos);
  // The refused compile is logged too, and records keep the order of the calls.
  ASSERT_EQ(D3DXCompileLog::Records().size(), 2u);
  EXPECT_EQ(D3DXCompileLog::Records()[1].profile, "ps_3_0");
  EXPECT_EQ(D3DXCompileLog::Records()[0].entry, "main");
  EXPECT_EQ(D3DXCompileLog::Records()[0].text, text);
  D3DXCompileLog::Clear();
}

// Replaces the base fixture's single device with one per pair of shader versions. SetUp is empty
// so that no device is made beforehand; MakeDevice tears down what the last call built, writes the
// new caps to the adapter and only then creates the device. The last device is left to the
// inherited TearDown, which gtest runs after the test.
class D3DXProfileTest : public D3D9DeviceTest {
 protected:
  void SetUp() override {}
  void MakeDevice(uint32_t vs, uint32_t ps) {
    D3D9DeviceTest::TearDown();
    D3D9Machine::Get().m_kAdapters[0].kHalCaps = D3D9MakeCaps(D3DDEVTYPE_HAL, vs, ps);
    m_pkD3D = Direct3DCreate9(D3D_SDK_VERSION);
    m_kParams = DefaultParameters();
    ASSERT_EQ(m_pkD3D->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING, &m_kParams,
                                    &m_pkDevice),
              D3D_OK);
  }
};

// Versions are packed as major in the high byte and minor in the low one: 0x104 gives ps_1_4 and
// 0x300 gives ps_3_0. Vertex and pixel versions are read separately, as the 0x101 and 0x104 row
// shows, and version 0 stands for no shader support, with no profile name.
TEST_F(D3DXProfileTest, ProfilesFollowTheDeviceCaps) {
  struct Case {
    uint32_t vs, ps;
    const char* vertex;
    const char* pixel;
  } cases[] = {{0x300, 0x300, "vs_3_0", "ps_3_0"}, {0x200, 0x200, "vs_2_0", "ps_2_0"},
               {0x101, 0x104, "vs_1_1", "ps_1_4"}, {0, 0, nullptr, nullptr}};
  for (const Case& c : cases) {
    MakeDevice(c.vs, c.ps);
    const char* vertex = D3DXGetVertexShaderProfile(m_pkDevice);
    const char* pixel = D3DXGetPixelShaderProfile(m_pkDevice);
    // Null is turned into an empty string on both sides, so the row without shader support
    // compares like the others.
    EXPECT_STREQ(vertex ? vertex : "", c.vertex ? c.vertex : "");
    EXPECT_STREQ(pixel ? pixel : "", c.pixel ? c.pixel : "");
  }
  EXPECT_EQ(D3DXGetVertexShaderProfile(nullptr), nullptr);
}
