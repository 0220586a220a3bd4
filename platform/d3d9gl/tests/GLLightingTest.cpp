// Lights, specular highlights and fog as Direct3D 9 defines them, against
// values worked out by hand. Lit points show a single vertex's colour.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/d3d9gl/tests/GLTestDevice.h"

namespace gltest {
namespace {

// A model-space vertex with a normal, drawn as a point or in a fan.
struct LitPointVertex {
  float x, y, z, nx, ny, nz;
};

uint32_t FloatBits(float fValue) {
  uint32_t uiBits;
  std::memcpy(&uiBits, &fValue, 4);
  return uiBits;
}

class GLLightingTest : public GLDeviceTest {
 protected:
  // Points on the plane z = 1 facing the eye at the origin. Identity view
  // and projection: a point at (x, y, z) lands on pixel (32 + 32x, 32 - 32y).
  void DrawPointsFacingTheEye(const std::vector<float>& kXs) {
    std::vector<LitPointVertex> kPoints;
    for (float fX : kXs) kPoints.push_back({fX, 0.0f, 1.0f, 0.0f, 0.0f, -1.0f});
    Begin(0xFF000000);
    ASSERT_EQ(m_pkDevice->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL), D3D_OK);
    ASSERT_EQ(m_pkDevice->DrawPrimitiveUP(D3DPT_POINTLIST, static_cast<uint32_t>(kPoints.size()), kPoints.data(),
                                          sizeof(LitPointVertex)),
              D3D_OK);
    End();
  }
  int Red(uint32_t x, uint32_t y) const { return Channel(Pixel(x, y), 16); }
};

// A spot light at the eye looking along +z, inner cone 30 degrees, outer
// 60: inside the inner cone the light is whole, outside the outer none,
// between them ((rho - cos 30) / (cos 15 - cos 30)) to the falloff power.
TEST_F(GLLightingTest, SpotLightFallsOffBetweenItsCones) {
  WhiteMaterial();
  D3DLIGHT9 kLight = {};
  kLight.Type = 2;
  kLight.Diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
  kLight.Direction = {0.0f, 0.0f, 1.0f};
  kLight.Range = 100.0f;
  kLight.Attenuation0 = 1.0f;
  kLight.Theta = 0.5235988f;  // 30 degrees
  kLight.Phi = 1.0471976f;    // 60 degrees
  kLight.Falloff = 1.0f;
  ASSERT_EQ(m_pkDevice->SetLight(0, &kLight), D3D_OK);
  m_pkDevice->LightEnable(0, 1);
  DrawPointsFacingTheEye({0.0f, 0.25f, 0.5f, 0.75f});
  EXPECT_EQ(m_pkGL->DrawsDone(), 1u);
  // x = 0: on the axis, N.L = 1.
  EXPECT_NEAR(Red(32, 32), 255, 1);
  // x = 0.25: rho = N.L = 0.97014, inside the inner cone: 247.4.
  EXPECT_NEAR(Red(40, 32), 247, 1);
  // x = 0.5: rho = N.L = 0.89443, (0.89443 - 0.86603) / 0.09990 = 0.28428
  // of the light, times N.L: 0.25427, 64.8.
  EXPECT_NEAR(Red(48, 32), 65, 1);
  // x = 0.75: rho = 0.8, outside the outer cone.
  EXPECT_EQ(Pixel(56, 32), 0xFF000000u);
  // Nothing but the points is drawn.
  EXPECT_EQ(Pixel(44, 32), 0xFF000000u);

  // The falloff is a power: 0.28428 squared is 0.080815, times N.L 0.072283,
  // 18.4.
  kLight.Falloff = 2.0f;
  m_pkDevice->SetLight(0, &kLight);
  DrawPointsFacingTheEye({0.0f, 0.25f, 0.5f});
  EXPECT_NEAR(Red(40, 32), 247, 1);
  EXPECT_NEAR(Red(48, 32), 18, 1);
}

// A point light at the eye reaching 1.2 with attenuation 1/d.
TEST_F(GLLightingTest, PointLightStopsAtItsRange) {
  WhiteMaterial();
  D3DLIGHT9 kLight = {};
  kLight.Type = 1;
  kLight.Diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
  kLight.Range = 1.2f;
  kLight.Attenuation1 = 1.0f;
  ASSERT_EQ(m_pkDevice->SetLight(0, &kLight), D3D_OK);
  m_pkDevice->LightEnable(0, 1);
  DrawPointsFacingTheEye({0.0f, 0.5f, 0.75f});
  // d = 1: whole.
  EXPECT_NEAR(Red(32, 32), 255, 1);
  // d = 1.11803: attenuation 0.89443 times N.L 0.89443 is 0.8, 204.
  EXPECT_NEAR(Red(48, 32), 204, 1);
  // d = 1.25 is beyond the range: dark, where 0.8 x 0.8 would give 163.
  EXPECT_EQ(Pixel(56, 32), 0xFF000000u);
}

// A directional light along +z, white specular of power 8 on a black
// diffuse material: the highlight is added after the stages.
TEST_F(GLLightingTest, SpecularHighlightFollowsTheHalfVector) {
  m_pkDevice->SetRenderState(D3DRS_LIGHTING, 1);
  D3DMATERIAL9 kMaterial = {};
  kMaterial.Specular = {1.0f, 1.0f, 1.0f, 1.0f};
  kMaterial.Diffuse = {0.0f, 0.0f, 0.0f, 1.0f};
  kMaterial.Power = 8.0f;
  m_pkDevice->SetMaterial(&kMaterial);
  D3DLIGHT9 kLight = {};
  kLight.Type = 3;
  kLight.Diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
  kLight.Specular = {1.0f, 1.0f, 1.0f, 1.0f};
  kLight.Direction = {0.0f, 0.0f, 1.0f};
  ASSERT_EQ(m_pkDevice->SetLight(0, &kLight), D3D_OK);
  m_pkDevice->LightEnable(0, 1);
  DrawPointsFacingTheEye({0.0f, 0.5f});
  EXPECT_EQ(Pixel(32, 32), 0xFF000000u);  // specular is off by default

  m_pkDevice->SetRenderState(D3DRS_SPECULARENABLE, 1);
  DrawPointsFacingTheEye({0.0f, 0.5f});
  EXPECT_NEAR(Red(32, 32), 255, 1);
  // x = 0.5 seen from the eye: H = (-0.22975, 0, -0.97325), N.H = 0.97325,
  // to the 8th 0.80500: 205.3.
  EXPECT_NEAR(Red(48, 32), 205, 1);
  // A viewer far along the view axis sees the same half vector everywhere.
  m_pkDevice->SetRenderState(142, 0);  // no local viewer
  DrawPointsFacingTheEye({0.5f});
  EXPECT_NEAR(Red(48, 32), 255, 1);
}

// Vertex colours stand in for the material where the sources say so.
TEST_F(GLLightingTest, VertexColoursFeedTheMaterialSources) {
  struct ColouredVertex {
    float x, y, z, nx, ny, nz;
    uint32_t uiDiffuse, uiSpecular;
  };
  WhiteMaterial();
  m_pkDevice->SetRenderState(D3DRS_AMBIENT, 0xFF404040);
  m_pkDevice->SetRenderState(147, 2);  // ambient from the specular colour
  m_pkDevice->SetRenderState(148, 1);  // emissive from the diffuse colour
  const ColouredVertex kPoint = {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, -1.0f, 0x80200000, 0xFF0000FF};
  Begin(0xFF000000);
  ASSERT_EQ(m_pkDevice->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_SPECULAR), D3D_OK);
  ASSERT_EQ(m_pkDevice->DrawPrimitiveUP(D3DPT_POINTLIST, 1, &kPoint, sizeof(kPoint)), D3D_OK);
  End();
  // No light: emissive (the diffuse colour, red 0x20) plus ambient (the
  // specular colour, blue 1) times the global ambient 0x40.
  const uint32_t uiPixel = Pixel(32, 32);
  EXPECT_EQ(Channel(uiPixel, 16), 0x20);
  EXPECT_EQ(Channel(uiPixel, 0), 0x40);
  // Alpha from the diffuse source, the vertex's.
  EXPECT_EQ(uiPixel >> 24, 0x80u);
}

