// Draws with shaders: programs whose translation is written here by hand
// (GLSL as the stand-in compiler lays it out), drawn against values worked
// out by hand: constants by register, inputs by usage, samplers, pixel
// centres, fog after the pixel shader, the fixed-function vertex path with
// a pixel shader, and what is skipped.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/d3d9/D3D9ShaderTranslation.h"
#include "platform/d3d9/IDirect3DPixelShader9.h"
#include "platform/d3d9/IDirect3DVertexDeclaration9.h"
#include "platform/d3d9/IDirect3DVertexShader9.h"
#include "platform/d3d9gl/tests/GLTestDevice.h"

namespace gltest {
namespace {

constexpr uint32_t kProgramBlue = 0xFF0000FF;
constexpr uint32_t kUsagePositionIn = 0, kUsageTexCoordIn = 5, kUsageColourIn = 10, kUsageFogIn = 11;
constexpr uint32_t kProgramFogTableMode = 35, kProgramFogStart = 36, kProgramFogEnd = 37;

uint32_t ProgramFloatBits(float fValue) {
  uint32_t uiBits;
  std::memcpy(&uiBits, &fValue, 4);
  return uiBits;
}

// Its members in an order that is not the shader's inputs'.
struct ProgramVertex {
  float u, v;
  uint32_t uiColour;
  float x, y, z;
};

const D3DVERTEXELEMENT9 kProgramElements[] = {
    {0, 0, D3DDECLTYPE_FLOAT2, 0, kUsageTexCoordIn, 0},
    {0, 8, D3DDECLTYPE_D3DCOLOR, 0, kUsageColourIn, 0},
    {0, 12, D3DDECLTYPE_FLOAT3, 0, kUsagePositionIn, 0},
    D3DDECL_END,
};

// Positions in pixels; c4 and c7 scale and move them into clip space, c8.x
// is the fog output.
const char kProgramVertexGlsl[] = R"(#version 450
layout(binding = 0, std140) uniform VaelornVertexConstants
{
    layout(offset = 0) vec4 Scale;
    layout(offset = 16) vec4 Move;
    layout(offset = 32) vec4 Fog;
} c;
layout(location = 0) in vec3 VaelornIn_POSITION0;
layout(location = 1) in vec4 VaelornIn_COLOR0;
layout(location = 2) in vec2 VaelornIn_TEXCOORD0;
layout(location = 19) out vec4 VaelornOut_POSITION0;
layout(location = 16) out vec4 VaelornOut_COLOR0;
layout(location = 0) out vec2 VaelornOut_TEXCOORD0;
layout(location = 18) out float VaelornOut_FOG0;
void main()
{
    VaelornOut_POSITION0 = vec4(VaelornIn_POSITION0 * c.Scale.xyz + c.Move.xyz, 1.0);
    VaelornOut_COLOR0 = VaelornIn_COLOR0;
    VaelornOut_TEXCOORD0 = VaelornIn_TEXCOORD0;
    VaelornOut_FOG0 = c.Fog.x;
}
)";

D3D9ShaderTranslation ProgramVertexTranslation() {
  D3D9ShaderTranslation kVertex;
  kVertex.kGlsl = kProgramVertexGlsl;
  kVertex.uiBlockSize = 48;
  kVertex.kConstants = {{D3D9ShaderTranslation::FLOAT_REGISTERS, 4, 1, 0},
                        {D3D9ShaderTranslation::FLOAT_REGISTERS, 7, 1, 16},
                        {D3D9ShaderTranslation::FLOAT_REGISTERS, 8, 1, 32}};
  kVertex.kInputs = {{kUsagePositionIn, 0, "vec3"}, {kUsageColourIn, 0, "vec4"}, {kUsageTexCoordIn, 0, "vec2"}};
  kVertex.kOutputs = {
      {kUsagePositionIn, 0, "vec4"}, {kUsageColourIn, 0, "vec4"}, {kUsageTexCoordIn, 0, "vec2"}, {kUsageFogIn, 0, "float"}};
  return kVertex;
}

// The colour times c2, plus the texture of sampler 1, plus c9 (never set),
// plus c3 where boolean register 2 is set, times the count of integer
// register 1 over 4.
const char kProgramPixelGlsl[] = R"(#version 450
layout(binding = 1, std140) uniform VaelornPixelConstants
{
    layout(offset = 0) vec4 Tint;
    layout(offset = 16) vec4 Unset;
    layout(offset = 32) vec4 Extra;
    layout(offset = 48) uint Flag;
    layout(offset = 64) int Count;
} p;
layout(binding = 1) uniform sampler2D Base;
layout(location = 16) in vec4 VaelornIn_COLOR0;
layout(location = 0) in vec2 VaelornIn_TEXCOORD0;
layout(location = 0) out vec4 VaelornOut_COLOR0;
void main()
{
    vec4 colour = VaelornIn_COLOR0 * p.Tint + texture(Base, VaelornIn_TEXCOORD0) + p.Unset;
    if (p.Flag != 0u) colour += p.Extra * (float(p.Count) / 4.0);
    VaelornOut_COLOR0 = colour;
}
)";

