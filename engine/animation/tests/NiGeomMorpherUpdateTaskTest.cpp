// The morph task pool and the parallel morph path.
#include <gtest/gtest.h>

#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiGeomMorpherController.h"
#include "engine/animation/NiGeomMorpherUpdateTask.h"
#include "engine/scene/NiParallelUpdateTaskManager.h"
#include "engine/scene/NiTriShape.h"
#include "engine/system/NiPointer.h"

namespace {

// One vertex; target 0 at (1, 0, 0), target 1 at (0, 2, 0).
NiGeomMorpherController* TaskTestMorpher() {
  std::vector<NiMorphData::MorphTarget> kTargets(2);
  kTargets[0].m_kVerts = {NiPoint3(1, 0, 0)};
  kTargets[1].m_kVerts = {NiPoint3(0, 2, 0)};
  auto* pkData = new NiMorphData;
  pkData->ReplaceTargets(std::move(kTargets), 1);
  auto* pkController = new NiGeomMorpherController(pkData);
  // Both weights are 1, so a finished mix is the plain sum (1, 2, 0). The test mesh starts at (9,
  // 9, 9), which tells a mixed vertex from an untouched one.
  pkController->SetInterpolator(new NiFloatInterpolator(1.0f), 0);
  pkController->SetInterpolator(new NiFloatInterpolator(1.0f), 1);
  pkController->SetManagerControlled(true);
  return pkController;
}

NiTriShape* TaskTestShape() {
  return new NiTriShape(1, new NiPoint3[1]{NiPoint3(9, 9, 9)}, nullptr, nullptr, nullptr, 0, 0, 0, nullptr);
}

// The parallel switch and the update thread for one test.
class ParallelMorphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manager has to exist before the switch lets controllers queue tasks for it. A failure
    // here skips the test body, but TearDown still runs.
    ASSERT_TRUE(NiParallelUpdateTaskManager::Create(8));
    NiGeomMorpherController::SetParallelMorph(true);
  }
  void TearDown() override {
    // Undone in reverse order, so no controller can queue a task once the manager is gone. The
    // switch is static and would otherwise carry over into later tests.
    NiGeomMorpherController::SetParallelMorph(false);
    NiParallelUpdateTaskManager::Shutdown();
  }
  // Everything queued in one update window has run when the next opens.
  static void RunOneWindow(NiGeomMorpherController* pkController) {
    NiParallelUpdateTaskManager::BeginUpdate();
    pkController->Update(0.0f);
    NiParallelUpdateTaskManager::EndUpdate();
    // The empty second window serves as the wait: once it is open, the tasks of the first have run
    // and the caller may read the vertices.
    NiParallelUpdateTaskManager::BeginUpdate();
    NiParallelUpdateTaskManager::EndUpdate();
  }
};

TEST(NiGeomMorpherUpdateTask, PoolGrowsInDoublingBlocksAndKeepsOneCopyOfAReturnedTask) {
  // The pool is static and may have grown in other tests. Rebuilding it gives the counts below a
  // known start.
  NiGeomMorpherUpdateTask::DestroyPool();
  NiGeomMorpherUpdateTask::CreatePool();
  std::vector<NiGeomMorpherUpdateTask*> kTaken;
  for (int i = 0; i < 8; ++i) kTaken.push_back(NiGeomMorpherUpdateTask::Acquire());
  EXPECT_EQ(NiGeomMorpherUpdateTask::GetAllocatedTaskCount(), 8u);
  EXPECT_EQ(NiGeomMorpherUpdateTask::GetFreeTaskCount(), 0u);
  // The first block of 8 is used up, so a ninth task brings a block of 16: 8 + 16 = 24 allocated,
  // of which 9 are out and 15 free.
  kTaken.push_back(NiGeomMorpherUpdateTask::Acquire());
  EXPECT_EQ(NiGeomMorpherUpdateTask::GetAllocatedTaskCount(), 24u);
  EXPECT_EQ(NiGeomMorpherUpdateTask::GetFreeTaskCount(), 15u);

  kTaken[0]->SetController(nullptr);
  EXPECT_TRUE(kTaken[0]->Recycle());
  // Returning a task twice succeeds but lists it once: 15 + 1 = 16, not 17. A second entry would
  // hand the same task to two callers.
  EXPECT_TRUE(kTaken[0]->Recycle());
  EXPECT_EQ(NiGeomMorpherUpdateTask::GetFreeTaskCount(), 16u);
}

