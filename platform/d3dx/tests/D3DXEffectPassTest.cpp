// Passes of an effect running through an installed state manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/d3d9/IDirect3DVertexShader9.h"
#include "platform/d3dx/ID3DXEffect.h"
#include "platform/d3dx/ID3DXEffectStateManager.h"
#include "testing/Fixture.h"

namespace {

// Records every call as text; float constant writes past `floatRegisters`
// are refused.
class RecordingStateManager : public ID3DXEffectStateManager {
 public:
  HRESULT QueryInterface(D3DXInterfaceId, void** object) override {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  uint32_t AddRef() override { return ++references; }
  // Only counts: the manager lives on the test's stack, so reaching zero must not delete it.
  uint32_t Release() override { return --references; }
  HRESULT SetTransform(uint32_t, const D3DMATRIX*) override { return Log("transform"); }
  HRESULT SetMaterial(const D3DMATERIAL9*) override { return Log("material"); }
  HRESULT SetLight(uint32_t, const D3DLIGHT9*) override { return Log("light"); }
  HRESULT LightEnable(uint32_t, int32_t) override { return Log("light enable"); }
  HRESULT SetRenderState(uint32_t state, uint32_t value) override {
    return Log("rs " + std::to_string(state) + "=" + std::to_string(value));
  }
  HRESULT SetTexture(uint32_t stage, IDirect3DBaseTexture9* texture) override {
    return Log("texture " + std::to_string(stage) + (texture ? " set" : " none"));
  }
  HRESULT SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value) override {
    return Log("tss " + std::to_string(stage) + " " + std::to_string(type) + "=" + std::to_string(value));
  }
  HRESULT SetSamplerState(uint32_t sampler, uint32_t type, uint32_t value) override {
    return Log("samp " + std::to_string(sampler) + " " + std::to_string(type) + "=" + std::to_string(value));
  }
  HRESULT SetNPatchMode(float) override { return Log("npatch"); }
  HRESULT SetFVF(uint32_t) override { return Log("fvf"); }
  HRESULT SetVertexShader(IDirect3DVertexShader9* shader) override {
    // The first token of a shader's code is its version, which tells the log which target was
    // compiled; no shader logs as 0.
    return Log("vs " + std::to_string(shader ? shader->Tokens()[0] : 0));
  }
  HRESULT SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count) override {
    return Constants("vsf", start, data, count);
  }
  HRESULT SetVertexShaderConstantI(uint32_t start, const int32_t*, uint32_t count) override {
    return Log("vsi " + std::to_string(start) + "+" + std::to_string(count));
  }
  HRESULT SetVertexShaderConstantB(uint32_t start, const int32_t* data, uint32_t count) override {
    return Log("vsb " + std::to_string(start) + "+" + std::to_string(count) + " " + std::to_string(data[0]));
  }
  HRESULT SetPixelShader(IDirect3DPixelShader9* shader) override { return Log(shader ? "ps set" : "ps none"); }
  HRESULT SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count) override {
    return Constants("psf", start, data, count);
  }
  HRESULT SetPixelShaderConstantI(uint32_t start, const int32_t*, uint32_t count) override {
    return Log("psi " + std::to_string(start) + "+" + std::to_string(count));
  }
  HRESULT SetPixelShaderConstantB(uint32_t start, const int32_t*, uint32_t count) override {
    return Log("psb " + std::to_string(start) + "+" + std::to_string(count));
  }

  HRESULT Log(const std::string& call) {
    calls.push_back(call);
    return D3D_OK;
  }
  // A refused write returns before Log, so calls holds only accepted ones. With floatRegisters at
  // 4, a write of 4 from register 0 passes (0 + 4 = 4) and one of 1 from register 4 is refused (5
  // > 4). Of the data only the first float is logged.
  HRESULT Constants(const char* kind, uint32_t start, const float* data, uint32_t count) {
    if (start + count > floatRegisters) return D3DERR_INVALIDCALL;
    return Log(std::string(kind) + " " + std::to_string(start) + "+" + std::to_string(count) + " " +
               std::to_string(data[0]));
  }

  std::vector<std::string> calls;
  uint32_t references = 0;
  uint32_t floatRegisters = 256;
};

// Works without a device. A failed compile is reported here but does not stop the test, so callers
// assert on the result before using it; they also own the reference and must release it.
ID3DXEffect* CompilePassEffect(const std::string& text) {
  ID3DXEffect* effect = nullptr;
  std::string errors;
  EXPECT_EQ(D3DXCreateEffect(nullptr, text, "pass.fx", nullptr, nullptr, &effect, &errors), D3D_OK) << errors;
  return effect;
}

