// Vertex blending between world matrices by the vertex weights, as
// Direct3D 9's fixed pipeline does it, against values worked out by hand.
// Identity view and projection on the 64x64 target: a point at (x, y)
// lands on pixel (32 + 32x, 32 - 32y).
#include <gtest/gtest.h>

#include <vector>

#include "platform/d3d9gl/tests/GLTestDevice.h"

namespace gltest {
namespace {

constexpr uint32_t kBlendBlack = 0xFF000000, kBlendRed = 0xFFFF0000;
constexpr uint32_t kNormalizeNormals = 143, kIndexedVertexBlendEnable = 167;

D3DMATRIX Translation(float fX, float fY) {
  return D3DMATRIX{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {fX, fY, 0, 1}}};
}

// A position, one blend weight and a colour.
struct OneWeightVertex {
  float x, y, z, w0;
  uint32_t uiDiffuse;
};
constexpr uint32_t kOneWeightFvf = D3DFVF_XYZB1 | D3DFVF_DIFFUSE;

// A position, three blend weights (the fourth is what they leave) and a
// colour.
struct ThreeWeightVertex {
  float x, y, z, w0, w1, w2;
  uint32_t uiDiffuse;
};
constexpr uint32_t kThreeWeightFvf = D3DFVF_XYZB3 | D3DFVF_DIFFUSE;

// A position, one weight and a normal, lit.
struct LitWeightVertex {
  float x, y, z, w0, nx, ny, nz;
};

class GLVertexBlendTest : public GLDeviceTest {
 protected:
  void SetUp() override {
    GLDeviceTest::SetUp();
    if (HasFatalFailure()) return;
    m_pkDevice->SetRenderState(D3DRS_LIGHTING, 0);
  }
  void SetWorld(uint32_t uiIndex, const D3DMATRIX& kMatrix) {
    ASSERT_EQ(m_pkDevice->SetTransform(D3DTS_WORLD + uiIndex, &kMatrix), D3D_OK);
  }
};

// World 1 moves half a unit right. The top left corner keeps world 0, the
// top right corner goes with world 1, the bottom corner half each: the
// triangle (16, 16) (32, 16) (16, 48) becomes (16, 16) (48, 16) (24, 48).
TEST_F(GLVertexBlendTest, OneWeightBlendsATriangleBetweenTwoWorldMatrices) {
  SetWorld(1, Translation(0.5f, 0.0f));
  const OneWeightVertex akTriangle[3] = {{-0.5f, 0.5f, 0.5f, 1.0f, kBlendRed},
                                         {0.0f, 0.5f, 0.5f, 0.0f, kBlendRed},
                                         {-0.5f, -0.5f, 0.5f, 0.5f, kBlendRed}};
  Begin(kBlendBlack);
  ASSERT_EQ(m_pkDevice->SetRenderState(D3DRS_VERTEXBLEND, 1), D3D_OK);
  ASSERT_EQ(m_pkDevice->SetFVF(kOneWeightFvf), D3D_OK);
  ASSERT_EQ(m_pkDevice->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, akTriangle, sizeof(OneWeightVertex)), D3D_OK);
  End();
  EXPECT_EQ(m_pkGL->DrawsDone(), 1u);
  // Row 20 runs from x = 17 to 45, row 44 from 23 to 27.
  EXPECT_EQ(Pixel(18, 20), kBlendRed);
  EXPECT_EQ(Pixel(40, 20), kBlendRed);  // past the unblended edge at 30
  EXPECT_EQ(Pixel(26, 44), kBlendRed);  // past the unblended edge at 18
  EXPECT_EQ(Pixel(17, 44), kBlendBlack);  // inside the unblended triangle
  EXPECT_EQ(Pixel(47, 20), kBlendBlack);
  EXPECT_EQ(Pixel(29, 44), kBlendBlack);
}

