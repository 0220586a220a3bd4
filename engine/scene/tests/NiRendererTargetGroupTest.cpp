#include <gtest/gtest.h>

#include <string>

#include "engine/scene/NiRenderer.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"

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

TEST_P(RefusedBegin, FailsAndLeavesTheMarkAsItWas) {
  const RefusedBeginCase& kCase = GetParam();
  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  spRenderer->SetFrameState(NiRenderer::FRAMESTATE_INSIDE_FRAME);
  if (kCase.bGroupActive) ASSERT_TRUE(spRenderer->BeginUsingDefaultRenderTargetGroup(7));
  spRenderer->SetFrameState(kCase.eState);
  spRenderer->m_bBindFails = kCase.bBindFails;
  spRenderer->m_kCalls.clear();

  ReportCapture kCapture;
  EXPECT_FALSE(spRenderer->BeginUsingRenderTargetGroup(
      kCase.bNullGroup ? nullptr : spRenderer->GetDefaultRenderTargetGroup(), 7));

  EXPECT_EQ(CountCalls(*spRenderer, "Do_BeginUsingRenderTargetGroup"), kCase.bBindAsked ? 1u : 0u);
  EXPECT_EQ(spRenderer->GetRendererLock().GetLockCount(), 0u);
  EXPECT_EQ(spRenderer->IsRenderTargetGroupActive(), kCase.bGroupActive);
  if (kCase.pcWarning) {
    EXPECT_EQ(kCapture.Get(), std::vector<std::string>{kCase.pcWarning});
  } else {
    EXPECT_TRUE(kCapture.Get().empty());
  }
  EXPECT_EQ(spRenderer->m_iLockHooks, 0);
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
        RefusedBeginCase{"BindFailure", NiRenderer::FRAMESTATE_INSIDE_FRAME, false, false, true, true,
                         nullptr}),
    [](const ::testing::TestParamInfo<RefusedBeginCase>& kInfo) { return std::string(kInfo.param.pcName); });

// The frame's draws take the lock themselves: a group-long take would order
// it against the locks that objects die under.
TEST(NiRenderer, AGroupInUseLeavesTheRendererLockFree) {
  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  spRenderer->SetFrameState(NiRenderer::FRAMESTATE_INSIDE_OFFSCREEN_FRAME);
  ASSERT_TRUE(spRenderer->BeginUsingDefaultRenderTargetGroup(7));
  EXPECT_TRUE(spRenderer->IsRenderTargetGroupActive());
  EXPECT_EQ(spRenderer->GetRendererLock().GetOwnerThread(), 0u);
  EXPECT_EQ(spRenderer->m_iLockHooks, 0);
  EXPECT_TRUE(spRenderer->EndUsingRenderTargetGroup());
  EXPECT_FALSE(spRenderer->IsRenderTargetGroupActive());
  EXPECT_EQ(CountCalls(*spRenderer, "Do_BeginUsingRenderTargetGroup"), 1u);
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
  EXPECT_EQ(CountCalls(*spRenderer, "Do_EndUsingRenderTargetGroup"), 0u);
  spRenderer->SetFrameState(NiRenderer::FRAMESTATE_INSIDE_FRAME);
  EXPECT_TRUE(spRenderer->EndUsingRenderTargetGroup());
  EXPECT_FALSE(spRenderer->IsRenderTargetGroupActive());
}

}  // namespace
