/*
 * Tests how the renderer guards the use of a render target group and of a batch. Both need the
 * right frame state, and a batch also needs a group in use; a refused call must leave the marks,
 * the renderer lock and the device untouched. A group in use does not hold the lock, while an open
 * batch does until it ends. The test renderers record each device step in m_kCalls, and the tests
 * compare that list with the public calls they made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriStrips.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"

namespace {

using scenetest::ReportCapture;
using scenetest::TestRenderer;

// Compared as a whole with the captured report, so the text and its final line break must match
// exactly.
constexpr char kNullGroupWarning[] =
    "NiRenderer WARNING: NiRenderer::BeginUsingRenderTargetGroup> Failed - NULL pointer for render target. Call "
    "BeginUsingDefaultRenderTargetGroup if you intended to use the backbuffer instead.\n";

size_t CountCalls(const TestRenderer& kRenderer, const std::string& kOperation) {
  size_t stCount = 0;
  // The comparison counts as 1 or 0 in the sum.
  for (const scenetest::DrawCall& kCall : kRenderer.m_kCalls) stCount += kCall.m_kOperation == kOperation;
  return stCount;
}

// Puts the renderer in the state, with the default group in use or not, its
// calls so far forgotten.
void EnterFrameState(TestRenderer& kRenderer, NiRenderer::FrameState eState, bool bGroupActive) {
  // A group can be begun only inside a frame, so this state comes first even when the wanted one
  // is outside. The wanted state is set after the group is in use.
  kRenderer.SetFrameState(NiRenderer::FRAMESTATE_INSIDE_FRAME);
  if (bGroupActive) EXPECT_TRUE(kRenderer.BeginUsingDefaultRenderTargetGroup(7));
  kRenderer.SetFrameState(eState);
  // Must come last: the begin above records a device call that would spoil the counts and the
  // checks for an empty list.
  kRenderer.m_kCalls.clear();
}

// One way for the begin to be refused. bGroupActive is both the starting state and the expected
// state afterwards, and a null pcWarning means that no report at all may appear.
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
  EnterFrameState(*spRenderer, kCase.eState, kCase.bGroupActive);
  // Set after the preparation, which may itself have to bind the default group successfully.
  spRenderer->m_bBindFails = kCase.bBindFails;

  ReportCapture kCapture;
  EXPECT_FALSE(spRenderer->BeginUsingRenderTargetGroup(
      kCase.bNullGroup ? nullptr : spRenderer->GetDefaultRenderTargetGroup(), 7));

  // Only the bind failure gets as far as the device; the other cases must be turned down before it
  // is asked.
  EXPECT_EQ(CountCalls(*spRenderer, "Do_BeginUsingRenderTargetGroup"), kCase.bBindAsked ? 1u : 0u);
  EXPECT_EQ(spRenderer->GetRendererLock().GetLockCount(), 0u);
  // For the failed bind this means the group is not marked as active before the device has agreed.
  EXPECT_EQ(spRenderer->IsRenderTargetGroupActive(), kCase.bGroupActive);
  if (kCase.pcWarning) {
    EXPECT_EQ(kCapture.Get(), std::vector<std::string>{kCase.pcWarning});
  } else {
    EXPECT_TRUE(kCapture.Get().empty());
  }
  EXPECT_EQ(spRenderer->m_iLockHooks, 0);
  // Ending a group is refused outside a frame, so the state is restored before the cleanup. That
  // the end succeeds also shows that the refused begin did not disturb the group already in use.
  spRenderer->SetFrameState(NiRenderer::FRAMESTATE_INSIDE_FRAME);
  if (kCase.bGroupActive) EXPECT_TRUE(spRenderer->EndUsingRenderTargetGroup());
  // An owner of 0 means that no thread holds the lock.
  EXPECT_EQ(spRenderer->GetRendererLock().GetOwnerThread(), 0u);
}

// The flags in each row are null group, group active, bind fails and bind asked. A null group
// gives the warning inside a frame but not outside, so the frame state is checked first. The names
// become part of the test names and must be unique and free of spaces.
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
  // An offscreen frame allows a group just as the main frame does.
  spRenderer->SetFrameState(NiRenderer::FRAMESTATE_INSIDE_OFFSCREEN_FRAME);
  ASSERT_TRUE(spRenderer->BeginUsingDefaultRenderTargetGroup(7));
  EXPECT_TRUE(spRenderer->IsRenderTargetGroupActive());
  // Read while the group is in use: neither the begin nor the active group keeps the lock, and the
  // lock hooks have not run.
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
  // Inside a frame but with no group begun, so the missing group is the reason for the refusal.
  EXPECT_FALSE(spRenderer->EndUsingRenderTargetGroup());
  ASSERT_TRUE(spRenderer->BeginUsingDefaultRenderTargetGroup(0));
  spRenderer->SetFrameState(NiRenderer::FRAMESTATE_OUTSIDE_FRAME);
  // Now a group is in use and the frame state is the reason. The group stays active and the device
  // is not told.
  EXPECT_FALSE(spRenderer->EndUsingRenderTargetGroup());
  EXPECT_TRUE(spRenderer->IsRenderTargetGroupActive());
  EXPECT_EQ(CountCalls(*spRenderer, "Do_EndUsingRenderTargetGroup"), 0u);
  spRenderer->SetFrameState(NiRenderer::FRAMESTATE_INSIDE_FRAME);
  // Once back in a frame the same group can still be ended, so the refused attempt used nothing
  // up.
  EXPECT_TRUE(spRenderer->EndUsingRenderTargetGroup());
  EXPECT_FALSE(spRenderer->IsRenderTargetGroupActive());
}

}  // namespace

namespace {

// Records the device's batch steps with the states handed to the begin.
class BatchingRenderer : public TestRenderer {
 public:
  void Do_BeginBatch(NiPropertyState* pkState, NiEffectState* pkEffects) override {
    // Stores plain pointers without calling the base method, so the states do not become current
    // here. The test must keep them alive until it has compared them.
    m_kCalls.push_back({"Do_BeginBatch", nullptr, pkState, pkEffects});
  }
  void Do_BatchRenderShape(NiTriShape* pkShape) override {
    m_kCalls.push_back({"Do_BatchRenderShape", pkShape, nullptr, nullptr});
  }
  void Do_BatchRenderStrips(NiTriStrips* pkStrips) override {
    m_kCalls.push_back({"Do_BatchRenderStrips", pkStrips, nullptr, nullptr});
  }
  void Do_EndBatch() override { m_kCalls.push_back({"Do_EndBatch", nullptr, nullptr, nullptr}); }
};

// A frame state and group mark under which a batch must not open.
struct RefusedBatchCase {
  const char* pcName;
  NiRenderer::FrameState eState;
  bool bGroupActive;
};

class RefusedBatch : public ::testing::TestWithParam<RefusedBatchCase> {};

TEST_P(RefusedBatch, NeitherBeginsNorTakesShapes) {
  const RefusedBatchCase& kCase = GetParam();
  NiPointer<BatchingRenderer> spRenderer = new BatchingRenderer;
  EnterFrameState(*spRenderer, kCase.eState, kCase.bGroupActive);
  NiPointer<NiPropertyState> spState = new NiPropertyState;
  NiPointer<NiTriShape> spShape = new NiTriShape;
  // The begin returns nothing, so its refusal is seen in the batching mark, the empty call list
  // and the free lock.
  spRenderer->BeginBatch(spState, nullptr);
  spRenderer->AddShapeToBatch(spShape);
  // Ending without an open batch must do nothing; an unlock here would not be matched by a lock.
  spRenderer->EndBatch();
  EXPECT_FALSE(spRenderer->IsBatching());
  EXPECT_TRUE(spRenderer->m_kCalls.empty());
  EXPECT_EQ(spRenderer->GetRendererLock().GetLockCount(), 0u);
}

// The rows show that neither condition is enough by itself: a group outside a frame is refused,
// and so is a frame without a group. Waiting for display no longer counts as inside a frame, even
// with the group still active.
INSTANTIATE_TEST_SUITE_P(
    NiRenderer, RefusedBatch,
    ::testing::Values(RefusedBatchCase{"OutsideAFrame", NiRenderer::FRAMESTATE_OUTSIDE_FRAME, false},
                      RefusedBatchCase{"OutsideAFrameWithAGroup", NiRenderer::FRAMESTATE_OUTSIDE_FRAME, true},
                      RefusedBatchCase{"NoGroupInUse", NiRenderer::FRAMESTATE_INSIDE_FRAME, false},
                      RefusedBatchCase{"FrameEnded", NiRenderer::FRAMESTATE_WAITING_FOR_DISPLAY, true}),
    [](const ::testing::TestParamInfo<RefusedBatchCase>& kInfo) { return std::string(kInfo.param.pcName); });

TEST(NiRenderer, ABatchTakesItsShapesUnderTheLockUntilItEnds) {
  NiPointer<BatchingRenderer> spRenderer = new BatchingRenderer;
  spRenderer->BeginFrame();
  NiPointer<NiPropertyState> spState = new NiPropertyState, spOther = new NiPropertyState;
  NiPointer<NiTriShape> spShape = new NiTriShape;
  NiPointer<NiTriStrips> spStrips = new NiTriStrips;
  spRenderer->AddShapeToBatch(spShape);  // no batch open yet
  spRenderer->BeginBatch(spState, nullptr);
  spRenderer->BeginBatch(spOther, nullptr);  // one is open: refused
  EXPECT_TRUE(spRenderer->IsBatching());
  // Still 1 after two begins, so the refused one did not take the lock a second time. A second
  // take would leave the lock held after the single successful end.
  EXPECT_EQ(spRenderer->GetRendererLock().GetLockCount(), 1u);
  spRenderer->AddShapeToBatch(spShape);
  spRenderer->AddStripsToBatch(spStrips);
  spRenderer->EndBatch();
  // The batch is already closed, so this end neither reaches the device nor unlocks again.
  spRenderer->EndBatch();
  spRenderer->AddStripsToBatch(spStrips);
  EXPECT_FALSE(spRenderer->IsBatching());
  EXPECT_EQ(spRenderer->GetRendererLock().GetLockCount(), 0u);
  std::vector<std::string> kOperations;
  for (const scenetest::DrawCall& kCall : spRenderer->m_kCalls) kOperations.push_back(kCall.m_kOperation);
  // Four steps from nine calls: the shape before the begin, the second begin, the second end and
  // the strips after the end leave no trace.
  EXPECT_EQ(kOperations,
            (std::vector<std::string>{"Do_BeginBatch", "Do_BatchRenderShape", "Do_BatchRenderStrips", "Do_EndBatch"}));
  // The batch keeps the state of the first begin; spOther did not replace it.
  EXPECT_EQ(spRenderer->m_kCalls[0].m_pkProperties, spState);
  EXPECT_EQ(spRenderer->m_kCalls[1].m_pkObject, spShape);
  EXPECT_EQ(spRenderer->m_kCalls[2].m_pkObject, spStrips);
}

}  // namespace

namespace {

// A renderer without a device batch: the begin makes the batch's two
// states current for the draws that follow, the end leaves them.
TEST(NiRenderer, WithoutADeviceBatchTheBeginMakesItsStatesCurrent) {
  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  // The group must be in use here, or the begin below would be refused and set no states.
  EnterFrameState(*spRenderer, NiRenderer::FRAMESTATE_INSIDE_FRAME, true);
  NiPointer<NiPropertyState> spState = new NiPropertyState;
  NiPointer<NiEffectState> spEffects = new NiEffectState;
  spRenderer->BeginBatch(spState, spEffects);
  EXPECT_EQ(spRenderer->GetPropertyState(), spState);
  EXPECT_EQ(spRenderer->GetEffectState(), spEffects);
  // Ending closes the batch but does not put earlier states back, so later draws still see the
  // batch's states.
  spRenderer->EndBatch();
  EXPECT_FALSE(spRenderer->IsBatching());
  EXPECT_EQ(spRenderer->GetPropertyState(), spState);
  EXPECT_EQ(spRenderer->GetEffectState(), spEffects);
  // A refused begin makes nothing current.
  spRenderer->SetPropertyState(nullptr);
  // Both states are cleared first, so that a refused begin which set them anyway would be noticed.
  spRenderer->SetEffectState(nullptr);
  // Without a group in use the next begin is refused, although the frame state is still right.
  EXPECT_TRUE(spRenderer->EndUsingRenderTargetGroup());
  spRenderer->BeginBatch(spState, spEffects);
  EXPECT_EQ(spRenderer->GetPropertyState(), nullptr);
  EXPECT_EQ(spRenderer->GetEffectState(), nullptr);
}

}  // namespace
