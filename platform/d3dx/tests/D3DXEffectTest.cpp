// Effect text compiled into parameters, annotations and techniques.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "platform/d3dx/D3DXShader.h"
#include "platform/d3dx/ID3DXEffect.h"
#include "platform/d3dx/ID3DXEffectCompiler.h"
#include "testing/Fixture.h"

namespace {

// Compiles the shared effect file without a device. A failure is recorded here and the caller gets
// whatever pointer came back, hence the null check in each test that uses it; the caller releases
// the effect.
ID3DXEffect* CompileGlowEffect(std::string* errors = nullptr) {
  D3DXMACRO macros[] = {{"_DX9", "1\n"}, {nullptr, nullptr}};
  ID3DXEffect* effect = nullptr;
  std::string messages;
  HRESULT result = D3DXCreateEffectFromFile(nullptr, vtest::RepoPath("platform/d3dx/tests/data/glow.fx"), macros, &effect,
                                            &messages);
  if (errors) *errors = messages;
  EXPECT_EQ(result, D3D_OK) << messages;
  return effect;
}

// The map is a function-local static, so it is made at first use and its entries stay for later
// tests in the same run.
std::map<std::string, std::string>& FakeFxFiles() {
  static std::map<std::string, std::string> files;
  return files;
}

// Handed to the compiler as its include reader. The lookup is by exact path, so an include must
// arrive joined to its folder with a backslash, as in fx\inc.fxh; an unknown path returns false
// and leaves text alone.
bool ReadFakeFxFile(const std::string& path, std::string& text) {
  auto found = FakeFxFiles().find(path);
  if (found == FakeFxFiles().end()) return false;
  text = found->second;
  return true;
}

TEST(D3DXEffect, DescribesParametersAndTheirValues) {
  ID3DXEffect* effect = CompileGlowEffect();
  ASSERT_NE(effect, nullptr);
  D3DXEFFECT_DESC desc;
  ASSERT_EQ(effect->GetDesc(&desc), D3D_OK);
  EXPECT_EQ(desc.Parameters, 11u);
  EXPECT_EQ(desc.Techniques, 2u);

  D3DXHANDLE shared = effect->GetParameter(nullptr, 0);
  D3DXPARAMETER_DESC parameter;
  ASSERT_EQ(effect->GetParameterDesc(shared, &parameter), D3D_OK);
  EXPECT_STREQ(parameter.Name, "SharedGain");
  float gain = 0.0f;
  EXPECT_EQ(effect->GetFloat(shared, &gain), D3D_OK);
  EXPECT_EQ(gain, 2.0f);

  D3DXHANDLE matrix = effect->GetParameterBySemantic(nullptr, "worldviewprojection");
  ASSERT_EQ(effect->GetParameterDesc(matrix, &parameter), D3D_OK);
  EXPECT_EQ(parameter.Class, D3DXPC_MATRIX_COLUMNS);
  EXPECT_EQ(parameter.Rows, 4u);
  EXPECT_EQ(parameter.Columns, 4u);

  D3DXHANDLE tint = effect->GetParameterByName(nullptr, "Tint");
  ASSERT_EQ(effect->GetParameterDesc(tint, &parameter), D3D_OK);
  EXPECT_EQ(parameter.Class, D3DXPC_VECTOR);
  EXPECT_EQ(parameter.Annotations, 2u);
  D3DXVECTOR4 colour;
  ASSERT_EQ(effect->GetVector(tint, &colour), D3D_OK);
  EXPECT_EQ(colour.y, 0.5f);
  bool isColour = false;
  // Annotations are reached through the parameter's handle, by name here and by index just below,
  // and are then read with the same getters as parameters.
  EXPECT_EQ(effect->GetBool(effect->GetAnnotationByName(tint, "COLOR"), &isColour), D3D_OK);
  EXPECT_TRUE(isColour);
  const char* text = nullptr;
  EXPECT_EQ(effect->GetString(effect->GetAnnotation(tint, 1), &text), D3D_OK);
  EXPECT_STREQ(text, "Glow colour");

  D3DXHANDLE offsets = effect->GetParameterByName(nullptr, "Offsets");
  ASSERT_EQ(effect->GetParameterDesc(offsets, &parameter), D3D_OK);
  EXPECT_EQ(parameter.Elements, 4u);
  D3DXVECTOR4 rows[4];
  ASSERT_EQ(effect->GetVectorArray(offsets, rows, 4), D3D_OK);
  // The last of the four elements is read, so an array copied short would show.
  EXPECT_EQ(rows[3].x, 10.0f);
  EXPECT_EQ(rows[3].w, 0.0f);

  D3DXHANDLE basis = effect->GetParameterByName(nullptr, "Basis");
  ASSERT_EQ(effect->GetParameterDesc(basis, &parameter), D3D_OK);
  EXPECT_EQ(parameter.Class, D3DXPC_MATRIX_ROWS);
  D3DXMATRIX straight, turned;
  ASSERT_EQ(effect->GetMatrix(basis, &straight), D3D_OK);
  ASSERT_EQ(effect->GetMatrixTranspose(basis, &turned), D3D_OK);
  // One cell is read both ways: row 0, column 1 of the matrix is row 1, column 0 of its transpose.
  // The last corner reads 0 and not the 1 of an identity matrix.
  EXPECT_EQ(straight.m[0][1], 2.0f);
  EXPECT_EQ(turned.m[1][0], 2.0f);
  EXPECT_EQ(straight.m[3][3], 0.0f);

  int32_t count = 0;
  EXPECT_EQ(effect->GetInt(effect->GetParameterByName(nullptr, "Count"), &count), D3D_OK);
  EXPECT_EQ(count, -3);
  // With _DX9 defined by CompileGlowEffect the first name has to exist and the second must not.
  EXPECT_NE(effect->GetParameterByName(nullptr, "Dx9Only"), nullptr);
  EXPECT_EQ(effect->GetParameterByName(nullptr, "OtherPlatform"), nullptr);

  D3DXHANDLE map = effect->GetParameterByName(nullptr, "BaseMap");
  ASSERT_EQ(effect->GetParameterDesc(map, &parameter), D3D_OK);
  EXPECT_EQ(parameter.Type, D3DXPT_TEXTURE2D);
  EXPECT_EQ(effect->GetString(effect->GetAnnotationByName(map, "name"), &text), D3D_OK);
  EXPECT_STREQ(text, "base.dds");
  // Reading another type, or a foreign handle, is refused.
  EXPECT_EQ(effect->GetFloat(effect->GetParameterByName(nullptr, "Lit"), &gain), D3DERR_INVALIDCALL);
  // The address of a local is readable memory but no handle of this effect, so being readable is
  // not enough for a handle to be accepted.
  D3DXHANDLE foreign = reinterpret_cast<D3DXHANDLE>(&parameter);
  EXPECT_EQ(effect->GetParameterDesc(foreign, &parameter), D3DERR_INVALIDCALL);
  effect->Release();
}

TEST(D3DXEffect, TechniquesKnowTheirPassesShadersAndParameters) {
  ID3DXEffect* effect = CompileGlowEffect();
  ASSERT_NE(effect, nullptr);
  D3DXHANDLE glow = effect->GetTechniqueByName("Glow");
  D3DXTECHNIQUE_DESC technique;
  ASSERT_EQ(effect->GetTechniqueDesc(glow, &technique), D3D_OK);
  EXPECT_EQ(technique.Passes, 1u);
  EXPECT_EQ(technique.Annotations, 2u);
  D3DXPASS_DESC pass;
  ASSERT_EQ(effect->GetPassDesc(effect->GetPass(glow, 0), &pass), D3D_OK);
  EXPECT_STREQ(pass.Name, "P0");
  // The high word tells the kind, 0xFFFE for vertex and 0xFFFF for pixel; the low word 0x0200 is
  // version 2.0.
  EXPECT_EQ(D3DXGetShaderVersion(pass.pVertexShaderFunction), 0xFFFE0200u);
  EXPECT_EQ(D3DXGetShaderVersion(pass.pPixelShaderFunction), 0xFFFF0200u);

  D3DXHANDLE plain = effect->GetTechnique(1);
  ASSERT_EQ(effect->GetPassDesc(effect->GetPass(plain, 0), &pass), D3D_OK);
  // The second technique's pass has no vertex function, and its pixel function reports version 0
  // instead of a shader version.
  EXPECT_EQ(pass.pVertexShaderFunction, nullptr);
  EXPECT_EQ(D3DXGetShaderVersion(pass.pPixelShaderFunction), 0u);

  // Use is judged per technique: Lit counts for the second technique and not for Glow, though both
  // belong to the same effect.
  EXPECT_TRUE(effect->IsParameterUsed(effect->GetParameterByName(nullptr, "Scale"), glow));
  EXPECT_TRUE(effect->IsParameterUsed(effect->GetParameterByName(nullptr, "SharedGain"), glow));
  EXPECT_FALSE(effect->IsParameterUsed(effect->GetParameterByName(nullptr, "Lit"), glow));
  EXPECT_TRUE(effect->IsParameterUsed(effect->GetParameterByName(nullptr, "Lit"), plain));
  effect->Release();
}

TEST(D3DXEffect, SettersKeepValuesWithinTheParameter) {
  ID3DXEffect* effect = CompileGlowEffect();
  ASSERT_NE(effect, nullptr);
  D3DXHANDLE scale = effect->GetParameterByName(nullptr, "Scale");
  EXPECT_EQ(effect->SetFloat(scale, 0.25f), D3D_OK);
  float value = 0.0f;
  effect->GetFloat(scale, &value);
  EXPECT_EQ(value, 0.25f);
  const float tooMany[2] = {1.0f, 2.0f};
  // Scale holds one float, so a count of two is refused and not cut to fit.
  EXPECT_EQ(effect->SetFloatArray(scale, tooMany, 2), D3DERR_INVALIDCALL);
  D3DXHANDLE map = effect->GetParameterByName(nullptr, "BaseMap");
  // The texture is the address of a local int, so this works only while the effect keeps and
  // returns the pointer without calling through it.
  int texture = 0;
  EXPECT_EQ(effect->SetTexture(map, &texture), D3D_OK);
  void* held = nullptr;
  EXPECT_EQ(effect->GetTexture(map, &held), D3D_OK);
  EXPECT_EQ(held, &texture);
  EXPECT_EQ(effect->SetTexture(scale, &texture), D3DERR_INVALIDCALL);
  effect->OnLostDevice();
  EXPECT_TRUE(effect->IsLost());
  effect->OnResetDevice();
  EXPECT_FALSE(effect->IsLost());
  effect->Release();
}

TEST(D3DXEffect, ArraySettersFillEachElement) {
  const char* text =
      "float4x3 Bones[2];\n"
      "float3 Points[3];\n"
      "float4x4 One;\n";
  ID3DXEffect* effect = nullptr;
  std::string errors;
  ASSERT_EQ(D3DXCreateEffect(nullptr, text, "arrays.fx", nullptr, nullptr, &effect, &errors), D3D_OK) << errors;
  D3DXMATRIX matrices[2] = {};
  for (int e = 0; e < 2; ++e) {
    for (int r = 0; r < 4; ++r) {
      // Each value spells its place: matrix 1, row 1, column 2 holds 112, so a wrong cell shows
      // where it came from.
      for (int c = 0; c < 4; ++c) matrices[e].m[r][c] = static_cast<float>(e * 100 + r * 10 + c);
    }
  }
  D3DXHANDLE bones = effect->GetParameterByName(nullptr, "Bones");
  ASSERT_EQ(effect->SetMatrixTransposeArray(bones, matrices, 2), D3D_OK);
  EXPECT_EQ(effect->SetMatrixTransposeArray(bones, matrices, 3), D3DERR_INVALIDCALL);
  // Element 1, row 2, column 1 holds matrix 1's row 1, column 2.
  float words[24] = {};
  // Two matrices of 4 rows by 3 columns give 24 floats, packed with no fourth column.
  ASSERT_EQ(effect->GetFloatArray(bones, words, 24), D3D_OK);
  // Index 19: 12 skips the first matrix, 6 skips two rows of three, and 1 is the column.
  EXPECT_EQ(words[12 + 2 * 3 + 1], 112.0f);
  EXPECT_EQ(words[3], 1.0f);
  D3DXHANDLE one = effect->GetParameterByName(nullptr, "One");
  ASSERT_EQ(effect->SetMatrixTranspose(one, &matrices[0]), D3D_OK);
  D3DXMATRIX back{};
  ASSERT_EQ(effect->GetMatrix(one, &back), D3D_OK);
  // Row 0, column 3 takes the source's row 3, column 0, which is 30.
  EXPECT_EQ(back.m[0][3], 30.0f);

  const D3DXVECTOR4 vectors[3] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
  D3DXHANDLE points = effect->GetParameterByName(nullptr, "Points");
  ASSERT_EQ(effect->SetVectorArray(points, vectors, 3), D3D_OK);
  float point[9] = {};
  ASSERT_EQ(effect->GetFloatArray(points, point, 9), D3D_OK);
  // Each float3 keeps x, y and z and drops w, so the second vector starts at index 3 with 5, and
  // the last float is the third vector's z, 11.
  EXPECT_EQ(point[3], 5.0f);
  EXPECT_EQ(point[8], 11.0f);
  EXPECT_EQ(effect->SetVectorArray(points, vectors, 4), D3DERR_INVALIDCALL);
  effect->Release();
}

TEST(D3DXEffect, VertexCodeCarriesTheFunctionsInputs) {
  const char* text =
      "float4 VS(float4 p : POSITION, float2 uv : TEXCOORD1, out float4 o : COLOR0, uniform float k) : POSITION"
      " { o = p; return p; }\n"
      "technique T { pass { VertexShader = compile vs_2_0 VS(); } }\n";
  ID3DXEffect* effect = nullptr;
  std::string errors;
  ASSERT_EQ(D3DXCreateEffect(nullptr, text, "inputs.fx", nullptr, nullptr, &effect, &errors), D3D_OK) << errors;
  D3DXPASS_DESC pass{};
  ASSERT_EQ(effect->GetPassDesc(effect->GetPass(effect->GetTechnique(0), 0), &pass), D3D_OK);
  EXPECT_EQ(D3DXGetShaderVersion(pass.pVertexShaderFunction), 0xFFFE0200u);
  // The call takes no capacity, so the array has room for all four arguments of the function, even
  // if the out and uniform ones were counted.
  D3DXSEMANTIC inputs[4] = {};
  uint32_t count = 0;
  ASSERT_EQ(D3DXGetShaderInputSemantics(pass.pVertexShaderFunction, inputs, &count), D3D_OK);
  // Only p and uv are fed by the vertex stream; o is written and k is a constant.
  ASSERT_EQ(count, 2u);
  EXPECT_EQ(inputs[0].Usage, static_cast<uint32_t>(D3DDECLUSAGE_POSITION));
  EXPECT_EQ(inputs[1].Usage, static_cast<uint32_t>(D3DDECLUSAGE_TEXCOORD));
  EXPECT_EQ(inputs[1].UsageIndex, 1u);
  effect->Release();
}

// One text that must not compile and a part of the message it must give. The part is searched for
// anywhere in the errors, so a case can leave out the file and line.
struct FxErrorCase {
  const char* text;
  const char* message;
};

TEST(D3DXEffect, CompileErrorsAreTextWithFileAndLine) {
  // The guard lets the file be included twice in one text with a single declaration.
  FakeFxFiles()["fx\\inc.fxh"] = "#ifndef ONCE\n#define ONCE\nfloat Included = 1.0;\n#endif\n";
  // The first case breaks on its second line, to check that lines are counted. The array cases
  // cover both ends, a size far too large and a size of 0.
  const FxErrorCase cases[] = {
      {"float A = 1.0;\nfloat B = ;\n", "fx\\bad.fx(2): error"},
      {"technique T { pass { VertexShader = compile vs_2_0 Missing(); } }", "function 'Missing' not found"},
      {"#include \"none.fxh\"\n", "fx\\bad.fx(1): error: failed to open source file: 'none.fxh'"},
      {"#ifdef X\nfloat A;\n", "unexpected end of file in conditional"},
      {"widget W;", "unknown type 'widget'"},
      {"float4 Huge[100000000];", "invalid array size '100000000'"},
      {"float A <float B[0] = {1};> = 1;", "invalid array size '0'"},
      {"float4 F(float4 p : POSITION) : COLOR { return p; }\n"
       "technique T { pass { PixelShader = compile qs_2_0 F(); } }",
       "invalid target 'qs_2_0'"},
      {"technique T { pass { AddressU[X] = Wrap; } }", "state index expected"},
  };
  for (const FxErrorCase& c : cases) {
    SCOPED_TRACE(c.text);
    ID3DXEffect* effect = nullptr;
    std::string errors;
    EXPECT_NE(D3DXCreateEffect(nullptr, c.text, "fx\\bad.fx", nullptr, &ReadFakeFxFile, &effect, &errors), D3D_OK);
    EXPECT_EQ(effect, nullptr);
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
  }

  ID3DXEffect* effect = nullptr;
  std::string errors;
  // The first include defines ONCE and the guard skips the second. ONCE stays defined in the
  // including text, so Seen is declared too: Included and Seen make the 2 parameters expected
  // below.
  ASSERT_EQ(D3DXCreateEffect(nullptr, "#include \"inc.fxh\"\n#include \"inc.fxh\"\n#if defined(ONCE)\nfloat Seen;\n#endif\n",
                             "fx\\good.fx", nullptr, &ReadFakeFxFile, &effect, &errors),
            D3D_OK)
      << errors;
  D3DXEFFECT_DESC desc;
  effect->GetDesc(&desc);
  EXPECT_EQ(desc.Parameters, 2u);
  effect->Release();
  EXPECT_EQ(D3DXCreateEffectFromFile(nullptr, "no/such.fx", nullptr, &effect, &errors), D3DERR_NOTFOUND);
}

// A compiler describes the effect and holds its values like an effect made
// on a device, but is no ID3DXEffect; both keep the flags they were made with.
TEST(D3DXEffect, ACompilerDescribesTheEffectButRunsNoPasses) {
  D3DXMACRO macros[] = {{"_DX9", "1\n"}, {nullptr, nullptr}};
  const std::string path = vtest::RepoPath("platform/d3dx/tests/data/glow.fx");
  ID3DXEffectCompiler* compiler = nullptr;
  std::string errors;
  ASSERT_EQ(D3DXCreateEffectCompilerFromFile(path, macros, 0x1004, &compiler, &errors), D3D_OK) << errors;
  ASSERT_NE(compiler, nullptr);
  // AsEffect tells the two kinds apart: null from a compiler, the object itself from an effect.
  EXPECT_EQ(compiler->AsEffect(), nullptr);
  EXPECT_EQ(compiler->GetCompileFlags(), 0x1004u);
  ID3DXEffect* effect = CompileGlowEffect();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->AsEffect(), effect);
  D3DXEFFECT_DESC compiled;
  D3DXEFFECT_DESC made;
  ASSERT_EQ(compiler->GetDesc(&compiled), D3D_OK);
  ASSERT_EQ(effect->GetDesc(&made), D3D_OK);
  EXPECT_EQ(compiled.Parameters, made.Parameters);
  EXPECT_EQ(compiled.Techniques, made.Techniques);
  compiler->Release();
  effect->Release();

