#include "engine/scene/NiParallelUpdateTaskManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/scene/tests/TaskTestClasses.h"

using tasktest::Event;
using tasktest::GateTask;
using tasktest::LogTask;
using Manager = NiParallelUpdateTaskManager;

namespace {

// Sets an event once it has run, so a test can wait for the worker.
class EventTask : public LogTask {
 public:
  using LogTask::LogTask;
  void Execute() override {
    LogTask::Execute();
    m_kDone.Set();
  }
  Event m_kDone;
};

// Waits, within a bound, until the worker has given the task that state.
bool WaitForState(const NiTask& kTask, NiTask::TaskState eState) {
  const auto kEnd = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (kTask.GetState() != eState) {
    if (std::chrono::steady_clock::now() > kEnd) return false;
    std::this_thread::yield();
  }
  return true;
}

class ParallelUpdateTest : public ::testing::Test {
 protected:
  void TearDown() override { Manager::Shutdown(); }

  // Opens a window whose worker is held in a gate task.
  void OpenHeldWindow(uint32_t uiMaxTasks) {
    ASSERT_TRUE(Manager::Create(uiMaxTasks));
    Manager::BeginUpdate();
    ASSERT_TRUE(Manager::Get()->AddTask(&m_kGate, 3));
    ASSERT_TRUE(m_kGate.m_kEntered.WaitFor());
  }

