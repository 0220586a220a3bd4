// The batch entries take no lock of their own: the walks that call them
// hold the renderer lock from a batch's begin to its end, so that objects
// let go on other threads wait for the draw, and let it go afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/world/render/GroupAccumulator.h"
#include "client/world/render/QdBatchRender.h"
#include "client/world/render/RenderStateTable.h"
#include "client/world/render/tests/RenderTestShapes.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiVisibleArray.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/win32/ThreadControl.h"

namespace {

// Notes for each draw whether the drawing thread held the renderer lock.
class LockNotingBackend : public D3D9RecordingBackend {
 public:
  explicit LockNotingBackend(std::vector<bool>& kHeld) : m_kHeld(kHeld) {}
  void OnDraw(const D3D9DrawCall& kDraw) override {
    m_kHeld.push_back(NiRenderer::GetRenderer()->GetRendererLock().GetOwnerThread() == win32::CurrentThreadId());
    D3D9RecordingBackend::OnDraw(kDraw);
  }

 private:
  std::vector<bool>& m_kHeld;
};

class BatchLockTest : public ::testing::Test {
 protected:
  BatchLockTest()
      : m_kRenderer(64, 64, false, 1, [this] { return std::make_unique<LockNotingBackend>(m_kHeld); }) {}

  // Draws inside a frame and its default group, and answers whether every
  // draw held the lock; the lock is free after.
  template <typename Draw>
  void ExpectDrawsUnderTheLock(size_t stDraws, Draw fnDraw) {
    NiDX9Renderer* pkRenderer = m_kRenderer.Renderer();
    ASSERT_TRUE(pkRenderer->BeginFrame());
    ASSERT_TRUE(pkRenderer->BeginUsingDefaultRenderTargetGroup(NiDX9Renderer::CLEAR_BACKBUFFER));
    m_kHeld.clear();
    fnDraw();
    EXPECT_EQ(m_kHeld, std::vector<bool>(stDraws, true));
    EXPECT_EQ(pkRenderer->GetRendererLock().GetOwnerThread(), 0u) << "let go after the walk";
    ASSERT_TRUE(pkRenderer->EndUsingRenderTargetGroup());
    ASSERT_TRUE(pkRenderer->EndFrame());
    ASSERT_TRUE(pkRenderer->DisplayFrame());
  }

  std::vector<bool> m_kHeld;
  vtest::ClientRenderer m_kRenderer;
};

TEST_F(BatchLockTest, TheAccumulatorsBatchesDrawUnderTheLock) {
  using Lumvexa::Renderer::Kernel::GroupAccumulator;
  using Lumvexa::Renderer::Kernel::RenderStateTable;
  NiPointer<GroupAccumulator> spAccumulator = new GroupAccumulator(new RenderStateTable, 3072);
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  std::vector<NiPointer<NiTriShape>> kShapes;
  NiVisibleArray kVisible;
  for (float z : {0.0f, -1.0f, -2.0f}) {
    kShapes.emplace_back(rendertest::PlainTriangle("shape", 0.0f, z));
    kShapes.back()->UpdateProperties();
    kVisible.Add(*kShapes.back());
  }
  ExpectDrawsUnderTheLock(3, [&] {
    m_kRenderer.Renderer()->SetCameraData(*spCamera);
    spAccumulator->OpenAccumulation(spCamera);
    spAccumulator->QueueVisibleArray(kVisible);
    spAccumulator->CloseAccumulation();
  });
}

TEST_F(BatchLockTest, TheBatchRendersBatchesDrawUnderTheLock) {
  NiPointer<NiEffectState> spEffects = new NiEffectState;
  std::vector<NiPointer<NiTriShape>> kShapes;
  QdBatchRender kBatch;
  kBatch.BeginFrame();
  for (int i = 0; i < 2; ++i) {
    kShapes.emplace_back(rendertest::Triangle("rock"));
    kShapes.back()->AttachProperty(rendertest::NamedTexturing("rock.dds"));
    kShapes.back()->UpdateProperties();
    kShapes.back()->UpdateEffectStateDown(spEffects);
    kShapes.back()->Update(0.0f);
    ASSERT_TRUE(kBatch.Add(kShapes.back()));
  }
  ExpectDrawsUnderTheLock(2, [&] { kBatch.Render(&m_kRenderer.Wrapper(), nullptr, 1.0f); });
}

}  // namespace