  ID3DXEffect* flagged = nullptr;
  ASSERT_EQ(D3DXCreateEffect(nullptr, "float A = 1.0;", "fx\\a.fx", nullptr, nullptr, &flagged, &errors, 0x1010), D3D_OK);
  EXPECT_EQ(flagged->GetCompileFlags(), 0x1010u);
  flagged->Release();

  ID3DXEffectCompiler* text = nullptr;
  ASSERT_EQ(D3DXCreateEffectCompiler("float A = 2.0;", "fx\\a.fx", nullptr, nullptr, 0, &text, &errors), D3D_OK);
  D3DXHANDLE a = text->GetParameterByName(nullptr, "A");
  float value = 0;
  ASSERT_EQ(text->GetFloat(a, &value), D3D_OK);
  EXPECT_EQ(value, 2.0f);
  ASSERT_EQ(text->SetFloat(a, 3.0f), D3D_OK);
  ASSERT_EQ(text->GetFloat(a, &value), D3D_OK);
  EXPECT_EQ(value, 3.0f);
  // The count returned is 0, so the reference from creation was the only one.
  EXPECT_EQ(text->Release(), 0u);

  // The variable still holds the address of the compiler released above, so the null check
  // afterwards proves that a failed call clears its out pointer. The same goes for the file
  // variant below.
  EXPECT_NE(D3DXCreateEffectCompiler("float B = ;", "fx\\bad.fx", nullptr, nullptr, 0, &text, &errors), D3D_OK);
  EXPECT_EQ(text, nullptr);
  EXPECT_NE(errors.find("fx\\bad.fx(1): error"), std::string::npos) << errors;
  EXPECT_EQ(D3DXCreateEffectCompilerFromFile("no/such.fx", nullptr, 0, &compiler, &errors), D3DERR_NOTFOUND);
  EXPECT_EQ(compiler, nullptr);
}

