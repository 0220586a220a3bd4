// The zone overlay: one wireframe box per cell of an N x N x N grid.
#include <gtest/gtest.h>

#include "client/world/render/QdZoneDrawing.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiLinesData.h"

namespace {

// Renderer first, overlay second: members are destroyed in reverse order, so the overlay goes
// while the renderer still exists. Release in the destructor body runs before either.
class ZoneDrawingTest : public ::testing::Test {
 protected:
  ZoneDrawingTest() : m_kRenderer(64, 64, false) {
    m_kZones.Create();
    m_kZones.SetDrawEnabled(true);
    m_kZones.SetWholeDraw(true);
  }
  ~ZoneDrawingTest() override { m_kZones.Release(); }

  // The boxes one frame draws.
  size_t BoxesDrawn(int32_t iCount) {
    // Just the x count is meant to matter; 5 and 0 for y and z are there to show that they change
    // nothing. A count of 2 gives 2 * 2 * 2 = 8 boxes.
    m_kZones.SetZone(POINT3INT(0, 0, 0), POINT3INT(), POINT3INT(10, -20, 30), POINT3INT(iCount, 5, 0));
    const size_t stBefore = m_kRenderer.Log().Draws().size();
    EXPECT_TRUE(m_kRenderer.Renderer()->BeginFrame());
    m_kRenderer.Wrapper().BeginUsingDefaultRenderTargetGroup(0);
    m_kZones.Draw(&m_kRenderer.Wrapper(), 0.0f);
    m_kRenderer.Wrapper().EndUsingRenderTargetGroup();
    m_kRenderer.Renderer()->EndFrame();
    m_kRenderer.Renderer()->DisplayFrame();
    return m_kRenderer.Log().Draws().size() - stBefore;
  }

  vtest::ClientRenderer m_kRenderer;
  QdZoneDrawing m_kZones;
};

TEST_F(ZoneDrawingTest, TheCountAlongXGivesTheGrid) {
  EXPECT_EQ(BoxesDrawn(2), 8u);
  // Counts of 0 and -3 draw nothing, so the translate checked below is still that of the first
  // call's last box: 0 + 1 * (10, -20, 30).
  EXPECT_EQ(BoxesDrawn(0), 0u);
  EXPECT_EQ(BoxesDrawn(-3), 0u);
  // Negative sizes step backwards: the last box's corner.
  EXPECT_EQ(m_kZones.GetLines()->GetTranslate(), NiPoint3(10, -20, 30));
  m_kZones.SetDrawEnabled(false);
  EXPECT_EQ(BoxesDrawn(2), 0u);
}

TEST_F(ZoneDrawingTest, TwoPolylinesCoverTheBox) {
  m_kZones.SetZone(POINT3INT(0, 0, 0), POINT3INT(), POINT3INT(1, 2, 3), POINT3INT(1, 1, 1));
  NiGeometryData* pkData = m_kZones.GetLines()->GetModelData();
  EXPECT_EQ(pkData->GetVertices()[5], NiPoint3(0, 0, 3));   // a'
  EXPECT_EQ(pkData->GetVertices()[14], NiPoint3(1, 2, 0));  // c
  const uint8_t* pucFlags = static_cast<NiLinesData*>(pkData)->GetFlags();
  // A flag of 1 joins a vertex to the next one. The 0 at 7 and at 15 ends each run of eight, so no
  // line runs from vertex 7 to 8.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(pucFlags[i], (i == 7 || i == 15) ? 0 : 1) << i;
}

TEST_F(ZoneDrawingTest, AServerCountIsBounded) {
  // 1000 is cut to 32 along each axis, which gives 32768 boxes.
  EXPECT_EQ(BoxesDrawn(1000), 32u * 32u * 32u);
}

TEST_F(ZoneDrawingTest, ServerSizesFarOutOfRangeStillPlaceTheLastBox) {
  // The last of two boxes lies at 2000000000 + 1 * 2000000000 = 4e9, beyond the int32_t range, so
  // the corner has to be computed in floating point.
  m_kZones.SetZone(POINT3INT(2000000000, -2000000000, 0), POINT3INT(), POINT3INT(2000000000, -2000000000, 1),
                   POINT3INT(2, 1, 1));
  // The frame is spelled out because BoxesDrawn would set its own zone.
  ASSERT_TRUE(m_kRenderer.Renderer()->BeginFrame());
  m_kRenderer.Wrapper().BeginUsingDefaultRenderTargetGroup(0);
  m_kZones.Draw(&m_kRenderer.Wrapper(), 0.0f);
  m_kRenderer.Wrapper().EndUsingRenderTargetGroup();
  m_kRenderer.Renderer()->EndFrame();
  m_kRenderer.Renderer()->DisplayFrame();
  EXPECT_EQ(m_kZones.GetLines()->GetTranslate(), NiPoint3(4e9f, -4e9f, 1.0f));
}

}  // namespace
