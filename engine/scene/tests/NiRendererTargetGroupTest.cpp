#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/scene/NiRenderer.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "platform/win32/Thread.h"

namespace {

using scenetest::ReportCapture;
using scenetest::TestRenderer;

constexpr char kNullGroupWarning[] =
    "NiRenderer WARNING: NiRenderer::BeginUsingRenderTargetGroup> Failed - NULL pointer for render target. Call "
    "BeginUsingDefaultRenderTargetGroup if you intended to use the backbuffer instead.\n";

size_t CountCalls(const TestRenderer& kRenderer, const std::string& kOperation) {
  size_t stCount = 0;
  for (const scenetest::DrawCall& kCall : kRenderer.m_kCalls) stCount += kCall.m_kOperation == kOperation;
  return stCount;
}

struct RefusedBeginCase {
  const char* pcName;
  NiRenderer::FrameState eState;
  bool bNullGroup;
  bool bGroupActive;
  bool bBindFails;
  // The device was asked to bind (and refused).
  bool bBindAsked;
  const char* pcWarning;
};

class RefusedBegin : public ::testing::TestWithParam<RefusedBeginCase> {};

TEST_P(RefusedBegin, FailsAndLeavesTheLockAndTheMarkAsTheyWere) {
  const RefusedBeginCase& kCase = GetParam();
  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  spRenderer->SetFrameState(NiRenderer::FRAMESTATE_INSIDE_FRAME);
  if (kCase.bGroupActive) ASSERT_TRUE(spRenderer->BeginUsingDefaultRenderTargetGroup(7));
  spRenderer->SetFrameState(kCase.eState);
  spRenderer->m_bBindFails = kCase.bBindFails;
  const uint32_t uiLocksBefore = spRenderer->GetRendererLock().GetLockCount();
  spRenderer->m_kCalls.clear();

  ReportCapture kCapture;
  EXPECT_FALSE(spRenderer->BeginUsingRenderTargetGroup(
      kCase.bNullGroup ? nullptr : spRenderer->GetDefaultRenderTargetGroup(), 7));

  EXPECT_EQ(CountCalls(*spRenderer, "Do_BeginUsingRenderTargetGroup"), kCase.bBindAsked ? 1u : 0u);
  if (kCase.bBindAsked) EXPECT_EQ(spRenderer->m_uiLockCountAtBind, uiLocksBefore + 1);
  EXPECT_EQ(spRenderer->GetRendererLock().GetLockCount(), uiLocksBefore);
  EXPECT_EQ(spRenderer->IsRenderTargetGroupActive(), kCase.bGroupActive);
  if (kCase.pcWarning) {
    EXPECT_EQ(kCapture.Get(), std::vector<std::string>{kCase.pcWarning});
  } else {
    EXPECT_TRUE(kCapture.Get().empty());
  }
  EXPECT_EQ(spRenderer->m_iLockHooks, uiLocksBefore > 0 ? 1 : 0);
  spRenderer->SetFrameState(NiRenderer::FRAMESTATE_INSIDE_FRAME);
  if (kCase.bGroupActive) EXPECT_TRUE(spRenderer->EndUsingRenderTargetGroup());
  EXPECT_EQ(spRenderer->GetRendererLock().GetOwnerThread(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    NiRenderer, RefusedBegin,
    ::testing::Values(
        RefusedBeginCase{"NullGroup", NiRenderer::FRAMESTATE_INSIDE_FRAME, true, false, false, false,
                         kNullGroupWarning},
        RefusedBeginCase{"OutsideAFrame", NiRenderer::FRAMESTATE_OUTSIDE_FRAME, false, false, false, false, nullptr},
        RefusedBeginCase{"NullGroupOutsideAFrame", NiRenderer::FRAMESTATE_OUTSIDE_FRAME, true, false, false, false,
                         nullptr},
        RefusedBeginCase{"GroupAlreadyActive", NiRenderer::FRAMESTATE_INSIDE_FRAME, false, true, false, false, nullptr},
        RefusedBeginCase{"BindFailureReleasesTheLock", NiRenderer::FRAMESTATE_INSIDE_FRAME, false, false, true, true,
                         nullptr}),
    [](const ::testing::TestParamInfo<RefusedBeginCase>& kInfo) { return std::string(kInfo.param.pcName); });

TEST(NiRenderer, AGroupInUseHoldsTheRendererLockUntilItEnds) {
  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  spRenderer->SetFrameState(NiRenderer::FRAMESTATE_INSIDE_OFFSCREEN_FRAME);
  ASSERT_TRUE(spRenderer->BeginUsingDefaultRenderTargetGroup(7));
  EXPECT_TRUE(spRenderer->IsRenderTargetGroupActive());
  EXPECT_EQ(spRenderer->m_uiLockCountAtBind, 1u);
  NiRendererLock& kLock = spRenderer->GetRendererLock();
  EXPECT_EQ(kLock.GetOwnerThread(), win32::Thread::CurrentId());
  EXPECT_EQ(spRenderer->m_iLockHooks, 1);
  // A draw's own take nests in the group's.
  spRenderer->LockRenderer();
  EXPECT_EQ(kLock.GetLockCount(), 2u);
  spRenderer->UnlockRenderer();
  EXPECT_EQ(spRenderer->m_iLockHooks, 1);

  std::atomic<bool> bTrying{false}, bTaken{false};
  std::thread kLoader([&] {
    bTrying = true;
    spRenderer->LockRenderer();
    bTaken = true;
    spRenderer->UnlockRenderer();
  });
  while (!bTrying) std::this_thread::yield();
  // Room for the loader to take the lock if the group did not hold it.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(bTaken);
  EXPECT_TRUE(spRenderer->EndUsingRenderTargetGroup());
  kLoader.join();
  EXPECT_TRUE(bTaken);
  EXPECT_FALSE(spRenderer->IsRenderTargetGroupActive());
  EXPECT_EQ(kLock.GetOwnerThread(), 0u);
  EXPECT_EQ(spRenderer->m_iLockHooks, 0);
  EXPECT_EQ(CountCalls(*spRenderer, "Do_EndUsingRenderTargetGroup"), 1u);
}

TEST(NiRenderer, EndingIsRefusedOutsideAFrameOrWithoutAGroup) {
  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  spRenderer->SetFrameState(NiRenderer::FRAMESTATE_INSIDE_FRAME);
  EXPECT_FALSE(spRenderer->EndUsingRenderTargetGroup());
  ASSERT_TRUE(spRenderer->BeginUsingDefaultRenderTargetGroup(0));
  spRenderer->SetFrameState(NiRenderer::FRAMESTATE_OUTSIDE_FRAME);
  EXPECT_FALSE(spRenderer->EndUsingRenderTargetGroup());
  EXPECT_TRUE(spRenderer->IsRenderTargetGroupActive());
  EXPECT_EQ(spRenderer->GetRendererLock().GetLockCount(), 1u);
  EXPECT_EQ(CountCalls(*spRenderer, "Do_EndUsingRenderTargetGroup"), 0u);
  spRenderer->SetFrameState(NiRenderer::FRAMESTATE_INSIDE_FRAME);
  EXPECT_TRUE(spRenderer->EndUsingRenderTargetGroup());
  EXPECT_EQ(spRenderer->GetRendererLock().GetLockCount(), 0u);
}

}  // namespace
