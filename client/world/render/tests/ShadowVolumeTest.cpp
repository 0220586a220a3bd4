// Stencil shadow volumes: caster triangles and their edges extruded along
// the light, the volume shape laid out edge by edge, the stencil passes,
// and the darkened pixels.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdShadowVolume.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiVisibleArray.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9gl/D3D9GLBackend.h"

namespace {

// One shape of the triangles, each three world points.
NiTriShape* Triangles(std::initializer_list<NiPoint3> kCorners) {
  // The returned shape is a bare pointer, so the caller has to put it in an NiPointer. Every
  // corner gets its own vertex and index, and the number of corners must be a multiple of three.
  const auto usCount = static_cast<uint16_t>(kCorners.size());
  auto* pkVertices = new NiPoint3[usCount];
  auto* pusIndices = new uint16_t[usCount];
  uint16_t i = 0;
  for (const NiPoint3& kCorner : kCorners) {
    pkVertices[i] = kCorner;
    pusIndices[i] = i;
    ++i;
  }
  auto* pkShape =
      new NiTriShape(new NiTriShapeData(usCount, pkVertices, nullptr, nullptr, nullptr, 0, 0, usCount / 3, pusIndices));
  pkShape->Update(0.0f);
  return pkShape;
}

const NiPoint3 kDown(0.0f, 0.0f, -1.0f);

class ShadowVolumeTest : public ::testing::Test {
 protected:
  void Build(NiTriShape* pkShape, const NiPoint3& kDirection = kDown) {
    // The shape is given an owner before anything else touches it, and stays alive until the
    // fixture goes or a test clears the list.
    m_kShapes.emplace_back(pkShape);
    NiVisibleArray kVisible;
    kVisible.Add(*pkShape);
    m_spVolume->UpdateVolume(kVisible, kDirection);
  }
  const NiTriShapeData& VolumeData() const {
    // Neither the volume nor its data type is checked here, so call this only after Build; before
    // the first one GetVolume returns null.
    return *static_cast<const NiTriShapeData*>(m_spVolume->GetVolume()->GetModelData());
  }

