#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/material/NiStandardMaterial.h"
#include "engine/render/tests/DrawingRenderer.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiVertexColorProperty.h"

namespace {

struct DrawnFrameExpectation {
  uint32_t x, y;
  int r, g, b;
};

// The renderer's first frame on a device that draws: a textured, vertex-
// coloured triangle, read back as pixels. Drawn by the fixed-function
// default shader, and (the parameter) with the renderer set up as the
// program sets it up, so that the standard material draws with its
// generated programs.
class DrawnFirstFrameTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kDrawing.Start(GetParam())) << "no OpenGL context could be made";
    ASSERT_EQ(dynamic_cast<NiStandardMaterial*>(m_kDrawing.Renderer()->GetDefaultMaterial()) != nullptr, GetParam());
  }
  void TearDown() override {
    if (m_kDrawing.Renderer()) {
      EXPECT_EQ(m_kDrawing.Backend().ShaderDrawsSkipped() + m_kDrawing.Backend().DrawsRefused(), 0u);
      EXPECT_EQ(m_kDrawing.Backend().ProgramsBuilt() > 0, GetParam());
    }
    m_spShape = nullptr;
    m_kDrawing.Stop();
  }

  // The triangle with its base map and the property given (if any).
  void DrawFrame(NiProperty* pkExtra) {
    m_spShape = rendertest::DrawnTriangle(false, true);
    auto* pkTexturing = new NiTexturingProperty;
    pkTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX, rendertest::DrawnBaseMap());
    m_spShape->AttachProperty(pkTexturing);
    if (pkExtra) m_spShape->AttachProperty(pkExtra);
    m_spShape->UpdateProperties();
    m_kDrawing.DrawFrame(m_spShape);
  }

  uint32_t Pixel(uint32_t x, uint32_t y) { return m_kDrawing.Pixel(x, y); }

  rendertest::DrawingRenderer m_kDrawing;
  NiPointer<NiTriShape> m_spShape;
};

TEST_P(DrawnFirstFrameTest, VertexColouredTexturedTriangleComesOutAsWorkedOut) {
  // The vertex colours as the emissive colour, nothing else lit: the lit
  // colour is the vertex colour itself.
  auto* pkVertexColour = new NiVertexColorProperty;
  pkVertexColour->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
  pkVertexColour->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  DrawFrame(pkVertexColour);

  // At a pixel centre (cx, cy) the weights are w1 = (cx - 16) / 16 and
  // w2 = (16 - cy) / 16, w0 = 1 - w1 - w2; the vertex colour is
  // (1, 1 - w0 / 2, 1 - w0) and (u, v) = (w1, w2) picks the texel, which
  // modulates it.
  const DrawnFrameExpectation akExpected[] = {
      // (18, 13): w1 = w2 = 2.5/16, w0 = 0.6875 -> (1, 0.65625, 0.3125), white texel.
      {18, 13, 255, 167, 80},
      // (26, 13): w1 = 10.5/16, w2 = 2.5/16, w0 = 0.1875 -> (1, 0.90625, 0.8125), red texel.
      {26, 13, 255, 0, 0},
      // (18, 5): w1 = 2.5/16, w2 = 10.5/16, w0 = 0.1875 -> green texel: (0, 0.90625, 0).
      {18, 5, 0, 231, 0},
      // (22, 9): w1 = w2 = 6.5/16, w0 = 0.1875 -> (1, 0.90625, 0.8125), white texel
      // (the grey texel lies beyond the hypotenuse, where u + v > 1).
      {22, 9, 255, 231, 207},
  };
  for (const DrawnFrameExpectation& kCase : akExpected) m_kDrawing.ExpectColour(kCase.x, kCase.y, kCase.r, kCase.g, kCase.b);
  // Outside the triangle: the clear colour (left half, lower half, beyond
  // the hypotenuse).
  for (const auto& kOutside : {std::pair<uint32_t, uint32_t>{11, 8}, {24, 20}, {29, 2}, {0, 0}})
    EXPECT_EQ(Pixel(kOutside.first, kOutside.second) & 0xFFFFFFu, 0x0000FFu)
        << kOutside.first << ", " << kOutside.second;
  // Edges on whole pixel coordinates: the pixel right of and above the
  // right angle is inside, its neighbours across the edges are not.
  EXPECT_NE(Pixel(16, 15) & 0xFFFFFFu, 0x0000FFu);
  EXPECT_EQ(Pixel(15, 15) & 0xFFFFFFu, 0x0000FFu);
  EXPECT_EQ(Pixel(16, 16) & 0xFFFFFFu, 0x0000FFu);
}

TEST_P(DrawnFirstFrameTest, WithoutLightsTheDefaultMaterialDrawsBlack) {
  // Vertex colours ignored, lighting on, no light and a black ambient: the
  // default material's emissive colour, black, times any texel.
  DrawFrame(nullptr);
  EXPECT_EQ(Pixel(18, 13) & 0xFFFFFFu, 0u);
  EXPECT_EQ(Pixel(26, 13) & 0xFFFFFFu, 0u);
  EXPECT_EQ(Pixel(11, 8) & 0xFFFFFFu, 0x0000FFu);
}

INSTANTIATE_TEST_SUITE_P(FixedFunctionAndShaderSystem, DrawnFirstFrameTest, ::testing::Bool());

}  // namespace