  GateTask m_kGate;
  std::vector<int> m_kLog;
};

struct LimitCase {
  uint32_t uiMaxTasks;
  uint32_t uiPriority;
  uint32_t uiAccepted;
};

// Ordinary tasks leave one place of each queue for the signal task.
TEST(NiParallelUpdateTaskManagerTest, QueueLimitKeepsOnePlaceForTheSignal) {
  const LimitCase akCases[] = {{1, 0, 0}, {2, 1, 1}, {4, 3, 3}, {5, 0, 4}};
  for (const LimitCase& kCase : akCases) {
    SCOPED_TRACE(::testing::Message() << "maxTasks " << kCase.uiMaxTasks << " priority " << kCase.uiPriority);
    std::vector<int> kLog;
    std::vector<std::unique_ptr<LogTask>> kTasks;
    for (uint32_t i = 0; i <= kCase.uiMaxTasks; ++i) kTasks.push_back(std::make_unique<LogTask>(i, &kLog));
    auto pkManager = std::make_unique<Manager>(kCase.uiMaxTasks);
    uint32_t uiAccepted = 0;
    while (uiAccepted < kCase.uiMaxTasks && pkManager->AddTask(kTasks[uiAccepted].get(), kCase.uiPriority)) ++uiAccepted;
    EXPECT_EQ(uiAccepted, kCase.uiAccepted);
    EXPECT_EQ(kTasks[uiAccepted]->GetState(), NiTask::IDLE);
    EXPECT_TRUE(pkManager->AddTaskInternal(true, kTasks[uiAccepted].get(), kCase.uiPriority));
    EXPECT_FALSE(pkManager->AddTaskInternal(true, kTasks[uiAccepted].get(), kCase.uiPriority));
    EXPECT_EQ(pkManager->GetTaskCount(kCase.uiPriority), kCase.uiMaxTasks);
    // Other queues keep their own places.
    EXPECT_EQ(pkManager->AddTask(kTasks[0].get(), (kCase.uiPriority + 1) % 4), kCase.uiMaxTasks > 1);
    EXPECT_FALSE(pkManager->AddTask(kTasks[0].get(), 4));
  }
}

TEST(NiParallelUpdateTaskManagerTest, StopAbortsAndRecyclesQueuedTasks) {
  std::vector<int> kLog;
  LogTask kA(0, &kLog), kB(1, &kLog), kC(2, &kLog);
  Manager kManager(8);
  ASSERT_TRUE(kManager.AddTask(&kA, 0));
  ASSERT_TRUE(kManager.AddTask(&kB, 3));
  ASSERT_TRUE(kManager.AddTask(&kC, 3));
  EXPECT_EQ(kManager.Stop(), 0u);
  for (const LogTask* pkTask : {&kA, &kB, &kC}) {
    EXPECT_EQ(pkTask->GetState(), NiTask::ABORTED);
    EXPECT_EQ(pkTask->m_iRecycled, 1);
  }
  EXPECT_TRUE(kLog.empty());
  EXPECT_EQ(kManager.GetManagerState(), NiTaskManager::STOPPED);
  EXPECT_FALSE(kManager.DoTask(3));
}

TEST(NiParallelUpdateTaskManagerTest, WithoutAManagerEverythingIsANoOp) {
  ASSERT_EQ(Manager::Get(), nullptr);
  Manager::BeginUpdate();
  Manager::EndUpdate();
  Manager::Shutdown();
  EXPECT_FALSE(Manager::IsActive());
  EXPECT_FALSE(Manager::Create(0));
  EXPECT_EQ(Manager::Get(), nullptr);

  Manager kUnstarted(4);
  EXPECT_FALSE(kUnstarted.SetThreadAffinity(NiThread::Affinity()));
  EXPECT_FALSE(kUnstarted.SetThreadPriority(NiThread::NORMAL));
}

TEST_F(ParallelUpdateTest, CreateTwiceKeepsTheFirstManager) {
  ASSERT_TRUE(Manager::Create(3));
  Manager* pkFirst = Manager::Get();
  EXPECT_TRUE(Manager::Create(9));
  EXPECT_EQ(Manager::Get(), pkFirst);
  EXPECT_EQ(pkFirst->GetMaxTasks(), 3u);
  EXPECT_EQ(pkFirst->GetManagerState(), NiTaskManager::RUNNING);
  EXPECT_STREQ(pkFirst->GetTypeRecord()->GetName(), "NiParallelUpdateTaskManager");
  EXPECT_TRUE(pkFirst->SetThreadPriority(NiThread::NORMAL));
  EXPECT_FALSE(pkFirst->SetThreadPriority(NiThread::NUM_PRIORITIES));
  Manager::Shutdown();
  EXPECT_EQ(Manager::Get(), nullptr);
}

TEST_F(ParallelUpdateTest, WorkerRunsByPriorityThenInOrder) {
  OpenHeldWindow(16);
  EventTask kLast(0, &m_kLog);
  std::vector<std::unique_ptr<LogTask>> kTasks;
  for (const auto& [iId, uiPriority] : std::vector<std::pair<int, uint32_t>>{
           {10, 0}, {20, 1}, {30, 2}, {40, 3}, {11, 0}, {31, 2}, {41, 3}, {21, 1}}) {
    kTasks.push_back(std::make_unique<LogTask>(iId, &m_kLog));
    ASSERT_TRUE(Manager::Get()->AddTask(kTasks.back().get(), uiPriority));
  }
  ASSERT_TRUE(Manager::Get()->AddTask(&kLast, 0));
  EXPECT_TRUE(Manager::IsActive());
  m_kGate.m_kOpen.Set();
  Manager::EndUpdate();
  EXPECT_FALSE(Manager::IsActive());
  ASSERT_TRUE(kLast.m_kDone.WaitFor());
  Manager::BeginUpdate();
  EXPECT_TRUE(m_kGate.m_bOpened);
  EXPECT_EQ(m_kLog, (std::vector<int>{40, 41, 30, 31, 20, 21, 10, 11, 0}));
  Manager::EndUpdate();
}

// Every window's tasks have run, and their results are visible, once the
// next window opens.
TEST_F(ParallelUpdateTest, CompletionIsVisibleWhenTheNextWindowOpens) {
  ASSERT_TRUE(Manager::Create(4));
  for (int iWindow = 0; iWindow < 50; ++iWindow) {
    Manager::BeginUpdate();
    LogTask kA(iWindow, &m_kLog), kB(-iWindow, &m_kLog);
    ASSERT_TRUE(Manager::Get()->AddTask(&kA, 1));
    ASSERT_TRUE(Manager::Get()->AddTask(&kB, 2));
    Manager::EndUpdate();
    Manager::BeginUpdate();
    EXPECT_EQ(kA.GetState(), NiTask::COMPLETED);
    EXPECT_EQ(kB.GetState(), NiTask::COMPLETED);
    // A free worker may start on the first task before the second arrives.
    std::sort(m_kLog.begin(), m_kLog.end());
    EXPECT_EQ(m_kLog, (std::vector<int>{-iWindow, iWindow}));
    m_kLog.clear();
    Manager::EndUpdate();
  }
}

// Four queues of two places hold more tasks than the work semaphore counts;
// none may be left behind and the next window must still open.
TEST_F(ParallelUpdateTest, MorePendingTasksThanWakeUpsAllRun) {
  OpenHeldWindow(2);
  EventTask kLast(0, &m_kLog);
  LogTask kP1(1, &m_kLog), kP2(2, &m_kLog), kP3(3, &m_kLog);
  ASSERT_TRUE(Manager::Get()->AddTask(&kP1, 1));
  ASSERT_TRUE(Manager::Get()->AddTask(&kLast, 0));
  ASSERT_TRUE(Manager::Get()->AddTask(&kP3, 3));
  ASSERT_TRUE(Manager::Get()->AddTask(&kP2, 2));
  EXPECT_FALSE(Manager::Get()->AddTask(&kP2, 2));
  Manager::EndUpdate();
  m_kGate.m_kOpen.Set();
  ASSERT_TRUE(kLast.m_kDone.WaitFor());
  Manager::BeginUpdate();
  EXPECT_EQ(m_kLog, (std::vector<int>{3, 2, 1, 0}));
  Manager::EndUpdate();
}

TEST_F(ParallelUpdateTest, ShutdownAbortsQueuedTasksWhileTheWorkerIsBusy) {
  OpenHeldWindow(8);
  LogTask kA(1, &m_kLog), kB(2, &m_kLog);
  ASSERT_TRUE(Manager::Get()->AddTask(&kA, 0));
  ASSERT_TRUE(Manager::Get()->AddTask(&kB, 2));
  std::thread kStopper(&Manager::Shutdown);
  const bool bAborted = WaitForState(kA, NiTask::ABORTED) && WaitForState(kB, NiTask::ABORTED);
  m_kGate.m_kOpen.Set();
  kStopper.join();
  EXPECT_TRUE(bAborted);
  EXPECT_TRUE(m_kLog.empty());
  EXPECT_EQ(kA.m_iRecycled, 1);
  EXPECT_EQ(Manager::Get(), nullptr);
}

}  // namespace
