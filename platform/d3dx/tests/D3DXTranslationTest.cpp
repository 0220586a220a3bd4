// HLSL translated to GLSL for the drawing backend: where constants, samplers
// and values between stages land, the forms blanked out before translation,
// and a failing translation carried with its file and line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/d3d9/D3D9ShaderTranslation.h"
#include "platform/d3dx/D3DXHlslForTranslation.h"
#include "platform/d3dx/D3DXShader.h"
#include "platform/d3dx/ID3DXBuffer.h"

namespace {

// Compiles through the stand-in compiler and reads the translation back
// from the code.
D3D9ShaderTranslation TranslatedHlsl(const std::string& text, const char* entry, const char* profile) {
  // Both buffers come back through out parameters and belong to this function, so each is released
  // here once its contents have been read.
  ID3DXBuffer* shader = nullptr;
  ID3DXBuffer* errors = nullptr;
  D3D9ShaderTranslation translation;
  // The text goes in as a pointer and a length with no file name, so messages about it have no
  // path to show. A failed compile is only an EXPECT: the function still returns, with a default
  // translation, and callers stop at their own check of kGlsl.
  const HRESULT result = D3DXCompileShader(text.c_str(), static_cast<uint32_t>(text.size()), nullptr, nullptr, entry,
                                           profile, 0, &shader, &errors, nullptr);
  EXPECT_EQ(result, D3D_OK) << (errors ? static_cast<const char*>(errors->GetBufferPointer()) : "");
  if (shader) {
    // GetBufferSize counts bytes and the lookup takes a count of 32-bit words, hence the division
    // by 4.
    EXPECT_TRUE(D3D9FindShaderTranslation(static_cast<const uint32_t*>(shader->GetBufferPointer()),
                                          shader->GetBufferSize() / 4, translation));
    shader->Release();
  }
  if (errors) errors->Release();
  return translation;
}

// Searches by register set as well as number, because numbering starts again in each set: c0, i0
// and b0 can all exist at once. Only the first register of a constant matches, so a constant at 2
// that takes 6 registers is not found under 3. The result points into the translation passed in
// and is valid only while that lives; null means no match.
const D3D9ShaderTranslation::Constant* ConstantAtRegister(const D3D9ShaderTranslation& translation, uint32_t set,
                                                          uint32_t reg) {
  for (const D3D9ShaderTranslation::Constant& constant : translation.kConstants) {
    if (constant.uiSet == set && constant.uiRegister == reg) return &constant;
  }
  return nullptr;
}

}  // namespace

TEST(D3DXTranslation, ConstantsTakeWholeRegistersInTheOrderOfTheirMembers) {
  // A float after a float3 would share its register under the packing
  // rules of constant buffers; here each starts a register of its own.
  const std::string text =
      "float3 Tint;\n"
      "float Scale;\n"
      "float4x3 Bones[2];\n"
      "int Count;\n"
      "bool Flag;\n"
      "float4 Far : register(c20);\n"
      "float4 main(float4 p : POSITION, int4 i : BLENDINDICES) : POSITION {\n"
      "  float3 q = mul(p, Bones[i.x]) * Scale + Tint;\n"
      "  if (Flag) q *= Count;\n"
      "  return float4(q, 1) + Far;\n"
      "}\n";
  D3D9ShaderTranslation translation = TranslatedHlsl(text, "main", "vs_2_0");
  ASSERT_FALSE(translation.kGlsl.empty()) << translation.kFailure;
  struct Expected {
    uint32_t set, reg, count, offset;
  };
  // Each register takes 16 bytes of the block, so offsets are the running sum of the counts before
  // them: Bones starts at 32 and takes 6 * 16 = 96 bytes, which puts Count at 128. Count and Flag
  // are both register 0, each in its own set. Far keeps the register it names, 20, but its offset
  // follows straight on from Flag at 160: gaps in register numbers leave no gap in the block.
  const Expected expected[] = {
      {D3D9ShaderTranslation::FLOAT_REGISTERS, 0, 1, 0},   // Tint
      {D3D9ShaderTranslation::FLOAT_REGISTERS, 1, 1, 16},  // Scale
      {D3D9ShaderTranslation::FLOAT_REGISTERS, 2, 6, 32},  // Bones: three columns an element
      {D3D9ShaderTranslation::INT_REGISTERS, 0, 1, 128},   // Count
      {D3D9ShaderTranslation::BOOL_REGISTERS, 0, 1, 144},  // Flag
      {D3D9ShaderTranslation::FLOAT_REGISTERS, 20, 1, 160},
  };
  // Together with the six lookups below, which all use different keys, this shows that nothing
  // else is listed.
  ASSERT_EQ(translation.kConstants.size(), 6u);
  // Looked up by set and register instead of by index, so the order of kConstants is left open.
  for (const Expected& e : expected) {
    const D3D9ShaderTranslation::Constant* constant = ConstantAtRegister(translation, e.set, e.reg);
    ASSERT_NE(constant, nullptr) << e.set << " " << e.reg;
    EXPECT_EQ(constant->uiCount, e.count) << e.reg;
    EXPECT_EQ(constant->uiOffset, e.offset) << e.reg;
  }
  // Far starts at 160 and takes one register of 16 bytes, so the block ends at 176.
  EXPECT_EQ(translation.uiBlockSize, 176u);
  EXPECT_NE(translation.kGlsl.find("uniform VaelornVertexConstants"), std::string::npos) << translation.kGlsl;
  EXPECT_NE(translation.kGlsl.find("layout(binding = 0, std140)"), std::string::npos);
  // Inputs at locations 0, 1 in the order of the entry point's parameters.
  ASSERT_EQ(translation.kInputs.size(), 2u);
  // Usages are the Direct3D declaration usages: 0 is POSITION and 2 is BLENDINDICES.
  EXPECT_EQ(translation.kInputs[0].uiUsage, 0u);
  EXPECT_EQ(translation.kInputs[1].uiUsage, 2u);
  EXPECT_EQ(translation.kInputs[1].kType, "ivec4");
  EXPECT_NE(translation.kGlsl.find("layout(location = 1) in ivec4 VaelornIn_BLENDINDICES0"), std::string::npos);
  // The position is an ordinary output: the backend makes it the clip position.
  ASSERT_EQ(translation.kOutputs.size(), 1u);
  EXPECT_NE(translation.kGlsl.find("layout(location = 19) out vec4 VaelornOut_POSITION0"), std::string::npos);
}

