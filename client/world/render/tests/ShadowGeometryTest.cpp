// The projected shadow geometry: the shadow camera fitted to the caster,
// receiver triangles picked under it with coordinates projecting the
// texture straight down, a full shape dropping further triangles, and the
// blur's 13 taps.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "client/world/render/ShadowGeometry.h"
#include "client/world/render/tests/RenderTestShapes.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiAlphaAccumulator.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/NiPoint2.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

// Triangles of the given corners, three points each.
NiPointer<NiTriShape> Triangles(const std::vector<NiPoint3>& kCorners) {
  // Corner i becomes vertex i and list entry i, so points that coincide are not shared: six
  // corners give six vertices and two triangles. The count is narrowed to 16 bits and divided by
  // three, so callers pass whole triangles and at most 65535 corners.
  const auto usCount = static_cast<uint16_t>(kCorners.size());
  auto* pkVertices = new NiPoint3[usCount];
  auto* pusList = new uint16_t[usCount];
  for (uint16_t i = 0; i < usCount; ++i) {
    pkVertices[i] = kCorners[i];
    pusList[i] = i;
  }
  NiPointer<NiTriShape> spShape =
      new NiTriShape(usCount, pkVertices, nullptr, nullptr, nullptr, 0, 0, static_cast<uint16_t>(usCount / 3), pusList);
  // Brings the world transform up to date, since the tests give their corners as world positions.
  spShape->Update(0.0f);
  return spShape;
}

// A caster whose bound is the sphere of radius 10 around (5, 5, 100).
NiPointer<NiNode> Caster() {
  NiPointer<NiNode> spCaster = new NiNode;
  NiPointer<NiTriShape> spBody = rendertest::Triangle("Body");
  // The bound is set by hand so that the tests work with round numbers instead of the size of the
  // body's own triangle. It has to be in place before Update, which carries it through the
  // translation: centre (0, 0, 0) becomes (5, 5, 100), radius 10 stays.
  NiBound kBound;
  kBound.SetCenterAndRadius(NiPoint3::ZERO, 10.0f);
  spBody->GetModelData()->SetBound(kBound);
  spCaster->AttachChild(spBody);
  spCaster->SetTranslate(NiPoint3(5, 5, 100));
  spCaster->Update(0.0f);
  return spCaster;
}

// Reads the shape's data without a null check, so the shadow must own a shape whose model data is
// NiTriShapeData.
NiTriShapeData& ShapeData(const ShadowGeometry& kShadow) {
  return *NiDynamicCast<NiTriShapeData>(kShadow.GetShadowShape()->GetModelData());
}

class ShadowGeometryTest : public ::testing::Test {
 protected:
  ShadowGeometryTest() : m_kShaders(64, 64, false) {
    // One zeroed array serves all three globals: 13 taps of two floats make 26, 13 taps of four
    // make 52, and the colour reads just the first four. The sizes are passed in bytes. Zeros also
    // let the tests see that real values were written later.
    const float afUnset[52] = {};
    NiShaderFactory::RegisterGlobalValue(NiFixedString("g_akGaussSampleOffsets"), 5, 26 * sizeof(float), afUnset);
    NiShaderFactory::RegisterGlobalValue(NiFixedString("g_akGaussSampleWeights"), 7, 52 * sizeof(float), afUnset);
    NiShaderFactory::RegisterGlobalValue(NiFixedString("g_afShadowColor"), 7, 4 * sizeof(float), afUnset);
  }
  // Each test has its own fixture object, so the names must go before the next constructor
  // registers them again. This body runs before m_kShaders is destroyed, while the renderer still
  // exists.
  ~ShadowGeometryTest() override {
    for (const char* pcName : {"g_akGaussSampleOffsets", "g_akGaussSampleWeights", "g_afShadowColor"})
      NiShaderFactory::UnregisterGlobalValue(NiFixedString(pcName));
  }
  rendertest::ShaderRenderer m_kShaders;
};