class GLFogTest : public GLLightingTest {
 protected:
  void SetFog(uint32_t uiTableMode, uint32_t uiVertexMode, float fStart, float fEnd, float fDensity) {
    m_pkDevice->SetRenderState(D3DRS_LIGHTING, 0);
    m_pkDevice->SetRenderState(D3DRS_FOGENABLE, 1);
    m_pkDevice->SetRenderState(D3DRS_FOGCOLOR, 0xFF000000);
    m_pkDevice->SetRenderState(35, uiTableMode);
    m_pkDevice->SetRenderState(140, uiVertexMode);
    m_pkDevice->SetRenderState(36, FloatBits(fStart));
    m_pkDevice->SetRenderState(37, FloatBits(fEnd));
    m_pkDevice->SetRenderState(38, FloatBits(fDensity));
  }
  // A white square at depth 5 filling the screen under a projection with
  // w = z (W-friendly), or one with w = 1 that scales z by 0.1.
  void DrawWhiteSquareAtFive(bool bPerspective) {
    D3DMATRIX kProjection = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0.1f, 0}, {0, 0, 0, 1}}};
    float fHalf = 1.0f;
    if (bPerspective) {
      kProjection.m[2][3] = 1.0f;
      kProjection.m[3][3] = 0.0f;
      fHalf = 5.0f;
    }
    m_pkDevice->SetTransform(D3DTS_PROJECTION, &kProjection);
    const LitPointVertex akSquare[4] = {{-fHalf, fHalf, 5.0f, 0, 0, -1},
                                        {fHalf, fHalf, 5.0f, 0, 0, -1},
                                        {fHalf, -fHalf, 5.0f, 0, 0, -1},
                                        {-fHalf, -fHalf, 5.0f, 0, 0, -1}};
    Begin(0xFF0000FF);
    ASSERT_EQ(m_pkDevice->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL), D3D_OK);
    ASSERT_EQ(m_pkDevice->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, akSquare, sizeof(LitPointVertex)), D3D_OK);
    End();
  }
};

