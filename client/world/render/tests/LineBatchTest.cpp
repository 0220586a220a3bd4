// The line batch: segments written in place up to the capacity, cleared by
// a reset, refused once the geometry is gone, and drawn in their colours.
#include <gtest/gtest.h>

#include "client/world/render/LineBatch.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiLines.h"
#include "engine/scene/NiLinesData.h"
#include "engine/system/NiColorA.h"

namespace {

const NiLinesData& LinesOf(const LineBatch& kBatch) {
  return *static_cast<const NiLinesData*>(kBatch.GetGeometry()->GetModelData());
}

TEST(LineBatchTest, SegmentsAreWrittenInPlaceUntilTheBatchIsFull) {
  LineBatch kBatch;
  const NiColorA kRed(1, 0, 0, 1);
  kBatch.AddLine(NiPoint3(1, 2, 3), NiPoint3(4, 5, 6), kRed);
  EXPECT_EQ(kBatch.GetUsed(), 0u) << "a disabled batch takes nothing";
  kBatch.SetEnabled(true);
  kBatch.AddLine(NiPoint3(1, 2, 3), NiPoint3(4, 5, 6), kRed);
  kBatch.AddLine(NiPoint3(4, 5, 6), NiPoint3(7, 8, 9), NiColorA(0, 1, 0, 1));
  const NiLinesData& kData = LinesOf(kBatch);
  EXPECT_EQ(kData.GetVertexCount(), 65535u);
  EXPECT_EQ(kData.GetVertices()[1], NiPoint3(4, 5, 6));
  EXPECT_EQ(kData.GetColors()[1], kRed);
  EXPECT_EQ(kData.GetColors()[2], NiColorA(0, 1, 0, 1));
  // Two separate segments even where they meet.
  const uint8_t* pucJoins = kData.GetFlags();
  EXPECT_EQ(pucJoins[0], 1);
  EXPECT_EQ(pucJoins[1], 0);
  EXPECT_EQ(pucJoins[2], 1);
  EXPECT_EQ(pucJoins[3], 0);
  for (int i = 2; i < 32767; ++i) kBatch.AddLine(NiPoint3(0, 0, 0), NiPoint3(1, 1, 1), kRed);
  EXPECT_EQ(kBatch.GetUsed(), 65534u);
  kBatch.AddLine(NiPoint3(9, 9, 9), NiPoint3(9, 9, 9), kRed);
  EXPECT_EQ(kBatch.GetUsed(), 65534u);
  EXPECT_EQ(pucJoins[65534], 0);

  kBatch.Reset();
  EXPECT_EQ(kBatch.GetUsed(), 0u);
  EXPECT_EQ(pucJoins[0], 0);
  EXPECT_EQ(kData.GetVertices()[1], NiPoint3(4, 5, 6)) << "a reset clears only the connections";
  kBatch.AddLine(NiPoint3(7, 7, 7), NiPoint3(8, 8, 8), kRed);
  EXPECT_EQ(kData.GetVertices()[0], NiPoint3(7, 7, 7));
}

TEST(LineBatchTest, AReleasedBatchTakesNoSegmentsUntilCreatedAgain) {
  LineBatch kBatch;
  kBatch.SetEnabled(true);
  kBatch.Release();
  EXPECT_EQ(kBatch.GetGeometry(), nullptr);
  kBatch.AddLine(NiPoint3(1, 2, 3), NiPoint3(4, 5, 6), NiColorA(1, 1, 1, 1));
  kBatch.Reset();
  EXPECT_EQ(kBatch.GetUsed(), 0u);
  kBatch.Create();
  kBatch.AddLine(NiPoint3(1, 2, 3), NiPoint3(4, 5, 6), NiColorA(1, 1, 1, 1));
  EXPECT_EQ(kBatch.GetUsed(), 2u);
}

TEST(LineBatchTest, SegmentsAreDrawnInTheirColours) {
  vtest::ClientRenderer kRenderer(64, 32, true);
  ASSERT_TRUE(kRenderer.IsReady());
  LineBatch kBatch;
  kBatch.SetEnabled(true);
  // In the screen-space camera's coordinates, fractions of the target.
  kBatch.AddLine(NiPoint3(0.125f, 0.25f, 0.5f), NiPoint3(0.875f, 0.25f, 0.5f), NiColorA(1, 0, 0, 1));
  kBatch.AddLine(NiPoint3(0.5f, 0.5f, 0.5f), NiPoint3(0.5f, 0.875f, 0.5f), NiColorA(0, 0, 1, 1));
  QdRenderer& kWrapper = kRenderer.Wrapper();
  ASSERT_TRUE(kWrapper.BeginFrame());
  kWrapper.SetBackgroundColor(NiColorA(0, 0, 0, 1));
  kWrapper.BeginUsingDefaultRenderTargetGroup(7);
  kWrapper.SetScreenSpaceCameraData(nullptr);
  kBatch.GetGeometry()->RenderImmediate(kRenderer.Renderer());
  kWrapper.EndUsingRenderTargetGroup();
  kWrapper.EndFrame();
  kWrapper.DisplayFrame();
  // The screen-space camera moves every point half a pixel up and left, and
  // a line exactly between two rows or columns lights the upper or left
  // one: x 8 to 56 on row 7, y 16 to 28 in column 31, ends excluded.
  for (uint32_t x = 0; x < 64; ++x) {
    EXPECT_EQ(kRenderer.Pixel(x, 7), x >= 8 && x < 56 ? 0xFF0000u : 0u) << x;
    EXPECT_EQ(kRenderer.Pixel(x, 6), 0u) << x;
    EXPECT_EQ(kRenderer.Pixel(x, 8), 0u) << x;
  }
  for (uint32_t y = 9; y < 32; ++y) {
    EXPECT_EQ(kRenderer.Pixel(31, y), y >= 16 && y < 28 ? 0x0000FFu : 0u) << y;
    EXPECT_EQ(kRenderer.Pixel(32, y), 0u) << y;
  }
}

}  // namespace