TEST_F(ShadowGeometryTest, AskingForNoTrianglesGivesRoomForSixty) {
  // Has to exist before Create, because the messages about the materials are logged there.
  EngineLogCapture kAsserts(16);
  std::unique_ptr<ShadowGeometry> pkShadow(ShadowGeometry::Create(4, 0));
  ASSERT_NE(pkShadow, nullptr);
  // No shader folder here: each missing material is named, and the shadow
  // goes on without it.
  EXPECT_TRUE(kAsserts.Saw("[ASSERT](ShadowGeometry-"));
  for (const char* pcMaterial : {"m_spCasterMaterial", "m_spGaussBlurMaterial", "m_spShadowMaterial"})
    EXPECT_TRUE(kAsserts.Saw(std::string(") ") + pcMaterial + "\n")) << pcMaterial;
  // A request for 0 triangles is replaced by 60, which makes 60 * 3 = 180 vertices. That is
  // capacity only: the active count stays 0 until triangles are added.
  EXPECT_EQ(pkShadow->GetMaxTriangles(), 60u);
  EXPECT_EQ(ShapeData(*pkShadow).GetVertexCount(), 180u);
  EXPECT_EQ(ShapeData(*pkShadow).GetActiveVertexCount(), 0u);
  EXPECT_EQ(pkShadow->GetTexture()->GetWidth(), 16u);
  EXPECT_STREQ(pkShadow->GetShadowShape()->GetName(), "ShadowGeometry");

  // Three vertices a triangle must fit the shape's 16-bit vertex count.
  std::unique_ptr<ShadowGeometry> pkLargest(ShadowGeometry::Create(4, ShadowGeometry::MAX_TRIANGLES));
  ASSERT_NE(pkLargest, nullptr);
  // 65535 / 3 = 21845 triangles use the 16-bit count up exactly; one more would need 65538
  // vertices, and Create then returns null.
  EXPECT_EQ(ShapeData(*pkLargest).GetVertexCount(), 65535u);
  EXPECT_EQ(ShadowGeometry::Create(4, ShadowGeometry::MAX_TRIANGLES + 1), nullptr);
  // 30000 triangles need 90000 vertices, which cut to 16 bits would be a plausible 24464. The
  // limit must therefore be checked before the count is narrowed.
  EXPECT_EQ(ShadowGeometry::Create(4, 30000), nullptr);
}

TEST_F(ShadowGeometryTest, TheBlurHasThirteenTapsWeighingOne) {
  std::unique_ptr<ShadowGeometry> pkShadow(ShadowGeometry::Create(4, 0));
  ASSERT_NE(pkShadow, nullptr);
  // Offsets take two floats a tap and weights four, so tap t starts at 2t and 4t. With i = -2, -1,
  // 0 giving 1, 3 and 5 taps, the middle is tap 6, at offset index 12, and the last is tap 12, at
  // index 24.
  const std::vector<float> kOffsets = rendertest::GlobalFloats("g_akGaussSampleOffsets");
  const std::vector<float> kWeights = rendertest::GlobalFloats("g_akGaussSampleWeights");
  ASSERT_GE(kOffsets.size(), 26u);
  ASSERT_GE(kWeights.size(), 52u);
  // (i, j) with |i| + |j| < 3, i then j from -2: first (-2, 0), the middle
  // (0, 0) seventh, the last (2, 0); texels of a 16-pixel side.
  EXPECT_FLOAT_EQ(kOffsets[0], -2.0f / 16.0f);
  EXPECT_FLOAT_EQ(kOffsets[1], 0.0f);
  EXPECT_FLOAT_EQ(kOffsets[12], 0.0f);
  EXPECT_FLOAT_EQ(kOffsets[13], 0.0f);
  EXPECT_FLOAT_EQ(kOffsets[24], 2.0f / 16.0f);
  // The weights must add up to one so that blurring neither brightens nor darkens an even area.
  // Tap 6 is the middle and tap 7 is (0, 1); their ratio 1.6487213 is the square root of e, as
  // exp(-d * d / 2) gives for distances 0 and 1.
  float fTotal = 0.0f;
  for (int i = 0; i < 13; ++i) {
    fTotal += kWeights[i * 4];
    EXPECT_EQ(kWeights[i * 4 + 3], kWeights[i * 4]);
  }
  EXPECT_NEAR(fTotal, 1.0f, 1e-6f);
  // The middle weighs e^1 times an edge neighbour: 1 / (4 + 4/e + 4/e^2 ... )
  EXPECT_NEAR(kWeights[6 * 4] / kWeights[7 * 4], 1.6487213f, 1e-5f);
}