struct FogCase {
  const char* pcName;
  uint32_t uiTableMode, uiVertexMode;
  float fDensity;
  bool bPerspective;
  int iExpected;  // red at the centre, white through black fog
};

// Depth 5 with density 0.1: exp gives e^-0.5 = 0.60653 (154.7), exp2
// e^-0.25 = 0.77880 (198.6), by the vertex or by the pixel.
const FogCase kFogCases[] = {
    {"vertex exp", 0, 1, 0.1f, false, 155},
    {"vertex exp2", 0, 2, 0.1f, false, 199},
    {"pixel exp", 1, 0, 0.1f, true, 155},
    {"pixel exp2", 2, 0, 0.1f, true, 199},
    {"pixel exp2 taking precedence", 2, 1, 0.1f, true, 199},
};

TEST_F(GLFogTest, ExponentialFogByDepth) {
  for (const FogCase& kCase : kFogCases) {
    SCOPED_TRACE(kCase.pcName);
    SetFog(kCase.uiTableMode, kCase.uiVertexMode, 0.0f, 1.0f, kCase.fDensity);
    DrawWhiteSquareAtFive(kCase.bPerspective);
    EXPECT_NEAR(Red(32, 32), kCase.iExpected, 1);
    EXPECT_EQ(Channel(Pixel(32, 32), 0), Channel(Pixel(32, 32), 16));
  }
  EXPECT_EQ(m_pkGL->DrawsRefused(), 0u);
}

// Vertex fog is worked out at the vertices and carried across: a square
// from depth 2 (left) to 18 (right) under a projection with w = 1 has at its
// middle the average of e^-0.2 and e^-1.8, 0.49201 (125.5), not e^-1 of
// the depth there (93.8).
TEST_F(GLFogTest, VertexFogIsCarriedBetweenTheVertices) {
  SetFog(0, 1, 0.0f, 1.0f, 0.1f);
  const D3DMATRIX kProjection = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0.05f, 0}, {0, 0, 0, 1}}};
  m_pkDevice->SetTransform(D3DTS_PROJECTION, &kProjection);
  const LitPointVertex akSquare[4] = {
      {-1, 1, 2, 0, 0, -1}, {1, 1, 18, 0, 0, -1}, {1, -1, 18, 0, 0, -1}, {-1, -1, 2, 0, 0, -1}};
  Begin(0xFF0000FF);
  ASSERT_EQ(m_pkDevice->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL), D3D_OK);
  ASSERT_EQ(m_pkDevice->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, akSquare, sizeof(LitPointVertex)), D3D_OK);
  End();
  EXPECT_NEAR(Red(32, 32), 125, 1);
}

// Pixel fog goes by the depth, not by the distance from the eye: linear
// from 0 to 10, depth 5 is halfway across the whole square, where the
// distance at its edge (pixel 4, x = -4.375) would be 6.644 and leave 0.336.
TEST_F(GLFogTest, PixelFogIsTheSameAcrossAPlaneFacingTheEye) {
  SetFog(3, 0, 0.0f, 10.0f, 1.0f);
  DrawWhiteSquareAtFive(true);
  EXPECT_NEAR(Red(32, 32), 128, 1);
  EXPECT_NEAR(Red(4, 32), 128, 1);
  EXPECT_NEAR(Red(60, 4), 128, 1);
}

// A projection whose w is neither the depth nor the same everywhere has no
// fog depth Direct3D would use: the draw is refused, not drawn another way.
TEST_F(GLFogTest, PixelFogUnderAnOddProjectionIsRefused) {
  SetFog(3, 0, 0.0f, 10.0f, 1.0f);
  D3DMATRIX kProjection = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0.1f, 2.0f}, {0, 0, 0, 0}}};
  m_pkDevice->SetTransform(D3DTS_PROJECTION, &kProjection);
  const LitPointVertex kPoint = {0.0f, 0.0f, 5.0f, 0, 0, -1};
  Begin(0xFF0000FF);
  m_pkDevice->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL);
  m_pkDevice->DrawPrimitiveUP(D3DPT_POINTLIST, 1, &kPoint, sizeof(kPoint));
  End();
  EXPECT_EQ(m_pkGL->DrawsRefused(), 1u);
  EXPECT_EQ(Pixel(32, 32), 0xFF0000FFu);
}

}  // namespace
}  // namespace gltest
