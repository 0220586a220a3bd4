// Effect text compiled into parameters, annotations and techniques.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "platform/d3dx/ID3DXEffect.h"
#include "testing/Fixture.h"

namespace {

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

std::map<std::string, std::string>& FakeFxFiles() {
  static std::map<std::string, std::string> files;
  return files;
}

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
  EXPECT_EQ(rows[3].x, 10.0f);
  EXPECT_EQ(rows[3].w, 0.0f);

  D3DXHANDLE basis = effect->GetParameterByName(nullptr, "Basis");
  ASSERT_EQ(effect->GetParameterDesc(basis, &parameter), D3D_OK);
  EXPECT_EQ(parameter.Class, D3DXPC_MATRIX_ROWS);
  D3DXMATRIX straight, turned;
  ASSERT_EQ(effect->GetMatrix(basis, &straight), D3D_OK);
  ASSERT_EQ(effect->GetMatrixTranspose(basis, &turned), D3D_OK);
  EXPECT_EQ(straight.m[0][1], 2.0f);
  EXPECT_EQ(turned.m[1][0], 2.0f);
  EXPECT_EQ(straight.m[3][3], 0.0f);

  int32_t count = 0;
  EXPECT_EQ(effect->GetInt(effect->GetParameterByName(nullptr, "Count"), &count), D3D_OK);
  EXPECT_EQ(count, -3);
  EXPECT_NE(effect->GetParameterByName(nullptr, "Dx9Only"), nullptr);
  EXPECT_EQ(effect->GetParameterByName(nullptr, "OtherPlatform"), nullptr);

  D3DXHANDLE map = effect->GetParameterByName(nullptr, "BaseMap");
  ASSERT_EQ(effect->GetParameterDesc(map, &parameter), D3D_OK);
  EXPECT_EQ(parameter.Type, D3DXPT_TEXTURE2D);
  EXPECT_EQ(effect->GetString(effect->GetAnnotationByName(map, "name"), &text), D3D_OK);
  EXPECT_STREQ(text, "base.dds");
  // Reading another type, or a foreign handle, is refused.
  EXPECT_EQ(effect->GetFloat(effect->GetParameterByName(nullptr, "Lit"), &gain), D3DERR_INVALIDCALL);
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
  EXPECT_EQ(D3DXGetShaderVersion(pass.pVertexShaderFunction), 0xFFFE0200u);
  EXPECT_EQ(D3DXGetShaderVersion(pass.pPixelShaderFunction), 0xFFFF0200u);

  D3DXHANDLE plain = effect->GetTechnique(1);
  ASSERT_EQ(effect->GetPassDesc(effect->GetPass(plain, 0), &pass), D3D_OK);
  EXPECT_EQ(pass.pVertexShaderFunction, nullptr);
  EXPECT_EQ(D3DXGetShaderVersion(pass.pPixelShaderFunction), 0u);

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
  EXPECT_EQ(effect->SetFloatArray(scale, tooMany, 2), D3DERR_INVALIDCALL);
  D3DXHANDLE map = effect->GetParameterByName(nullptr, "BaseMap");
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

struct FxErrorCase {
  const char* text;
  const char* message;
};

TEST(D3DXEffect, CompileErrorsAreTextWithFileAndLine) {
  FakeFxFiles()["fx\\inc.fxh"] = "#ifndef ONCE\n#define ONCE\nfloat Included = 1.0;\n#endif\n";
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

// Integer initializers beyond 32 bits were converted with undefined
// behaviour; they now take the nearest end of the range.
TEST(D3DXEffect, IntegerInitializersBeyondTheRangeTakeItsEnds) {
  ID3DXEffect* effect = nullptr;
  std::string errors;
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