// The run finishes the use; the manager's later finish finds nothing to
// release.
TEST(NiGeomMorpherUpdateTask, RunMixesAndReleasesOnce) {
  NiPointer<NiTriShape> spShape = TaskTestShape();
  NiPointer<NiGeomMorpherController> spController = TaskTestMorpher();
  spController->SetTarget(spShape);
  // The weights are evaluated before the task runs, since the task mixes what Update has left
  // behind.
  spController->Update(0.0f);
  const uint32_t uiControllerRefs = spController->GetRefCount();
  const uint32_t uiShapeRefs = spShape->GetRefCount();
  NiGeomMorpherUpdateTask* pkTask = NiGeomMorpherUpdateTask::Acquire();
  // One more than now, because pkTask itself is out of the pool and is expected back.
  const uint32_t uiFree = NiGeomMorpherUpdateTask::GetFreeTaskCount() + 1;
  pkTask->SetController(spController);
  // From SetController on, the task holds a reference to the mesh, so the mesh cannot go away
  // before the task has run.
  EXPECT_EQ(spShape->GetRefCount(), uiShapeRefs + 1);
  pkTask->Execute();
  EXPECT_EQ(spShape->GetModelData()->GetVertices()[0], NiPoint3(1, 2, 0));
  EXPECT_EQ(pkTask->GetController(), nullptr);
  pkTask->Recycle();
  // A second release by Recycle would show here as a count one too low, and a forgotten one as a
  // count one too high.
  EXPECT_EQ(spController->GetRefCount(), uiControllerRefs);
  EXPECT_EQ(spShape->GetRefCount(), uiShapeRefs);
  EXPECT_EQ(NiGeomMorpherUpdateTask::GetFreeTaskCount(), uiFree);
}

TEST(NiGeomMorpherUpdateTask, SkipsTheMixWhenItAloneHoldsTheMesh) {
  NiPointer<NiGeomMorpherController> spController = TaskTestMorpher();
  NiTriShape* pkShape = TaskTestShape();
  NiPointer<NiTriShape> spShape = pkShape;
  spController->SetTarget(pkShape);
  spController->Update(0.0f);
  NiGeomMorpherUpdateTask* pkTask = NiGeomMorpherUpdateTask::Acquire();
  pkTask->SetController(spController);
  // The task's reference is now the mesh's last. This has to come after SetController, or the mesh
  // would be destroyed before the task could hold it.
  spShape = nullptr;
  pkTask->Execute();
  // The mark is still set because no mix took place. The vertices cannot be checked, as nothing
  // here keeps the mesh alive any longer.
  EXPECT_TRUE(spController->GetNeedsUpdate());
}

TEST_F(ParallelMorphTest, TheUpdateThreadMixesAndDrawingFindsNothingLeft) {
  NiPointer<NiTriShape> spShape = TaskTestShape();
  NiPointer<NiGeomMorpherController> spController = TaskTestMorpher();
  spController->SetTarget(spShape);
  RunOneWindow(spController);
  EXPECT_FALSE(spController->GetNeedsUpdate());
  EXPECT_EQ(spShape->GetModelData()->GetVertices()[0], NiPoint3(1, 2, 0));
  EXPECT_FALSE(spController->HasQueuedMorphTask());
  // A marker after the finished mix: if drawing mixed again, it would turn back into (1, 2, 0).
  spShape->GetModelData()->GetVertices()[0] = NiPoint3(5, 5, 5);
  spController->UpdateBeforeDraw();
  EXPECT_EQ(spShape->GetModelData()->GetVertices()[0], NiPoint3(5, 5, 5));
}

TEST_F(ParallelMorphTest, DrawingWaitsForTheQueuedMix) {
  NiPointer<NiTriShape> spShape = TaskTestShape();
  NiPointer<NiGeomMorpherController> spController = TaskTestMorpher();
  spController->SetTarget(spShape);
  NiParallelUpdateTaskManager::BeginUpdate();
  spController->Update(0.0f);
  // The window is still open, so the queued task may or may not have run. In both cases this call
  // must return with no task queued and the vertices complete.
  spController->UpdateBeforeDraw();
  EXPECT_FALSE(spController->HasQueuedMorphTask());
  EXPECT_EQ(spShape->GetModelData()->GetVertices()[0], NiPoint3(1, 2, 0));
  NiParallelUpdateTaskManager::EndUpdate();
}

// Mesh data shared with another mesh stays on the drawing thread.
TEST_F(ParallelMorphTest, SharedMeshDataIsMixedOnlyBeforeDrawing) {
  NiPointer<NiTriShape> spShape = TaskTestShape();
  // One more reference to the model data is enough to make it count as shared; no second mesh is
  // needed.
  NiPointer<NiGeometryData> spShared = spShape->GetModelData();
  NiPointer<NiGeomMorpherController> spController = TaskTestMorpher();
  spController->SetTarget(spShape);
  RunOneWindow(spController);
  // The window passes without a mix and the mark stays set, which leaves the work to
  // UpdateBeforeDraw.
  EXPECT_TRUE(spController->GetNeedsUpdate());
  spController->UpdateBeforeDraw();
  EXPECT_EQ(spShape->GetModelData()->GetVertices()[0], NiPoint3(1, 2, 0));
}

}  // namespace