// Between stages a location follows the semantic, unlike the vertex inputs above, which are
// numbered by parameter order. The input struct lists its members out of semantic order so that
// the two schemes would give different results.
TEST(D3DXTranslation, SamplersAndValuesBetweenStagesGoBySemanticAndRegister) {
  const std::string text =
      "sampler2D Base : register(s3);\n"
      "samplerCUBE Sky;\n"
      "struct In { float2 uv : TEXCOORD1; float4 colour : COLOR0; float3 dir : TEXCOORD0; };\n"
      "float4 main(In i) : COLOR { return tex2D(Base, i.uv) * i.colour + texCUBE(Sky, i.dir); }\n";
  D3D9ShaderTranslation translation = TranslatedHlsl(text, "main", "ps_2_0");
  ASSERT_FALSE(translation.kGlsl.empty()) << translation.kFailure;
  EXPECT_NE(translation.kGlsl.find("layout(binding = 3) uniform sampler2D Base"), std::string::npos)
      << translation.kGlsl;
  // The compiler gives the next register after the one named.
  EXPECT_NE(translation.kGlsl.find("layout(binding = 4) uniform samplerCube Sky"), std::string::npos);
  ASSERT_EQ(translation.kSamplers.size(), 2u);
  // TEXCOORD1 is declared first yet lands at 1, and TEXCOORD0 is declared last yet lands at 0.
  // COLOR0 goes to 16, clear of these texture coordinates.
  EXPECT_NE(translation.kGlsl.find("layout(location = 1) in vec2 VaelornIn_TEXCOORD1"), std::string::npos);
  EXPECT_NE(translation.kGlsl.find("layout(location = 16) in vec4 VaelornIn_COLOR0"), std::string::npos);
  EXPECT_NE(translation.kGlsl.find("layout(location = 0) in vec3 VaelornIn_TEXCOORD0"), std::string::npos);
  // Inputs and outputs number their locations separately in GLSL, so this 0 does not clash with
  // TEXCOORD0 above.
  EXPECT_NE(translation.kGlsl.find("layout(location = 0) out vec4 VaelornOut_COLOR0"), std::string::npos);
  // The only globals are samplers, which take no room in the constant block.
  EXPECT_EQ(translation.uiBlockSize, 0u);
}

// Blanked text becomes the same number of spaces, so whatever stays keeps its line and column, and
// a translation error still points into the source as written.
TEST(D3DXTranslation, EffectFormsAreBlankedOutLineForLine) {
  const std::string texture = "texture BaseTex < string ResourceName = \"base.dds\"; >;";
  const std::string shared = "shared Texture Other;";
  const std::string sampler = " = sampler_state { Texture = <BaseTex>; MinFilter = Linear; }";
  const std::string function = "float4 PS(float2 uv : TEXCOORD0) : COLOR { return tex2D(Base, uv); }";
  const std::string technique = "technique T < string Name = \"t\"; > { pass P { PixelShader = compile ps_2_0 PS(); } }";
  const std::string comment = "// technique in a comment";
  // The sampler's name and its semicolon stay outside the blanked part, so Base is still declared
  // for the function that samples it. The last line holds the word technique inside a comment and
  // has to come through unchanged.
  const std::string text = texture + "\n" + shared + "\n" + "sampler Base" + sampler + ";\n" + function + "\n" +
                           technique + "\n" + comment + "\n";
  auto spaces = [](const std::string& line) { return std::string(line.size(), ' '); };
  const std::string expected = spaces(texture) + "\n" + spaces(shared) + "\n" + "sampler Base" + spaces(sampler) +
                               ";\n" + function + "\n" + spaces(technique) + "\n" + comment + "\n";
  EXPECT_EQ(D3DXHlslForTranslation(text), expected);
}

