/*
 * Tests the task queue, a growing ring of task pointers, and the manager that runs tasks from four
 * such priority queues. The tests keep the tasks themselves, and each LogTask writes its id to a
 * shared log when it runs, so the log gives the order of execution. Adding a task makes it
 * PENDING, running it makes it COMPLETED, and a task that is not ready goes back to its queue.
 */
#include "engine/scene/NiTaskManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/NiTaskQueue.h"
#include "engine/scene/tests/TaskTestClasses.h"

using tasktest::LogTask;

namespace {

struct QueueCase {
  const char* pcName;
  // A negative number skips the first fill as well, so the pushes start on a new queue.
  int iPopsBefore;  // pops between a first fill of 3 tasks and the pushes below
  int iPushes;
  uint32_t uiCapacity;
};

// The ring keeps first-in first-out order through wrapping and growth.
TEST(NiTaskQueueTest, KeepsOrderThroughWrapAndGrowth) {
  // A first fill of 3 tasks gives capacity 4. After 2 pops one task is left at the end of the
  // ring: 3 pushes wrap round and fill all 4 places, while a fourth makes 5 tasks and doubles the
  // ring to 8. Growth at that point must also put the wrapped tasks back in order.
  const QueueCase akCases[] = {
      {"fresh queue grows 1-2-4-8", -1, 5, 8},
      {"no pops, one more fills 4", 0, 1, 4},
      {"wrapped tail then grow", 2, 4, 8},
      {"wrapped tail fills exactly", 2, 3, 4},
      {"emptied queue restarts at 0", 3, 1, 4},
  };
  for (const QueueCase& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    std::vector<int> kLog;
    std::vector<std::unique_ptr<LogTask>> kTasks;
    // kTasks owns the tasks and the queue gets raw pointers. Ids are given in order of creation,
    // so task number i is also kTasks[i], which the checks below rely on.
    auto Make = [&](int iId) {
      kTasks.push_back(std::make_unique<LogTask>(iId, &kLog));
      return kTasks.back().get();
    };
    NiTaskQueue kQueue;
    int iNext = 0, iExpectFirst = 0;
    if (kCase.iPopsBefore >= 0) {
      for (int i = 0; i < 3; ++i) kQueue.Push(Make(iNext++));
      for (int i = 0; i < kCase.iPopsBefore; ++i) ASSERT_EQ(kQueue.Pop(), kTasks[iExpectFirst++].get());
    }
    for (int i = 0; i < kCase.iPushes; ++i) kQueue.Push(Make(iNext++));
    EXPECT_EQ(kQueue.GetCapacity(), kCase.uiCapacity);
    // Pushed minus popped: the case that wraps and grows has 7 pushed and 2 popped, which leaves
    // 5.
    EXPECT_EQ(kQueue.GetCount(), static_cast<uint32_t>(iNext - iExpectFirst));
    for (int i = iExpectFirst; i < iNext; ++i) EXPECT_EQ(kQueue.Pop(), kTasks[i].get());
    EXPECT_TRUE(kQueue.IsEmpty());
    EXPECT_EQ(kQueue.Pop(), nullptr);
    EXPECT_EQ(kQueue.GetCount(), 0u);
  }
}

TEST(NiTaskManagerTest, StartRunsHighestPriorityFirstAndOffersEachTaskOnce) {
  auto pkManager = std::make_unique<NiTaskManager>();
  std::vector<int> kLog;
  // The false passed to kWaiting makes it a task that is not ready to run; the others are ready.
  LogTask kLow(0, &kLog), kMid(1, &kLog), kWaiting(2, &kLog, false), kHigh(3, &kLog), kLater(4, &kLog);
  ASSERT_TRUE(pkManager->AddTask(&kLow, 0));
  ASSERT_TRUE(pkManager->AddTask(&kWaiting, 2));
  ASSERT_TRUE(pkManager->AddTask(&kMid, 1));
  ASSERT_TRUE(pkManager->AddTask(&kLater, 2));
  ASSERT_TRUE(pkManager->AddTask(&kHigh, 3));
  EXPECT_EQ(kWaiting.GetState(), NiTask::PENDING);

  EXPECT_EQ(pkManager->Start(), NiTaskManager::STOPPED);
  // Priority 3 runs first. In queue 2 the waiting task is passed over and kLater runs, then
  // priorities 1 and 0 follow, which gives 3, 4, 1, 0.
  EXPECT_EQ(kLog, (std::vector<int>{3, 4, 1, 0}));
  EXPECT_EQ(kHigh.GetState(), NiTask::COMPLETED);
  // The task that was not ready is still queued, offered once.
  EXPECT_EQ(kWaiting.GetState(), NiTask::PENDING);
  EXPECT_EQ(pkManager->GetTaskCount(2), 1u);
  // The only task left in queue 2 is still not ready, so nothing runs and it stays queued.
  EXPECT_FALSE(pkManager->DoTask(2));
  EXPECT_EQ(pkManager->GetTaskCount(2), 1u);
}

TEST(NiTaskManagerTest, PrioritiesOutsideTheFourQueuesAreRefused) {
  auto pkManager = std::make_unique<NiTaskManager>();
  std::vector<int> kLog;
  LogTask kTask(0, &kLog);
  // Valid priorities are 0 to 3. A refused task stays IDLE, so it does not look queued.
  EXPECT_FALSE(pkManager->AddTask(&kTask, 4));
  EXPECT_EQ(kTask.GetState(), NiTask::IDLE);
  EXPECT_FALSE(pkManager->DoTask(4));
  // The priority is valid here, but its queue is empty.
  EXPECT_FALSE(pkManager->DoTask(0));
}

TEST(NiTaskManagerTest, RemoveAllTasksOnlyWhileStopping) {
  auto pkManager = std::make_unique<NiTaskManager>();
  std::vector<int> kLog;
  LogTask kA(0, &kLog), kB(1, &kLog);
  pkManager->AddTask(&kA, 0);
  pkManager->AddTask(&kB, 3);
  // The manager was not asked to stop, so the call is refused and both tasks stay in their queues.
  EXPECT_FALSE(pkManager->RemoveAllTasks());
  EXPECT_EQ(pkManager->GetTaskCount(0) + pkManager->GetTaskCount(3), 2u);
  EXPECT_EQ(pkManager->Stop(), 0u);
  // Calling Stop on a manager that was never started does not allow removal either, and the tasks
  // stay PENDING.
  EXPECT_FALSE(pkManager->RemoveAllTasks());
  EXPECT_EQ(kA.GetState(), NiTask::PENDING);
}

}  // namespace
