// An effect of two passes drawn by the device's OpenGL backend: a textured,
// lit pass whose sampler takes its texture from its sampler_state, then an
// added tint over it with the first pass's vertex shader. Pixels against
// values worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "platform/d3d9/IDirect3DVertexDeclaration9.h"
#include "platform/d3d9gl/tests/GLTestDevice.h"
#include "platform/d3dx/ID3DXEffect.h"

namespace {

// Glow names no vertex shader, so it relies on Base having run just before it. One and One as
// blend factors make its output a plain sum with what Base left. Lambert clamps at 0 so that a
// surface facing away goes black instead of negative.
const char kLitEffectText[] = R"(
float4x4 WorldViewProj;
float3 LightDirection;
float4 Tint;
texture BaseTexture;
sampler BaseSampler = sampler_state { Texture = <BaseTexture>; MinFilter = Point; MagFilter = Point; };

struct LitVertex { float4 Position : POSITION; float2 UV : TEXCOORD0; float Light : TEXCOORD1; };

float Lambert(float3 Normal) { return max(0, dot(Normal, LightDirection)); }

LitVertex LitVS(float3 Position : POSITION, float3 Normal : NORMAL, float2 UV : TEXCOORD0) {
  LitVertex Out;
  Out.Position = mul(float4(Position, 1), WorldViewProj);
  Out.UV = UV;
  Out.Light = Lambert(Normal);
  return Out;
}
float4 TexturedPS(LitVertex In) : COLOR { return tex2D(BaseSampler, In.UV) * In.Light; }
float4 TintPS() : COLOR { return Tint; }

technique TexturedLit {
  pass Base { VertexShader = compile vs_2_0 LitVS(); PixelShader = compile ps_2_0 TexturedPS(); }
  pass Glow { AlphaBlendEnable = true; SrcBlend = One; DestBlend = One; PixelShader = compile ps_2_0 TintPS(); }
}
)";

// Eight tightly packed floats, 32 bytes. The offsets 0, 12 and 24 in kEffectElements follow this
// order and the size is passed as the stride, so a change here has to be carried there.
struct EffectVertex {
  float x, y, z, nx, ny, nz, u, v;
};

const D3DVERTEXELEMENT9 kEffectElements[] = {
    {0, 0, D3DDECLTYPE_FLOAT3, 0, 0, 0},   // position
    {0, 12, D3DDECLTYPE_FLOAT3, 0, 3, 0},  // normal
    {0, 24, D3DDECLTYPE_FLOAT2, 0, 5, 0},  // coordinates
    D3DDECL_END,
};

class D3DXEffectDrawTest : public gltest::GLDeviceTest {};