  NiPointer<QdShadowVolume> m_spVolume = new QdShadowVolume;
  std::vector<NiPointer<NiTriShape>> m_kShapes;
};

// Facing down: (0,0,0) -> (0,1,0) -> (1,0,0) turns so that e0 x e1 is -z.
TEST_F(ShadowVolumeTest, OneCasterGivesThreeEdgeQuadsAndItself) {
  Build(Triangles({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}));
  ASSERT_NE(m_spVolume->GetVolume(), nullptr);
  // Each of the three edges becomes two triangles, 3 * 2 * 3 = 18 vertices, and the caster itself
  // adds 3: 21 vertices, 7 triangles.
  EXPECT_EQ(VolumeData().GetVertexCount(), 21u);
  EXPECT_EQ(VolumeData().GetTriangleCount(), 7u);
  // The product of the two unit edges, not made unit again: (0,1,0) x (1,-1,0)/sqrt 2.
  EXPECT_FLOAT_EQ(m_spVolume->GetTriangles()[0].kNormal.z, -0.70710677f);
  const NiPoint3* pkPositions = VolumeData().GetVertices();
  // The edges come first, six vertices each, so edge 0 has 0 to 5 and edge 2 has 12 to 17. The
  // caster's own corners follow them from 18 on.
  EXPECT_EQ(pkPositions[18], NiPoint3(0, 0, 0));
  EXPECT_EQ(pkPositions[19], NiPoint3(0, 1, 0));
  EXPECT_EQ(pkPositions[20], NiPoint3(1, 0, 0));
  // Edge 0 from a = (0,0,0) to b = (0,1,0): (a, b + X, a + X), (a, b, b + X).
  EXPECT_EQ(pkPositions[1], NiPoint3(0, 1, -100));
  EXPECT_EQ(pkPositions[2], NiPoint3(0, 0, -100));
  EXPECT_EQ(pkPositions[5], NiPoint3(0, 1, -100));
  // The index list simply counts up, since no vertex is shared between triangles.
  EXPECT_EQ(VolumeData().GetTriList()[20], 20u);
}

TEST_F(ShadowVolumeTest, AnEdgeSharedWithEitherOrientationIsExtrudedOnce) {
  Build(Triangles({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
  // Six edges, of which (0,1,0)-(1,0,0) comes again as (1,0,0)-(0,1,0), leave five. A shared edge
  // is kept once, not removed: 5 * 6 + 2 * 3 = 36 vertices and 5 * 2 + 2 = 12 triangles.
  EXPECT_EQ(m_spVolume->GetEdges().size(), 5u);
  EXPECT_EQ(VolumeData().GetVertexCount(), 36u);
  EXPECT_EQ(VolumeData().GetTriangleCount(), 12u);
  // The shared edge keeps the orientation of the first triangle.
  EXPECT_EQ(m_spVolume->GetEdges()[1].a, NiPoint3(0, 1, 0));
  EXPECT_EQ(m_spVolume->GetEdges()[1].b, NiPoint3(1, 0, 0));
}

TEST_F(ShadowVolumeTest, EdgeOnAndDegenerateTrianglesCastNothing) {
  // The first triangle contains the light's direction, so its normal is level and has no part
  // along the light. The second has a first edge only 0.0000001 long. Both are left out, yet a
  // volume shape with no vertices exists afterwards.
  Build(Triangles({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0.0000001f}, {1, 0, 0}}));
  EXPECT_TRUE(m_spVolume->GetTriangles().empty());
  EXPECT_EQ(VolumeData().GetVertexCount(), 0u);
}

TEST_F(ShadowVolumeTest, EdgesAreExtrudedAThousandUnitsOnRequest) {
  Build(Triangles({{0, 0, 0}, {1, 0, 0}, {0, -1, 0}}));
  // A reference into the list itself, so it shows what ExtrudeEdges changes in place. Side 0 is
  // (a, b + X, a + X) and side 1 is (a, b, b + X), with X = (0, 0, -100) after a build.
  const QdShadowVolume::VolumeEdge& kEdge = m_spVolume->GetEdges()[0];
  EXPECT_EQ(kEdge.akSides[0].akCorners[1], NiPoint3(1, 0, -100));
  EXPECT_EQ(kEdge.akSides[0].akCorners[2], NiPoint3(0, 0, -100));
  EXPECT_EQ(kEdge.akSides[1].akCorners[2], NiPoint3(1, 0, -100));
  QdShadowVolume::ExtrudeEdges(m_spVolume->GetEdges(), kDown);
  // The new length replaces the old one: the corner lies at -1000, not -1100, because it is
  // measured from the edge's end points, which stay as they are.
  EXPECT_EQ(kEdge.akSides[0].akCorners[1], NiPoint3(1, 0, -1000));
  EXPECT_EQ(kEdge.akSides[1].akCorners[2], NiPoint3(1, 0, -1000));
  EXPECT_EQ(kEdge.a, NiPoint3(0, 0, 0));
}

TEST_F(ShadowVolumeTest, ASmallerBuildReusesTheShapeAndALargerReplacesIt) {
  Build(Triangles({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {5, 0, 0}, {5, 1, 0}, {6, 0, 0}}));
  NiTriShape* pkFirst = m_spVolume->GetVolume();
  Build(Triangles({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}));
  EXPECT_EQ(m_spVolume->GetVolume(), pkFirst);
  // Room and use are counted apart: the shape keeps the 2 * 21 = 42 vertices of the larger build,
  // while only the 21 of the new one are active. Readers of a reused volume must go by the active
  // counts.
  EXPECT_EQ(VolumeData().GetVertexCount(), 42u);
  EXPECT_EQ(VolumeData().GetActiveVertexCount(), 21u);
  EXPECT_EQ(VolumeData().GetActiveTriangleCount(), 7u);
  Build(Triangles({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {5, 0, 0}, {5, 1, 0}, {6, 0, 0}, {9, 0, 0}, {9, 1, 0}, {10, 0, 0}}));
  EXPECT_NE(m_spVolume->GetVolume(), pkFirst);
  EXPECT_EQ(VolumeData().GetVertexCount(), 63u);
}

TEST_F(ShadowVolumeTest, CastersThatWouldPassSixtyFiveThousandVerticesAreLeftOut) {
  // The triangles are one unit wide and two apart, so no edge is shared and each caster costs the
  // full 21 vertices. The 9600 corners fit in 16 bits themselves, but the volume would need 3200 *
  // 21 = 67200 vertices.
  std::vector<NiPoint3> kCorners;
  for (int i = 0; i < 3200; ++i) {
    const auto x = static_cast<float>(i * 2);
    kCorners.insert(kCorners.end(), {NiPoint3(x, 0, 0), NiPoint3(x, 1, 0), NiPoint3(x + 1, 0, 0)});
  }
  // Filled by hand because Triangles takes an initializer list, whose length is fixed in the
  // source.
  auto* pkVertices = new NiPoint3[kCorners.size()];
  auto* pusIndices = new uint16_t[kCorners.size()];
  for (size_t i = 0; i < kCorners.size(); ++i) {
    pkVertices[i] = kCorners[i];
    pusIndices[i] = static_cast<uint16_t>(i);
  }
  auto* pkShape = new NiTriShape(new NiTriShapeData(static_cast<uint16_t>(kCorners.size()), pkVertices, nullptr,
                                                    nullptr, nullptr, 0, 0, 3200, pusIndices));
  pkShape->Update(0.0f);
  Build(pkShape);
  // 21 vertices a caster: 3120 fit in 65535.
  EXPECT_EQ(m_spVolume->GetTriangles().size(), 3120u);
  EXPECT_EQ(VolumeData().GetVertexCount(), 65520u);
}

TEST_F(ShadowVolumeTest, ThePassesCountInTheStencilAndTheQuadResetsTheDevice) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  QdRenderer& kWrapper = kRenderer.Wrapper();
  // Both calls come before any build and outside a frame, and must simply do nothing.
  m_spVolume->SetupStencil();
  m_spVolume->RenderPass(&kWrapper, true);
  EXPECT_EQ(m_spVolume->GetVolume(), nullptr) << "nothing built, nothing set up";
  Build(Triangles({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}));
  // Repeated now that a shape exists, since the stencil property is attached to that shape.
  m_spVolume->SetupStencil();
  auto* pkStencil = static_cast<NiStencilProperty*>(m_spVolume->GetVolume()->FindProperty(NiProperty::STENCIL));
  ASSERT_NE(pkStencil, nullptr);
  EXPECT_EQ(pkStencil->GetStencilFunction(), NiStencilProperty::TEST_ALWAYS);
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  ASSERT_TRUE(kWrapper.BeginFrame());
  kWrapper.BeginUsingDefaultRenderTargetGroup(7);
  kWrapper.SetCameraData(spCamera);
  m_spVolume->RenderPass(&kWrapper, true);
  // Both passes share one stencil property and rewrite it, so each pass is checked before the next
  // runs. One winding counts up and the other down, so a volume entered and left in front of a
  // surface cancels to 0.
  EXPECT_EQ(pkStencil->GetStencilPassAction(), NiStencilProperty::ACTION_INCREMENT);
  EXPECT_EQ(pkStencil->GetDrawMode(), NiStencilProperty::DRAW_CCW);
  m_spVolume->RenderPass(&kWrapper, false);
  EXPECT_EQ(pkStencil->GetStencilPassAction(), NiStencilProperty::ACTION_DECREMENT);
  EXPECT_EQ(pkStencil->GetDrawMode(), NiStencilProperty::DRAW_CW);
  m_spVolume->RenderScreenQuad(&kWrapper);
  // The starting values differ from the expected 0 and 2, so a read that stored nothing would fail
  // the test.
  uint32_t uiStencil = 1, uiCull = 0;
  kRenderer.Renderer()->GetD3DDevice()->GetRenderState(52, &uiStencil);
  kRenderer.Renderer()->GetD3DDevice()->GetRenderState(22, &uiCull);
  EXPECT_EQ(uiStencil, 0u);
  EXPECT_EQ(uiCull, 2u);
  kWrapper.EndUsingRenderTargetGroup();
  kWrapper.EndFrame();
  kWrapper.DisplayFrame();
  // The drawn shapes go before their renderer.
  m_spVolume = nullptr;
  // These members outlive kRenderer, which is local to this test, so they have to be emptied by
  // hand.
  m_kShapes.clear();
}

// A white floor over the view and a triangle lit from below (the light
// points up at the camera) drawn through its volume.
TEST(ShadowVolumePixelTest, TheCasterDarkensTheFloorItCovers) {
  vtest::ClientRenderer kRenderer(64, 64, true);
  ASSERT_TRUE(kRenderer.IsReady());
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  // Two units across 64 pixels make 32 pixels a unit, with the origin at (32, 32) and y up on the
  // screen: (1, 0) lands at (64, 32) and (0, 1) at (32, 0).
  spCamera->SetViewFrustum(NiViewFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 100.0f, true));
  spCamera->Update(0.0f);
  auto* pkFloorCorners = new NiPoint3[4]{{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
  auto* pkWhite = new NiColorA[4]{{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
  NiPointer<NiTriShape> spFloor = new NiTriShape(
      new NiTriShapeData(4, pkFloorCorners, nullptr, pkWhite, nullptr, 0, 0, 2, new uint16_t[6]{0, 1, 2, 0, 2, 3}));
  // The vertex colours are used as emissive light and nothing else is added, so the floor is plain
  // white without any light in the scene.
  auto* pkEmissive = new NiVertexColorProperty;
  pkEmissive->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
  pkEmissive->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  spFloor->AttachProperty(pkEmissive);
  spFloor->UpdateProperties();
  spFloor->Update(0.0f);
  NiPointer<NiTriShape> spCaster = Triangles({{0, 0, 5}, {1, 0, 5}, {0, 1, 5}});
  NiVisibleArray kVisible;
  kVisible.Add(*spCaster);
  NiPointer<QdShadowVolume> spVolume = new QdShadowVolume;
  // These corners turn the other way from those above, giving a normal of +z for a light along +z.
  // As with kDown and -z, a triangle casts when its normal points the way the light travels.
  spVolume->UpdateVolume(kVisible, NiPoint3(0.0f, 0.0f, 1.0f));
  spVolume->SetupStencil();

  QdRenderer& kWrapper = kRenderer.Wrapper();
  ASSERT_TRUE(kWrapper.BeginFrame());
  // Blue is neither of the two expected colours, so a pixel the floor missed counts as wrong.
  kWrapper.SetBackgroundColor(NiColorA(0, 0, 1, 1));
  kWrapper.BeginUsingDefaultRenderTargetGroup(7);
  kWrapper.SetCameraData(spCamera);
  // The floor goes first so that its depth is there when the volume is tested against it, and its
  // colour when the quad darkens it.
  spFloor->RenderImmediate(kRenderer.Renderer());
  spVolume->RenderPass(&kWrapper, true);
  spVolume->RenderPass(&kWrapper, false);
  kRenderer.Renderer()->SetScreenSpaceCameraData(nullptr);
  spVolume->RenderScreenQuad(&kWrapper);
  kWrapper.EndUsingRenderTargetGroup();
  kWrapper.EndFrame();
  kWrapper.DisplayFrame();
  const auto& kBackend = static_cast<const D3D9GLBackend&>(kRenderer.Renderer()->GetD3DDevice()->Backend());
  EXPECT_EQ(kBackend.DrawsRefused() + kBackend.ShaderDrawsSkipped(), 0u);
  // The caster (0,0)-(1,0)-(0,1) faces the light, which points up at the
  // camera: only its cap, in front of the floor, counts, into 1 under its
  // screen triangle (32,32)-(64,32)-(32,0). Pixel centres lie on whole
  // coordinates, left edges take their pixels and right and bottom edges do
  // not: x >= 32, y <= 31, x < 32 + y are black, the rest of the floor white.
  int iWrong = 0;
  for (uint32_t y = 0; y < 64; ++y) {
    for (uint32_t x = 0; x < 64; ++x) {
      // In row 20 the black pixels run from x = 32 to 51, so (40, 20) is black and (60, 20) white.
      // Row 0 has none, as x would have to be both at least 32 and below 32.
      const bool bShadow = x >= 32 && y <= 31 && x < 32 + y;
      // Counting the wrong pixels gives one failure with a total instead of up to 4096 messages.
      iWrong += kRenderer.Pixel(x, y) != (bShadow ? 0x000000u : 0xFFFFFFu);
    }
  }
  EXPECT_EQ(iWrong, 0);
  spVolume = nullptr;
  spFloor = nullptr;
  spCaster = nullptr;
}

}  // namespace