// One point with weights 0.5, 0.25, 0.125 between world 0 (none) and
// worlds 1 to 3 moving by (0.5, 0), (0, 0.5) and (0.5, 0.5); the weight
// the blend state counts past its last is one minus the others.
TEST_F(GLVertexBlendTest, TheBlendStateCountsTheWeightsAndTheLastTakesTheRest) {
  SetWorld(1, Translation(0.5f, 0.0f));
  SetWorld(2, Translation(0.0f, 0.5f));
  SetWorld(3, Translation(0.5f, 0.5f));
  const ThreeWeightVertex kPoint = {-0.5f, -0.5f, 0.5f, 0.5f, 0.25f, 0.125f, kBlendRed};
  struct Case {
    uint32_t uiBlend;
    uint32_t uiX, uiY;
  };
  const Case akCases[] = {
      // Weights 0.5, 0.25, 0.125, 0.125: moved by (0.1875, 0.125).
      {3, 22, 44},
      // Weights 0.5, 0.25, 0.25 over worlds 0 to 2: moved by (0.125, 0.125).
      {2, 20, 44},
      // Weights 0.5, 0.5 over worlds 0 and 1: moved by (0.25, 0).
      {1, 24, 48},
      // Off, and world 0 alone: not moved.
      {0, 16, 48},
      {256, 16, 48},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.uiBlend);
    Begin(kBlendBlack);
    m_pkDevice->SetRenderState(D3DRS_VERTEXBLEND, kCase.uiBlend);
    ASSERT_EQ(m_pkDevice->SetFVF(kThreeWeightFvf), D3D_OK);
    ASSERT_EQ(m_pkDevice->DrawPrimitiveUP(D3DPT_POINTLIST, 1, &kPoint, sizeof(ThreeWeightVertex)), D3D_OK);
    End();
    EXPECT_EQ(Pixel(kCase.uiX, kCase.uiY), kBlendRed);
    // Nothing else: the neighbours stay clear.
    EXPECT_EQ(Pixel(kCase.uiX + 1, kCase.uiY), kBlendBlack);
    EXPECT_EQ(Pixel(kCase.uiX, kCase.uiY - 1), kBlendBlack);
  }
  EXPECT_EQ(m_pkGL->DrawsRefused(), 0u);
}

// World 1 turns 90 degrees about y: the point (0, 0, 0.5) goes to
// (0.5, 0, 0) and its normal (0, 0, -1) to (-1, 0, 0). Blended half and
// half, the point lies at (0.25, 0, 0.25), pixel (40, 32), and its normal
// is (-0.5, 0, -0.5): under a white light travelling along +z, N.L = 0.5,
// 127.5; normalised first, 0.7071, 180.3.
TEST_F(GLVertexBlendTest, NormalsBlendWithThePositionsForLighting) {
  WhiteMaterial();
  D3DLIGHT9 kLight = {};
  kLight.Type = 3;
  kLight.Diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
  kLight.Direction = {0.0f, 0.0f, 1.0f};
  ASSERT_EQ(m_pkDevice->SetLight(0, &kLight), D3D_OK);
  m_pkDevice->LightEnable(0, 1);
  SetWorld(1, D3DMATRIX{{{0, 0, -1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}}});
  const LitWeightVertex kPoint = {0.0f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f, -1.0f};
  for (const auto& [uiNormalize, iRed] : std::vector<std::pair<uint32_t, int>>{{0, 127}, {1, 180}}) {
    SCOPED_TRACE(uiNormalize);
    Begin(kBlendBlack);
    m_pkDevice->SetRenderState(D3DRS_VERTEXBLEND, 1);
    m_pkDevice->SetRenderState(kNormalizeNormals, uiNormalize);
    ASSERT_EQ(m_pkDevice->SetFVF(D3DFVF_XYZB1 | D3DFVF_NORMAL), D3D_OK);
    ASSERT_EQ(m_pkDevice->DrawPrimitiveUP(D3DPT_POINTLIST, 1, &kPoint, sizeof(LitWeightVertex)), D3D_OK);
    End();
    EXPECT_NEAR(Channel(Pixel(40, 32), 16), iRed, 1);
    EXPECT_EQ(Pixel(32, 32), kBlendBlack);
  }
}

// Blending by matrix indices, tweening, and more weights than the vertices
// carry are refused, never drawn unblended.
TEST_F(GLVertexBlendTest, BlendingItCannotDrawIsRefused) {
  const OneWeightVertex kPoint = {0.0f, 0.0f, 0.5f, 0.5f, kBlendRed};
  struct Case {
    const char* pcWhat;
    uint32_t uiBlend, uiIndexed;
  };
  const Case akCases[] = {{"indexed", 1, 1}, {"tweening", 255, 0}, {"three weights asked of one", 3, 0}};
  uint32_t uiRefused = 0;
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.pcWhat);
    Begin(kBlendBlack);
    m_pkDevice->SetRenderState(D3DRS_VERTEXBLEND, kCase.uiBlend);
    m_pkDevice->SetRenderState(kIndexedVertexBlendEnable, kCase.uiIndexed);
    ASSERT_EQ(m_pkDevice->SetFVF(kOneWeightFvf), D3D_OK);
    ASSERT_EQ(m_pkDevice->DrawPrimitiveUP(D3DPT_POINTLIST, 1, &kPoint, sizeof(OneWeightVertex)), D3D_OK);
    End();
    EXPECT_EQ(m_pkGL->DrawsRefused(), ++uiRefused);
    EXPECT_EQ(Pixel(32, 32), kBlendBlack);
  }
  EXPECT_EQ(m_pkGL->DrawsDone(), 0u);
}

}  // namespace
}  // namespace gltest