TEST_F(D3DXEffectDrawTest, TwoPassesDrawTheTexturedLitSurfaceAndAddTheTint) {
  ID3DXEffect* pkEffect = nullptr;
  std::string kErrors;
  ASSERT_EQ(D3DXCreateEffect(m_pkDevice, kLitEffectText, "lit.fx", nullptr, nullptr, &pkEffect, &kErrors), D3D_OK)
      << kErrors;
  // 2x2 texels: white, red / green, grey.
  const uint32_t auiTexels[4] = {0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFF808080};
  IDirect3DTexture9* pkTexture = MakeTexture(2, 2, auiTexels);
  // Pixels to clip space (x / 32 - 1, 1 - y / 32), by rows.
  const D3DXMATRIX kToClip = {{{1.0f / 32, 0, 0, 0}, {0, -1.0f / 32, 0, 0}, {0, 0, 1, 0}, {-1, 1, 0, 1}}};
  // The length is 1 (0.36 + 0.64), and the normal at all four corners is (0, 0, 1), so the dot
  // product is the same over the whole square. The fourth component has no place in the float3
  // parameter.
  const D3DXVECTOR4 kLight = {0.0f, 0.6f, 0.8f, 0.0f};  // N.L = 0.8
  const D3DXVECTOR4 kTint = {0.0f, 0.0f, 0.1f, 0.0f};
  ASSERT_EQ(pkEffect->SetMatrix(pkEffect->GetParameterByName(nullptr, "WorldViewProj"), &kToClip), D3D_OK);
  ASSERT_EQ(pkEffect->SetVector(pkEffect->GetParameterByName(nullptr, "LightDirection"), &kLight), D3D_OK);
  ASSERT_EQ(pkEffect->SetVector(pkEffect->GetParameterByName(nullptr, "Tint"), &kTint), D3D_OK);
  ASSERT_EQ(pkEffect->SetTexture(pkEffect->GetParameterByName(nullptr, "BaseTexture"), pkTexture), D3D_OK);
  ASSERT_EQ(pkEffect->SetTechnique(pkEffect->GetTechniqueByName("TexturedLit")), D3D_OK);

  IDirect3DVertexDeclaration9* pkDeclaration = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVertexDeclaration(kEffectElements, &pkDeclaration), D3D_OK);
  // A square from (8, 8) to (56, 56), the coordinates across it.
  const EffectVertex akSquare[4] = {{8, 8, 0.5f, 0, 0, 1, 0, 0},
                                    {56, 8, 0.5f, 0, 0, 1, 1, 0},
                                    {8, 56, 0.5f, 0, 0, 1, 0, 1},
                                    {56, 56, 0.5f, 0, 0, 1, 1, 1}};
  Begin(0xFF000000);
  m_pkDevice->SetVertexDeclaration(pkDeclaration);
  uint32_t uiPasses = 0;
  ASSERT_EQ(pkEffect->Begin(&uiPasses, 0), D3D_OK);
  ASSERT_EQ(uiPasses, 2u);
  for (uint32_t uiPass = 0; uiPass < uiPasses; ++uiPass) {
    // The draw uses whatever states and shaders BeginPass has just set, so each pass needs its own
    // draw between its begin and end.
    ASSERT_EQ(pkEffect->BeginPass(uiPass), D3D_OK);
    ASSERT_EQ(m_pkDevice->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, akSquare, sizeof(EffectVertex)), D3D_OK);
    ASSERT_EQ(pkEffect->EndPass(), D3D_OK);
  }
  ASSERT_EQ(pkEffect->End(), D3D_OK);
  End();
  // The shaders, texture and declaration come off the device before the releases below, so it is
  // not left set to objects this test has given up.
  m_pkDevice->SetVertexShader(nullptr);
  m_pkDevice->SetPixelShader(nullptr);
  m_pkDevice->SetTexture(0, nullptr);
  m_pkDevice->SetVertexDeclaration(nullptr);
  pkDeclaration->Release();
  pkTexture->Release();
  pkEffect->Release();

  EXPECT_EQ(m_pkGL->DrawsDone(), 2u);
  // (u, v) = ((x - 8) / 48, (y - 8) / 48) picks the texel, lit by 0.8, then
  // 0.1 blue is added.
  struct EffectPixel {
    uint32_t x, y;
    int r, g, b;
  };
  // White at (16, 16): 255 x 0.8 = 204 in each channel, and blue gains 25.5, giving 229.5, written
  // as 230. Grey starts from 128 and gives 102.4, then 127.9 in blue.
  const EffectPixel akPixels[] = {
      {16, 16, 204, 204, 230},  // white
      {40, 16, 204, 0, 26},     // red
      {16, 40, 0, 204, 26},     // green
      {40, 40, 102, 102, 128},  // grey: 0.50196 x 0.8
  };
  for (const EffectPixel& kPixel : akPixels) {
    const uint32_t uiPixel = Pixel(kPixel.x, kPixel.y);
    SCOPED_TRACE(::testing::Message() << "pixel (" << kPixel.x << ", " << kPixel.y << ") = " << std::hex << uiPixel);
    // Shifts of 16, 8 and 0 pick red, green and blue. The tolerance of 1 covers halves such as
    // 229.5, which may round either way.
    EXPECT_NEAR(gltest::Channel(uiPixel, 16), kPixel.r, 1);
    EXPECT_NEAR(gltest::Channel(uiPixel, 8), kPixel.g, 1);
    EXPECT_NEAR(gltest::Channel(uiPixel, 0), kPixel.b, 1);
  }
  // One pixel left of the square's edge at x = 8, so the clear colour is still there.
  EXPECT_EQ(Pixel(7, 30), 0xFF000000u);
  // The square ends at x = 56, and a pixel on the right edge does not belong to it under
  // Direct3D's top-left fill rule.
  EXPECT_EQ(Pixel(56, 30), 0xFF000000u);
}

}  // namespace