TEST_F(ShadowGeometryTest, TheCameraFitsTheCasterAndTheTextureFallsStraightDown) {
  std::unique_ptr<ShadowGeometry> pkShadow(ShadowGeometry::Create(4, 0));
  ASSERT_NE(pkShadow, nullptr);
  pkShadow->SetCaster(Caster());
  // The last argument is false, so nothing is drawn and no frame has to be open; the camera is
  // still fitted to the caster.
  pkShadow->Click(0.0f, true, false);
  const NiViewFrustum& kFrustum = pkShadow->GetCamera()->GetViewFrustum();
  EXPECT_FLOAT_EQ(kFrustum.m_fLeft, -10.0f);
  EXPECT_FLOAT_EQ(kFrustum.m_fRight, 10.0f);
  EXPECT_FLOAT_EQ(kFrustum.m_fTop, 10.0f);
  EXPECT_FLOAT_EQ(kFrustum.m_fBottom, -10.0f);
  // From z = 120 this far plane reaches down to z = 70 only. Receivers at z = 0 are picked all the
  // same, so picking does not depend on it.
  EXPECT_FLOAT_EQ(kFrustum.m_fFar, 50.0f);
  EXPECT_TRUE(kFrustum.m_bOrtho);
  EXPECT_EQ(pkShadow->GetCamera()->GetWorldLocation(), NiPoint3(5, 5, 120));
  // One over the width of the view, 1 / (2 * 10). A coordinate is 0.5 + (x - 5) * 0.05, so x = 15
  // gives 1.0, and y = -5 gives 0.0.
  EXPECT_FLOAT_EQ(pkShadow->GetTextureScale(), 0.05f);

  pkShadow->AddShadowTriangle(NiPoint3(5, 5, 0), NiPoint3(15, 5, 0), NiPoint3(5, -5, 0));
  const NiTriShapeData& kData = ShapeData(*pkShadow);
  ASSERT_EQ(kData.GetActiveTriangleCount(), 1u);
  const NiPoint2* pkUV = kData.GetTextures();
  EXPECT_FLOAT_EQ(pkUV[0].x, 0.5f);
  EXPECT_FLOAT_EQ(pkUV[0].y, 0.5f);
  EXPECT_FLOAT_EQ(pkUV[1].x, 1.0f);
  EXPECT_FLOAT_EQ(pkUV[1].y, 0.5f);
  EXPECT_FLOAT_EQ(pkUV[2].x, 0.5f);
  EXPECT_FLOAT_EQ(pkUV[2].y, 0.0f);
  // Raised by one over the receiver.
  EXPECT_EQ(kData.GetVertices()[0], NiPoint3(5, 5, 1));
}