D3D9ShaderTranslation ProgramPixelTranslation() {
  D3D9ShaderTranslation kPixel;
  kPixel.kGlsl = kProgramPixelGlsl;
  kPixel.uiBlockSize = 80;
  kPixel.kConstants = {{D3D9ShaderTranslation::FLOAT_REGISTERS, 2, 1, 0},
                       {D3D9ShaderTranslation::FLOAT_REGISTERS, 9, 1, 16},
                       {D3D9ShaderTranslation::FLOAT_REGISTERS, 3, 1, 32},
                       {D3D9ShaderTranslation::BOOL_REGISTERS, 2, 1, 48},
                       {D3D9ShaderTranslation::INT_REGISTERS, 1, 1, 64}};
  kPixel.kSamplers = {{1, 2}};
  kPixel.kInputs = {{kUsageColourIn, 0, "vec4"}, {kUsageTexCoordIn, 0, "vec2"}};
  kPixel.kOutputs = {{kUsageColourIn, 0, "vec4"}};
  return kPixel;
}

std::vector<uint32_t> ProgramCode(uint32_t uiVersion, const D3D9ShaderTranslation& kTranslation) {
  std::vector<uint32_t> kCode = {uiVersion, D3DSIO_END};
  D3D9AddShaderTranslation(kCode, kTranslation);
  return kCode;
}

class GLProgramTest : public GLDeviceTest {
 protected:
  void SetUp() override {
    GLDeviceTest::SetUp();
    ASSERT_EQ(m_pkDevice->CreateVertexDeclaration(kProgramElements, &m_pkDeclaration), D3D_OK);
    Configure();
  }
  // Shaders made anew and their constants, as after a reset.
  void Configure() {
    SetShaders(ProgramVertexTranslation(), ProgramPixelTranslation());
    // Pixels to clip space: x / 32 - 1, 1 - y / 32.
    const float afScale[4] = {1.0f / 32.0f, -1.0f / 32.0f, 1.0f, 0.0f};
    const float afMove[4] = {-1.0f, 1.0f, 0.0f, 0.0f};
    m_pkDevice->SetVertexShaderConstantF(4, afScale, 1);
    m_pkDevice->SetVertexShaderConstantF(7, afMove, 1);
    const float afTint[4] = {1.0f, 0.5f, 1.0f, 1.0f};
    m_pkDevice->SetPixelShaderConstantF(2, afTint, 1);
  }
  void TearDown() override {
    if (m_pkDevice) {
      m_pkDevice->SetVertexShader(nullptr);
      m_pkDevice->SetPixelShader(nullptr);
      m_pkDevice->SetVertexDeclaration(nullptr);
    }
    ReleaseShaders();
    if (m_pkDeclaration) m_pkDeclaration->Release();
    GLDeviceTest::TearDown();
  }

