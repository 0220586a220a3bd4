// The render queue: culls into four layers of two queues, draws each queue
// in layer order with its screen texture, and empties what it drew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/render/RenderQueue.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiAccumulator.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiVisibleArray.h"

namespace {

using Lumvexa::Renderer::Kernel::RenderQueue;
using Log = std::vector<std::string>;

// Notes each queued array and each accumulation it closes.
class QueueLogAccumulator : public NiAccumulator {
 public:
  explicit QueueLogAccumulator(Log& kLog) : m_kLog(kLog) {}
  // The base version is not called, so queued geometry is only noted here and not drawn. The
  // "acc:" prefix therefore tells it from the bare names the triangles log when they are drawn.
  void QueueVisibleArray(NiVisibleArray& kArray) override {
    for (uint32_t i = 0; i < kArray.GetCount(); ++i)
      m_kLog.push_back("acc:" + std::string(static_cast<const char*>(kArray.GetAt(i).GetName())));
  }
  void CloseAccumulation() override {
    m_kLog.push_back("close");
    NiAccumulator::CloseAccumulation();
  }

 private:
  Log& m_kLog;
};

class RenderQueueTest : public ::testing::Test {
 protected:
  RenderQueueTest() : m_kRenderer(64, 64, false), m_spCamera(rendertest::DownwardCamera()) {
    m_spAccumulator = new QueueLogAccumulator(m_kLog);
    m_kRenderer.Renderer()->SetSorter(m_spAccumulator);
  }
  // The renderer is the first member and so is destroyed last. Without this reset it would still
  // point to an accumulator whose log is already gone.
  ~RenderQueueTest() override { m_kRenderer.Renderer()->SetSorter(nullptr); }
  // The returned pointer is borrowed: m_kScenes holds the reference that keeps the scene alive
  // until the queue has drawn it. Update computes the world bounds that culling needs.
  NiNode* Scene(const char* pcName) {
    auto* pkNode = new NiNode;
    pkNode->AttachChild(new rendertest::LoggedTriangle(pcName, 0.0f, 0.0f, m_kLog));
    pkNode->Update(0.0f);
    m_kScenes.emplace_back(pkNode);
    return pkNode;
  }
  NiScreenTexture* Screen() {
    auto* pkScreen = new NiScreenTexture(
        NiSourceTexture::Create(new NiPixelData(4, 4, NiPixelFormatDesc::FMT_A8B8G8R8, 1),
                                NiTexture::GetDefaultFormatPreferences()));
    // Without a rectangle the screen texture would have nothing to draw, and the count of device
    // draws would stay at zero.
    pkScreen->AddScreenRect(0, 0, 4, 4, 0, 0, NiColorA(1, 1, 1, 1));
    return pkScreen;
  }

  vtest::ClientRenderer m_kRenderer;
  NiPointer<NiCamera> m_spCamera;
  Log m_kLog;
  NiPointer<QueueLogAccumulator> m_spAccumulator;
  std::vector<NiPointer<NiNode>> m_kScenes;
  RenderQueue m_kQueue;
};

TEST_F(RenderQueueTest, QueuesDrawInLayerOrderQueueZeroFirst) {
  EXPECT_EQ(RenderQueue::GetInstance(), &m_kQueue);
  // The culls run from overlay back to pre and start with queue 1, so the order in the log can
  // only come from Draw.
  m_kQueue.CullIntoOverlay(1, Scene("over1"), m_spCamera);
  m_kQueue.CullIntoPost(1, Scene("post1"), m_spCamera);
  m_kQueue.CullIntoAccumulation(1, Scene("acc1"), m_spCamera);
  m_kQueue.CullIntoPre(1, Scene("pre1"), m_spCamera);
  m_kQueue.CullIntoOverlay(0, Scene("over0"), m_spCamera);
  m_kQueue.CullIntoAccumulation(0, Scene("acc0"), m_spCamera);
  m_kQueue.CullIntoPre(0, Scene("pre0"), m_spCamera);
  m_kQueue.SetScreenTexture(1, Screen());
  // Only queues 0 and 1 exist. An index of 2 adds nothing, returns 0 and leaves no name in the
  // log.
  EXPECT_EQ(m_kQueue.CullIntoPre(2, Scene("nowhere"), m_spCamera), 0u);
  m_kRenderer.Log().Forget();
  ASSERT_TRUE(m_kRenderer.Wrapper().BeginFrame());
  m_kRenderer.Wrapper().BeginUsingDefaultRenderTargetGroup(7);
  m_kQueue.Draw(m_kRenderer.Renderer(), m_spCamera);
  m_kRenderer.Wrapper().EndUsingRenderTargetGroup();
  m_kRenderer.Wrapper().EndFrame();
  // Queue 0 has no post scene, and its empty post layer leaves no entry between "close" and
  // "over0".
  EXPECT_EQ(m_kLog, (Log{"pre0", "acc:acc0", "close", "over0", "pre1", "acc:acc1", "close", "post1", "over1"}));
  // The screen texture is the one draw the device saw.
  EXPECT_EQ(m_kRenderer.Log().Draws().size(), 1u);
  for (uint32_t uiQueue = 0; uiQueue < 2; ++uiQueue)
    for (uint32_t uiLayer = 0; uiLayer < 4; ++uiLayer) EXPECT_EQ(m_kQueue.GetCount(uiQueue, uiLayer), 0u);
  // A second Draw shows that the first one also let go of the screen texture: no device draw
  // follows.
  m_kLog.clear();
  m_kRenderer.Log().Forget();
  m_kQueue.Draw(m_kRenderer.Renderer(), m_spCamera);
  EXPECT_EQ(m_kLog, (Log{"close", "close"})) << "empty queues still accumulate once each";
  EXPECT_TRUE(m_kRenderer.Log().Draws().empty());
}

TEST_F(RenderQueueTest, CullingAppendsAndOneQueueDrawsAlone) {
  NiNode* pkScene = Scene("s");
  // The return value counts what this cull added, not the layer's total. Culling the same scene
  // twice returns 1 and 1 and leaves two entries in layer 2, the post layer, as duplicates are
  // kept.
  EXPECT_EQ(m_kQueue.CullIntoPost(0, pkScene, m_spCamera), 1u);
  EXPECT_EQ(m_kQueue.CullIntoPost(0, pkScene, m_spCamera), 1u);
  EXPECT_EQ(m_kQueue.GetCount(0, 2), 2u);
  NiNode* pkHidden = Scene("hidden");
  pkHidden->SetAppCulled(true);
  EXPECT_EQ(m_kQueue.CullIntoPost(1, pkHidden, m_spCamera), 0u);
  m_kQueue.CullIntoPre(1, Scene("one"), m_spCamera);
  m_kQueue.SetScreenTexture(1, Screen());
  // Setting null takes the screen texture away again, so DrawQueue sends no draw to the device.
  m_kQueue.SetScreenTexture(1, nullptr);
  m_kRenderer.Log().Forget();
  m_kQueue.DrawQueue(1, m_kRenderer.Renderer(), m_spCamera);
  // Queue 1 has nothing to accumulate but still closes once. Queue 0 keeps its two post entries.
  EXPECT_EQ(m_kLog, (Log{"one", "close"}));
  EXPECT_TRUE(m_kRenderer.Log().Draws().empty());
  EXPECT_EQ(m_kQueue.GetCount(0, 2), 2u);
}

}  // namespace