TEST_F(ShadowGeometryTest, ReceiverTrianglesArePickedUnderTheShadowSquare) {
  std::unique_ptr<ShadowGeometry> pkShadow(ShadowGeometry::Create(4, 0));
  ASSERT_NE(pkShadow, nullptr);
  pkShadow->SetCaster(Caster());
  pkShadow->Click(0.0f, true, false);
  // The square under the caster spans x and y from -5 to 15.
  struct PickCase {
    const char* pcName;
    NiPoint3 kA, kB, kC;
    bool bAccepted;
  };
  // The first and fourth triangles have no corner inside the square and must still be accepted:
  // one surrounds it, the other crosses it with its edge at x = 10. The last overlaps it in x,
  // from 14 to 15, but starts at y = 16, just past 15.
  const PickCase akCases[] = {
      {"ground around the square", NiPoint3(-100, -100, 0), NiPoint3(100, -100, 0), NiPoint3(0, 100, 0), true},
      {"small, inside the square", NiPoint3(4, 4, 0), NiPoint3(6, 4, 0), NiPoint3(5, 6, 0), true},
      {"beside the square", NiPoint3(16, 0, 0), NiPoint3(20, 0, 0), NiPoint3(18, 4, 0), false},
      {"under part of the square", NiPoint3(10, -20, 0), NiPoint3(40, -20, 0), NiPoint3(10, 30, 0), true},
      {"above the camera", NiPoint3(-100, -100, 200), NiPoint3(100, -100, 200), NiPoint3(0, 100, 200), false},
      {"beside the square on its corner's diagonal", NiPoint3(14, 16, 0), NiPoint3(30, 16, 0), NiPoint3(14, 30, 0),
       false},
  };
  for (const PickCase& kCase : akCases)
    EXPECT_EQ(pkShadow->AcceptsTriangle(kCase.kA, kCase.kB, kCase.kC), kCase.bAccepted) << kCase.pcName;

  // One accepted and one refused triangle in the same shape, so a count of 1 shows that the
  // picking is done triangle by triangle.
  NiPointer<NiNode> spGround = new NiNode;
  spGround->AttachChild(Triangles({akCases[0].kA, akCases[0].kB, akCases[0].kC, akCases[2].kA, akCases[2].kB,
                                   akCases[2].kC}));
  spGround->Update(0.0f);
  pkShadow->SetReceiver(spGround);
  pkShadow->Click(0.0f, true, false);
  EXPECT_EQ(ShapeData(*pkShadow).GetActiveTriangleCount(), 1u);
  // The shape's bound follows the caster, not the picked triangle at z = 0, and is half a unit
  // wider than the caster's radius of 10.
  EXPECT_EQ(ShapeData(*pkShadow).GetBound().m_kCenter, NiPoint3(5, 5, 100));
  EXPECT_FLOAT_EQ(ShapeData(*pkShadow).GetBound().m_fRadius, 10.5f);
  // Switched off, the shadow holds nothing.
  pkShadow->Click(0.0f, false, false);
  EXPECT_EQ(ShapeData(*pkShadow).GetActiveTriangleCount(), 0u);
  EXPECT_EQ(ShapeData(*pkShadow).GetActiveVertexCount(), 0u);
}

TEST_F(ShadowGeometryTest, AFullShapeDropsFurtherTrianglesAndDrawingLeavesTheSorterInPlace) {
  std::unique_ptr<ShadowGeometry> pkShadow(ShadowGeometry::Create(4, 1));
  ASSERT_NE(pkShadow, nullptr);
  pkShadow->SetCaster(Caster());
  NiDX9Renderer* pkRenderer = m_kShaders.Client().Renderer();
  NiPointer<NiAccumulator> spSorter = new NiAlphaAccumulator;
  // A sorter is set so that the drawing Click below has one to leave in place; it is taken off
  // again before the test ends.
  pkRenderer->SetSorter(spSorter);
  ASSERT_TRUE(pkRenderer->BeginFrame());
  pkShadow->Click(0.0f, true, true);
  pkRenderer->EndFrame();
  EXPECT_EQ(pkRenderer->GetSorter(), spSorter);
  pkRenderer->SetSorter(nullptr);
  EXPECT_EQ(rendertest::GlobalFloats("g_afShadowColor"), (std::vector<float>{0.1f, 0.1f, 0.1f, 1.0f}));
  pkShadow->AddShadowTriangle(NiPoint3(5, 5, 0), NiPoint3(6, 5, 0), NiPoint3(5, 6, 0));
  // The same triangle again: the shape was made for one, so the second is dropped and the counts
  // stay at 1 and 3.
  pkShadow->AddShadowTriangle(NiPoint3(5, 5, 0), NiPoint3(6, 5, 0), NiPoint3(5, 6, 0));
  EXPECT_EQ(ShapeData(*pkShadow).GetActiveTriangleCount(), 1u);
  EXPECT_EQ(ShapeData(*pkShadow).GetActiveVertexCount(), 3u);
}

}  // namespace