// The second pass gives a known state a value it does not have; the text compiles all the same,
// and the error comes up only when that pass begins. Angle brackets, as in Lighting = <Lit>, take
// the value from a parameter.
const char* const kPassEffectText =
    "float4x4 WorldViewProj = {1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1};\n"
    "float Scale = 2.0;\n"
    "float4 Tint = {0.5, 0.5, 0.5, 1};\n"
    "bool Lit = true;\n"
    "int Steps = 3;\n"
    "texture Base;\n"
    "float4 VS(float4 p : POSITION) : POSITION { return mul(p, WorldViewProj) * Scale; }\n"
    "float4 PS() : COLOR { return Lit ? Tint * Steps : 0; }\n"
    "technique T {\n"
    "  pass P0 {\n"
    "    AlphaBlendEnable = true; SrcBlend = SrcAlpha; DestBlend = InvSrcAlpha; Lighting = <Lit>;\n"
    "    ColorOp[0] = Modulate; MinFilter[1] = Linear; AddressU[1] = Clamp; Texture[0] = <Base>;\n"
    "    VertexShader = compile vs_2_0 VS(); PixelShader = compile ps_2_0 PS();\n"
    "  }\n"
    "  pass P1 { SrcBlend = Sideways; }\n"
    "}\n";

TEST(D3DXEffectPasses, StatesShadersAndConstantsReachTheStateManager) {
  ID3DXEffect* effect = CompilePassEffect(kPassEffectText);
  ASSERT_NE(effect, nullptr);
  RecordingStateManager manager;
  // The effect takes its own reference on the manager, given back at the Release below.
  effect->SetStateManager(&manager);
  EXPECT_EQ(manager.references, 1u);
  uint32_t passes = 0;
  ASSERT_EQ(effect->Begin(&passes, 0), D3D_OK);
  EXPECT_EQ(passes, 2u);
  EXPECT_EQ(effect->Begin(&passes, 0), D3DERR_INVALIDCALL);
  ASSERT_EQ(effect->BeginPass(0), D3D_OK);
  // States come first, in the order the pass writes them, then the two shaders, then the
  // constants. Lighting reads 1 from Lit, and stage 0 logs no texture because Base was never given
  // one. The bool and the int both start at 0, since each kind of register is numbered on its own.
  const std::vector<std::string> expected = {
      "rs 27=1", "rs 19=5", "rs 20=6", "rs 137=1", "tss 0 1=4", "samp 1 6=2", "samp 1 1=3", "texture 0 none",
      "vs " + std::to_string(0xFFFE0200u), "ps set",
      // The vertex function names the matrix (4 registers) and the scale.
      "vsf 0+4 1.000000", "vsf 4+1 2.000000",
      // The pixel function names the tint, the switch and the count, in
      // their order in the file.
      "psf 0+1 0.500000", "psb 0+1", "psi 0+1",
  };
  EXPECT_EQ(manager.calls, expected);

  // Cleared so that the index below counts only what comes after the first pass has begun.
  manager.calls.clear();
  effect->SetFloat(effect->GetParameterByName(nullptr, "Scale"), 3.0f);
  ASSERT_EQ(effect->CommitChanges(), D3D_OK);
  // Index 1 requires exactly one call ahead of the scale, as the matrix is in the list above;
  // render states sent again first would push it further down.
  EXPECT_EQ(manager.calls[1], "vsf 4+1 3.000000");
  // End is refused while a pass is open.
  EXPECT_EQ(effect->End(), D3DERR_INVALIDCALL);
  ASSERT_EQ(effect->EndPass(), D3D_OK);
  // A value the state does not take fails the pass.
  EXPECT_EQ(effect->BeginPass(1), D3DERR_INVALIDCALL);
  EXPECT_EQ(effect->BeginPass(2), D3DERR_INVALIDCALL);
  // Succeeds because a BeginPass that failed leaves no pass open.
  ASSERT_EQ(effect->End(), D3D_OK);
  EXPECT_EQ(effect->CommitChanges(), D3DERR_INVALIDCALL);
  effect->Release();
  EXPECT_EQ(manager.references, 0u);
}

TEST(D3DXEffectPasses, AConstantPastTheManagersCapacityFailsThePass) {
  ID3DXEffect* effect = CompilePassEffect(kPassEffectText);
  ASSERT_NE(effect, nullptr);
  RecordingStateManager manager;
  // Four registers hold the matrix exactly, so the scale in register 4 is the first write refused,
  // and its result has to come back through BeginPass.
  manager.floatRegisters = 4;
  effect->SetStateManager(&manager);
  ASSERT_EQ(effect->Begin(nullptr, 0), D3D_OK);
  EXPECT_EQ(effect->BeginPass(0), D3DERR_INVALIDCALL);
  // Null takes the manager off and drops the effect's reference before the manager leaves scope.
  effect->SetStateManager(nullptr);
  EXPECT_EQ(manager.references, 0u);
  effect->End();
  effect->Release();
}

TEST(D3DXEffectPasses, UnknownStatesDoNotCompile) {
  ID3DXEffect* effect = nullptr;
  std::string errors;
  // An unknown state name stops the compile, unlike the unknown value in kPassEffectText, which
  // waits for BeginPass. The message carries the file name given here and the line, 1 as the text
  // has only one.
  EXPECT_NE(D3DXCreateEffect(nullptr, "technique T { pass { Sparkle = true; } }", "bad.fx", nullptr, nullptr,
                             &effect, &errors),
            D3D_OK);
  EXPECT_NE(errors.find("bad.fx(1): error: unknown state 'Sparkle'"), std::string::npos) << errors;
}

}  // namespace