  void ReleaseShaders() {
    if (m_pkVertex) m_pkVertex->Release();
    if (m_pkPixel) m_pkPixel->Release();
    m_pkVertex = nullptr;
    m_pkPixel = nullptr;
  }
  // Either may have no program text: it is then code without a translation.
  void SetShaders(const D3D9ShaderTranslation& kVertex, const D3D9ShaderTranslation& kPixel) {
    ReleaseShaders();
    const std::vector<uint32_t> kVertexCode = ProgramCode(D3DVS_VERSION(2, 0), kVertex);
    const std::vector<uint32_t> kPixelCode = ProgramCode(D3DPS_VERSION(2, 0), kPixel);
    ASSERT_EQ(m_pkDevice->CreateVertexShader(kVertexCode.data(), &m_pkVertex), D3D_OK);
    ASSERT_EQ(m_pkDevice->CreatePixelShader(kPixelCode.data(), &m_pkPixel), D3D_OK);
    m_pkDevice->SetVertexShader(m_pkVertex);
    m_pkDevice->SetPixelShader(m_pkPixel);
  }

  // Red at the screen's top-left corner, green at the top-right, blue at the
  // bottom-left: the upper-left half of the target.
  void DrawCornerTriangle() {
    const ProgramVertex akTriangle[3] = {{0, 0, 0xFFFF0000, 0, 0, 0.5f},
                                         {1, 0, 0xFF00FF00, 64, 0, 0.5f},
                                         {0, 1, 0xFF0000FF, 0, 64, 0.5f}};
    ASSERT_EQ(m_pkDevice->SetVertexDeclaration(m_pkDeclaration), D3D_OK);
    ASSERT_EQ(m_pkDevice->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, akTriangle, sizeof(ProgramVertex)), D3D_OK);
  }

  void ExpectColour(uint32_t x, uint32_t y, int r, int g, int b) {
    const uint32_t uiPixel = Pixel(x, y);
    SCOPED_TRACE(::testing::Message() << "pixel (" << x << ", " << y << ") = " << std::hex << uiPixel);
    EXPECT_NEAR(Channel(uiPixel, 16), r, 1);
    EXPECT_NEAR(Channel(uiPixel, 8), g, 1);
    EXPECT_NEAR(Channel(uiPixel, 0), b, 1);
  }

  IDirect3DVertexDeclaration9* m_pkDeclaration = nullptr;
  IDirect3DVertexShader9* m_pkVertex = nullptr;
  IDirect3DPixelShader9* m_pkPixel = nullptr;
};

TEST_F(GLProgramTest, ConstantsByRegisterInputsByUsageAndPixelCentresAsTheDeviceHasThem) {
  Begin(kProgramBlue);
  DrawCornerTriangle();
  End();
  EXPECT_EQ(m_pkGL->DrawsDone(), 1u);
  // At the pixel centre (x, y) the weights are w1 = x / 64 (green), w2 =
  // y / 64 (blue) and w0 = 1 - w1 - w2 (red); green is halved by c2; the
  // sampler has no texture (0, 0, 0, 1) and c9 reads 0.
  struct Centre {
    uint32_t x, y;
    int r, g, b;
  };
  const Centre akCentres[] = {
      {16, 8, 159, 32, 32},   // 0.625, 0.25 / 2, 0.125
      {40, 12, 48, 80, 48},   // 0.1875, 0.625 / 2, 0.1875
      {4, 50, 40, 8, 199},    // 0.15625, 0.0625 / 2, 0.78125
      {0, 0, 255, 0, 0},      // the corner itself
  };
  for (const Centre& kCentre : akCentres) ExpectColour(kCentre.x, kCentre.y, kCentre.r, kCentre.g, kCentre.b);
  // The hypotenuse runs through pixel centres (x + y = 64): the edge takes
  // in its top and left pixels, as the fixed-function path does.
  EXPECT_NE(Pixel(31, 32), kProgramBlue);
  EXPECT_EQ(Pixel(32, 32), kProgramBlue);
  EXPECT_EQ(Pixel(63, 63), kProgramBlue);
}