// The names are chosen to mislead a rewrite that goes by name alone: Depth is a struct member
// reached through i, and Density is a parameter while g_Density is a global. Which argument gets
// .x depends on the type of the parameter in that position.
TEST(D3DXTranslation, VectorsPassedToScalarParametersGiveTheirFirstComponent) {
  const std::string text =
      "float4 g_Density;\n"
      "struct In { float3 Depth : TEXCOORD0; };\n"
      "void Fog(float Density, float3 Colour, out float Result) { Result = Density * Colour.x; }\n"
      "float4 main(In i) : COLOR {\n"
      "  float Result;\n"
      "  Fog(g_Density, i.Depth, Result);\n"
      "  Fog(i.Depth, g_Density, Result);\n"
      "  Fog(max(g_Density, 0.0), g_Density.xyz, Result);\n"
      "  return Result;\n"
      "}\n";
  const std::string rewritten = D3DXHlslForTranslation(text);
  // Only the first parameter is a scalar. The second is a float3, so i.Depth stays whole here, and
  // so does the float4 g_Density in the next call.
  EXPECT_NE(rewritten.find("  Fog(g_Density.x, i.Depth, Result);\n"), std::string::npos) << rewritten;
  EXPECT_NE(rewritten.find("  Fog(i.Depth.x, g_Density, Result);\n"), std::string::npos);
  // Only whole variables: an expression keeps its form.
  EXPECT_NE(rewritten.find("  Fog(max(g_Density, 0.0), g_Density.xyz, Result);\n"), std::string::npos);
  // Cuts the source just before the call with max and closes the function again, so only the two
  // calls that are rewritten go through the translator.
  const std::string calls = text.substr(0, text.find("  Fog(max")) + "  return Result;\n}\n";
  D3D9ShaderTranslation translation = TranslatedHlsl(calls, "main", "ps_2_0");
  EXPECT_FALSE(translation.kGlsl.empty()) << translation.kFailure;
}

TEST(D3DXTranslation, BracketsLeftOpenAtTheEndAreLeftAsTheyAre) {
  // A definition's parameters and a call's arguments that the text ends
  // inside: nothing to rewrite, and nothing read past the last token.
  for (const std::string& text : {std::string("void Fog(float Density"), std::string("float4 g_Density;\n"
                                                                                 "void Fog(float Density) {}\n"
                                                                                 "void main() { Fog(g_Density")}) {
    // In the second text g_Density is a float4 given to a float parameter and would get .x if the
    // call were closed; without the closing bracket it stays bare.
    EXPECT_EQ(D3DXHlslForTranslation(text), text);
  }
}

TEST(D3DXTranslation, AFailureIsCarriedWithItsFileAndLine) {
  // The checker takes any call to a known intrinsic; the translator knows
  // that tex2D wants a sampler.
  const std::string text =
      "float4 Tint;\n"
      "float4 main(float2 uv : TEXCOORD0) : COLOR {\n"
      "  return tex2D(Tint, uv);\n"
      "}\n";
  // The compile itself still has to return D3D_OK, which the helper expects: the failure travels
  // inside the translation beside usable code and is not an error of the compiler call.
  D3D9ShaderTranslation translation = TranslatedHlsl(text, "main", "ps_2_0");
  EXPECT_TRUE(translation.kGlsl.empty());
  // rfind with position 0 matches only at the start, so this tests a prefix and leaves the
  // translator's own wording open. The 3 is the line of the tex2D call, counted from 1 in the text
  // above.
  EXPECT_EQ(translation.kFailure.rfind("translation failed: memory:3:", 0), 0u) << translation.kFailure;
}

TEST(D3DXTranslation, AssembledCodeCarriesTheReasonItIsNotTranslated) {
  const char text[] = "vs_2_0\ndcl_position v0\nmov oPos, v0\n";
  ID3DXBuffer* shader = nullptr;
  // The size leaves out the terminating zero that sizeof counts.
  ASSERT_EQ(D3DXAssembleShader(text, sizeof(text) - 1, nullptr, nullptr, 0, &shader, nullptr), D3D_OK);
  D3D9ShaderTranslation translation;
  // The lookup succeeds for assembled code too. What marks it as untranslated is the empty kGlsl
  // with a reason in kFailure, so a caller has to look at kGlsl and not just at this result.
  ASSERT_TRUE(D3D9FindShaderTranslation(static_cast<const uint32_t*>(shader->GetBufferPointer()),
                                        shader->GetBufferSize() / 4, translation));
  EXPECT_TRUE(translation.kGlsl.empty());
  EXPECT_EQ(translation.kFailure, "assembled shaders are not translated");
  shader->Release();
}
