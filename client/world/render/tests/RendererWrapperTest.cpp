// The renderer wrapper: frames, the override target, culling and drawing
// through the accumulator.
#include <gtest/gtest.h>

#include "client/world/render/QdPostProcess.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiAccumulator.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiVisibleArray.h"

namespace {

// Counts the accumulator calls the wrapper makes.
class CountingAccumulator : public NiAccumulator {
 public:
  // Counts the call and passes it on to the base class, which keeps the state that IsAccumulating
  // reports later in the test.
  void OpenAccumulation(const NiCamera* pkCamera) override {
    ++m_iOpened;
    NiAccumulator::OpenAccumulation(pkCamera);
  }
  void CloseAccumulation() override {
    ++m_iClosed;
    NiAccumulator::CloseAccumulation();
  }
  // The array's size is added up and nothing is passed on, so no shape reaches the base
  // accumulator. The sum runs on over calls: two culls that each find 2 shapes leave 4 here.
  void QueueVisibleArray(NiVisibleArray& kArray) override { m_uiQueued += kArray.GetCount(); }
  int m_iOpened = 0;
  int m_iClosed = 0;
  uint32_t m_uiQueued = 0;
};

// A right triangle with legs of 1 in the plane z = fZ, so a test chooses by height alone whether
// the camera sees it. The pointer comes back without an owner, and the caller has to attach it to
// a node.
NiTriShape* WrapperTriangle(float fZ) {
  auto* pkVertices = new NiPoint3[3]{NiPoint3(0, 0, fZ), NiPoint3(1, 0, fZ), NiPoint3(0, 1, fZ)};
  auto* pusIndices = new uint16_t[3]{0, 1, 2};
  auto* pkShape = new NiTriShape(new NiTriShapeData(3, pkVertices, nullptr, nullptr, nullptr, 0, 0, 1, pusIndices));
  // Culling works on world data, which Update derives from the vertices and the transform.
  pkShape->Update(0.0f);
  return pkShape;
}


TEST(RendererWrapperTest, CreationKeepsTheVersionAndMakesTheGrayScaleShader) {
  vtest::ClientRenderer renderer(64, 32, false);
  ASSERT_TRUE(renderer.IsReady());
  QdRenderer& wrapper = renderer.Wrapper();
  EXPECT_EQ(QdRenderer::Instance(), &wrapper);
  EXPECT_EQ(wrapper.GetRenderer(), renderer.Renderer());
  EXPECT_EQ(wrapper.GetVertexShaderVersion(), renderer.Renderer()->GetVertexShaderVersion());
  EXPECT_NE(wrapper.GetGrayScaleShader(), nullptr);
  ASSERT_NE(wrapper.GetPostProcess(), nullptr);
  EXPECT_EQ(wrapper.GetPostProcess()->GetCount(), 0u);
  // 63 is 111111 in binary, one bit for each of the six planes of a view frustum: a new wrapper
  // starts with all of them active.
  EXPECT_EQ(wrapper.GetFrustumPlanes().GetActivePlaneState(), 63u);

  // The wrapper is a single instance, so the fixture's own has to go before a second can be made.
  // The test ends with no instance at all, and the fixture is then torn down without one.
  delete &wrapper;
  QdRenderer* pkBare = QdRenderer::Create(nullptr);
  ASSERT_NE(pkBare, nullptr);
  EXPECT_EQ(QdRenderer::Instance(), pkBare);
  EXPECT_EQ(pkBare->GetGrayScaleShader(), nullptr);
  EXPECT_EQ(pkBare->GetVertexShaderVersion(), 0u);
  // A wrapper without a renderer can still be asked for a frame; it refuses with false.
  EXPECT_FALSE(pkBare->BeginFrame());
  delete pkBare;
  EXPECT_EQ(QdRenderer::Instance(), nullptr);
}

TEST(RendererWrapperTest, TheOverrideTargetStandsForTheBackBuffer) {
  vtest::ClientRenderer renderer(64, 32, false);
  QdRenderer& wrapper = renderer.Wrapper();
  NiRenderTargetGroup* pkBack = renderer.Renderer()->GetDefaultRenderTargetGroup();
  // At 16 x 16 the texture differs in size from the 64 x 32 back buffer, so the width alone tells
  // which target is in use.
  NiPointer<NiRenderedTexture> spTexture = NiRenderedTexture::Create(16, 16, renderer.Renderer());
  NiPointer<NiRenderTargetGroup> spOverride =
      NiRenderTargetGroup::Create(spTexture->GetBuffer(), renderer.Renderer(), false, false);
  ASSERT_NE(spOverride, nullptr);
  EXPECT_EQ(wrapper.GetDefaultRenderTargetGroup(), pkBack);
  // Setting the override changes what the wrapper calls its default group. It does not make the
  // group active; that takes the Begin call below.
  wrapper.SetRenderTargetGroup(spOverride);
  EXPECT_EQ(wrapper.GetDefaultRenderTargetGroup(), spOverride);
  ASSERT_TRUE(wrapper.BeginFrame());
  ASSERT_TRUE(wrapper.BeginUsingDefaultRenderTargetGroup(7));
  EXPECT_TRUE(wrapper.IsRenderTargetGroupActive());
  EXPECT_EQ(renderer.Renderer()->GetCurrentRenderTargetGroup(), spOverride);
  EXPECT_EQ(wrapper.GetTargetWidth(), 16u);
  EXPECT_TRUE(wrapper.EndUsingRenderTargetGroup());
  EXPECT_FALSE(wrapper.IsRenderTargetGroupActive());
  // The override is taken off between two uses of a target but within the same frame: the next
  // Begin already goes to the back buffer.
  wrapper.SetRenderTargetGroup(nullptr);
  EXPECT_EQ(wrapper.GetDefaultRenderTargetGroup(), pkBack);
  ASSERT_TRUE(wrapper.BeginUsingDefaultRenderTargetGroup(7));
  EXPECT_EQ(renderer.Renderer()->GetCurrentRenderTargetGroup(), pkBack);
  // A null group is refused while the back buffer is still in use. The End call that follows
  // belongs to the successful Begin above.
  EXPECT_FALSE(wrapper.BeginUsingRenderTargetGroup(nullptr, 0));
  wrapper.EndUsingRenderTargetGroup();
  EXPECT_TRUE(wrapper.EndFrame());
  EXPECT_TRUE(wrapper.DisplayFrame());
}

TEST(RendererWrapperTest, CullAndDrawGoesThroughTheAccumulatorAndOpensItAgain) {
  vtest::ClientRenderer renderer(64, 32, false);
  QdRenderer& wrapper = renderer.Wrapper();
  // The test holds a reference of its own, so the counts can be read for as long as it runs.
  NiPointer<CountingAccumulator> spAccumulator = new CountingAccumulator;
  renderer.Renderer()->SetSorter(spAccumulator);
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  // The sorter has to be in place by now, because setting the camera opens an accumulation on it.
  // That gives the count of 1 before anything is drawn.
  wrapper.SetCameraData(spCamera);
  EXPECT_EQ(wrapper.GetCamera(), spCamera);
  EXPECT_EQ(spAccumulator->m_iOpened, 1);

  // Nothing in view: the accumulation stays as it was.
  NiPointer<NiNode> spBehind = new NiNode;
  // The camera sits at z = 10 and looks down, so a triangle at z = 50 lies behind it and the cull
  // finds nothing.
  spBehind->AttachChild(WrapperTriangle(50.0f));
  spBehind->Update(0.0f);
  wrapper.CullAndDraw(spBehind);
  EXPECT_EQ(spAccumulator->m_iOpened, 1);
  EXPECT_EQ(spAccumulator->m_iClosed, 0);
  EXPECT_EQ(spAccumulator->m_uiQueued, 0u);

  NiPointer<NiNode> spScene = new NiNode;
  // These two lie 10 and 9 below the camera, between its near plane at 1 and its far plane at 100.
  spScene->AttachChild(WrapperTriangle(0.0f));
  spScene->AttachChild(WrapperTriangle(1.0f));
  spScene->Update(0.0f);
  wrapper.CullAndDraw(spScene);
  EXPECT_EQ(spAccumulator->m_uiQueued, 2u);
  EXPECT_EQ(spAccumulator->m_iClosed, 1);
  // One opening came from SetCameraData and two from this draw, against a single close. The last
  // one leaves the accumulation open for whatever is drawn next.
  EXPECT_EQ(spAccumulator->m_iOpened, 3);
  EXPECT_TRUE(spAccumulator->IsAccumulating());
  EXPECT_EQ(wrapper.GetVisibleArray().GetCount(), 2u);
  // The wrapper's array is emptied by each cull: nothing is drawn twice.
  wrapper.CullAndDraw(spScene);
  // 2 from the first cull and 2 from this one. Had the array kept its old entries, this cull would
  // have queued 4 and the sum would be 6.
  EXPECT_EQ(spAccumulator->m_uiQueued, 4u);
  // The accumulator's pointer is declared after the fixture and so is destroyed before it. Taking
  // the sorter off here means that the renderer is torn down without it.
  renderer.Renderer()->SetSorter(nullptr);
}

}  // namespace