TEST_F(GLProgramTest, SamplersBooleansAndIntegersReachTheProgram) {
  const uint32_t uiTexel = 0xFF204060;
  IDirect3DTexture9* pkTexture = MakeTexture(1, 1, &uiTexel);
  m_pkDevice->SetTexture(1, pkTexture);
  const float afExtra[4] = {0.0f, 0.0f, 0.5f, 0.0f};
  m_pkDevice->SetPixelShaderConstantF(3, afExtra, 1);
  const int32_t aiCount[4] = {2, 0, 0, 0};
  m_pkDevice->SetPixelShaderConstantI(1, aiCount, 1);
  const int32_t iFlag = 1;
  m_pkDevice->SetPixelShaderConstantB(2, &iFlag, 1);
  Begin(kProgramBlue);
  DrawCornerTriangle();
  End();
  m_pkDevice->SetTexture(1, nullptr);
  pkTexture->Release();
  // (16, 8): (0.625, 0.125, 0.125) + the texel (0x20, 0x40, 0x60) / 255 +
  // (0, 0, 0.5 * 2 / 4).
  ExpectColour(16, 8, 191, 96, 192);
}

TEST_F(GLProgramTest, VertexFogIsTheVertexShadersFactorBlendedAfterThePixelShader) {
  const float afFog[4] = {0.25f, 0.0f, 0.0f, 0.0f};
  m_pkDevice->SetVertexShaderConstantF(8, afFog, 1);
  m_pkDevice->SetRenderState(D3DRS_FOGENABLE, 1);
  m_pkDevice->SetRenderState(D3DRS_FOGCOLOR, 0xFFFFFFFF);
  Begin(kProgramBlue);
  DrawCornerTriangle();
  End();
  // (0, 0) is red: a quarter red, three quarters white.
  ExpectColour(0, 0, 255, 191, 191);
}

TEST_F(GLProgramTest, PixelFogGoesByTheDepthUnderAnAffineProjection) {
  // Linear from depth 0 to 1: the triangle lies at 0.5.
  m_pkDevice->SetRenderState(D3DRS_FOGENABLE, 1);
  m_pkDevice->SetRenderState(kProgramFogTableMode, 3);
  m_pkDevice->SetRenderState(kProgramFogStart, ProgramFloatBits(0.0f));
  m_pkDevice->SetRenderState(kProgramFogEnd, ProgramFloatBits(1.0f));
  m_pkDevice->SetRenderState(D3DRS_FOGCOLOR, 0xFF000000);
  Begin(kProgramBlue);
  DrawCornerTriangle();
  End();
  ExpectColour(0, 0, 128, 0, 0);
}

TEST_F(GLProgramTest, AlphaTestAppliesToTheProgramsColour) {
  // Alpha: the vertex's 1 times c2's 0.25, plus the transparent texel's 0.
  const float afTint[4] = {1.0f, 1.0f, 1.0f, 0.25f};
  m_pkDevice->SetPixelShaderConstantF(2, afTint, 1);
  const uint32_t uiClear = 0;
  IDirect3DTexture9* pkTexture = MakeTexture(1, 1, &uiClear);
  m_pkDevice->SetTexture(1, pkTexture);
  m_pkDevice->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
  m_pkDevice->SetRenderState(D3DRS_ALPHAREF, 128);
  m_pkDevice->SetRenderState(D3DRS_ALPHAFUNC, 5);  // greater
  Begin(kProgramBlue);
  DrawCornerTriangle();
  End();
  EXPECT_EQ(Pixel(16, 8), kProgramBlue);
  m_pkDevice->SetRenderState(D3DRS_ALPHAFUNC, 2);  // less
  Begin(kProgramBlue);
  DrawCornerTriangle();
  End();
  m_pkDevice->SetTexture(1, nullptr);
  pkTexture->Release();
  ExpectColour(16, 8, 159, 64, 32);
}