// Integer initializers beyond 32 bits were converted with undefined
// behaviour; they now take the nearest end of the range.
TEST(D3DXEffect, IntegerInitializersBeyondTheRangeTakeItsEnds) {
  ID3DXEffect* effect = nullptr;
  std::string errors;
  // Twenty digits overflow 64 bits as well, since the unsigned limit is about 1.8 x 10^19 and this
  // is 4.4 x 10^19. The ordinary 7 has to pass through unchanged.
  ASSERT_EQ(D3DXCreateEffect(nullptr, "int Big = 44444444444444444444; int Low = -44444444444444444444; int Mid = 7;",
                             "fx\\big.fx", nullptr, nullptr, &effect, &errors),
            D3D_OK)
      << errors;
  int32_t value = 0;
  ASSERT_EQ(effect->GetInt(effect->GetParameterByName(nullptr, "Big"), &value), D3D_OK);
  EXPECT_EQ(value, INT32_MAX);
  ASSERT_EQ(effect->GetInt(effect->GetParameterByName(nullptr, "Low"), &value), D3D_OK);
  EXPECT_EQ(value, INT32_MIN);
  ASSERT_EQ(effect->GetInt(effect->GetParameterByName(nullptr, "Mid"), &value), D3D_OK);
  EXPECT_EQ(value, 7);
  effect->Release();
}

}  // namespace