TEST_F(GLProgramTest, APixelShaderOnTheFixedFunctionVertexPath) {
  // Pre-transformed vertices, their diffuse colour and coordinates handed
  // to the pixel shader: the colour (green halved by c2) plus the texel.
  m_pkDevice->SetVertexShader(nullptr);
  const uint32_t uiTexel = 0xFF000080;
  IDirect3DTexture9* pkTexture = MakeTexture(1, 1, &uiTexel);
  m_pkDevice->SetTexture(1, pkTexture);
  Begin(kProgramBlue);
  ScreenQuad(16, 16, 48, 48, 0xFF80FF00);
  End();
  m_pkDevice->SetTexture(1, nullptr);
  pkTexture->Release();
  EXPECT_EQ(m_pkGL->DrawsDone(), 1u);
  ExpectColour(16, 16, 128, 128, 128);
  ExpectColour(47, 47, 128, 128, 128);
  EXPECT_EQ(Pixel(15, 16), kProgramBlue);
  EXPECT_EQ(Pixel(48, 47), kProgramBlue);
}

TEST_F(GLProgramTest, CodeWithoutAProgramIsSkippedWithItsReason) {
  // Real instructions of another compiler: a version, one instruction, the end.
  const uint32_t auiForeign[] = {D3DPS_VERSION(2, 0), 0x02000001, 0x800F0800, 0x90E40000, D3DSIO_END};
  IDirect3DPixelShader9* pkForeign = nullptr;
  ASSERT_EQ(m_pkDevice->CreatePixelShader(auiForeign, &pkForeign), D3D_OK);
  m_pkDevice->SetPixelShader(pkForeign);
  Begin(kProgramBlue);
  DrawCornerTriangle();
  DrawCornerTriangle();
  // A translation that failed.
  D3D9ShaderTranslation kFailed;
  kFailed.kFailure = "translation failed: memory:3: 'tex2D' : no matching overloaded function found";
  SetShaders(ProgramVertexTranslation(), kFailed);
  DrawCornerTriangle();
  End();
  m_pkDevice->SetPixelShader(nullptr);
  pkForeign->Release();
  EXPECT_EQ(m_pkGL->DrawsDone(), 0u);
  EXPECT_EQ(m_pkGL->ShaderDrawsSkipped(), 3u);
  EXPECT_EQ(m_pkGL->DrawsSkippedFor(
                "shader code of another compiler (Direct3D 9 instructions) is not drawn by the GL backend"),
            2u);
  EXPECT_EQ(m_pkGL->DrawsSkippedFor("pixel shader: " + kFailed.kFailure), 1u);
  EXPECT_EQ(Pixel(16, 8), kProgramBlue);
}

TEST_F(GLProgramTest, AResetDropsThePrograms) {
  Begin(kProgramBlue);
  DrawCornerTriangle();
  End();
  EXPECT_EQ(m_pkGL->ProgramsBuilt(), 1u);
  m_pkDevice->LoseDevice(1);
  EXPECT_EQ(m_pkDevice->TestCooperativeLevel(), D3DERR_DEVICELOST);
  D3DPRESENT_PARAMETERS kParams = m_pkDevice->PresentParameters();
  ASSERT_EQ(m_pkDevice->Reset(&kParams), D3D_OK);
  // A reset clears the shader states, constants and declaration; the
  // program makes its shaders again.
  Configure();
  Begin(kProgramBlue);
  DrawCornerTriangle();
  End();
  EXPECT_EQ(m_pkGL->ProgramsBuilt(), 2u);
  ExpectColour(16, 8, 159, 32, 32);
}

}  // namespace
}  // namespace gltest
