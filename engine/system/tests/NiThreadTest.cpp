/*
 * Checks worker threads that are created suspended, run a procedure object once resumed, and
 * report its result. The plain thread tests follow the suspend count, status, priority and
 * affinity. The loop thread tests drive a body one cycle at a time: DoLoop starts a cycle and
 * WaitForLoopCompletion waits for its end. The procedure objects outlive their threads, so their
 * fields can still be read after the thread is deleted.
 */
#include "engine/system/NiThread.h"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/system/NiCountedSemaphore.h"
#include "engine/system/NiLoopThread.h"
#include "engine/system/NiLoopedThreadProcedure.h"
#include "engine/system/NiThreadProcedure.h"
#include "engine/system/tests/EngineMemoryTest.h"
#include "platform/win32/DebugOutput.h"
#include "testing/TempDir.h"

namespace {

using NiThreadTest = EngineMemoryTest;

class Counter : public NiThreadProcedure {
 public:
  unsigned int ThreadProcedure(NiThread*) override {
    ran = true;
    return 42;
  }
  // Atomic because the worker writes it and the test reads it.
  std::atomic<bool> ran{false};
};

TEST_F(NiThreadTest, RunsAfterResumeAndReportsItsResult) {
  Counter procedure;
  NiThread* thread = NiThread::Create(&procedure);
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(thread->GetStatus(), NiThread::SUSPENDED);
  EXPECT_EQ(thread->GetPriority(), NiThread::NORMAL);
  // All bits set stands for no result until the procedure has returned.
  EXPECT_EQ(thread->GetReturnValue(), 0xFFFFFFFFu);
  EXPECT_FALSE(thread->WaitForCompletion());  // suspended: at once

  // Resume returns the suspend count before the call, so 1 means that the thread is now released.
  EXPECT_EQ(thread->Resume(), 1);
  // The short procedure may already have finished, so RUNNING cannot be expected here.
  EXPECT_NE(thread->GetStatus(), NiThread::SUSPENDED);
  // The result is ignored because a thread that is already complete gives false.
  thread->WaitForCompletion();
  EXPECT_EQ(thread->GetStatus(), NiThread::COMPLETE);
  EXPECT_EQ(thread->GetReturnValue(), 42u);
  EXPECT_TRUE(procedure.ran);
  EXPECT_FALSE(thread->WaitForCompletion());  // complete: at once
  delete thread;
}

TEST_F(NiThreadTest, ASuspendedThreadWaitsAtItsGate) {
  Counter procedure;
  NiThread* thread = NiThread::Create(&procedure, 256 * 1024);
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(thread->Suspend(), 1);  // not started yet: the count goes up
  // The count was raised to 2 and this lowers it to 1, so the thread still does not run.
  EXPECT_EQ(thread->Resume(), 2);
  EXPECT_EQ(thread->GetStatus(), NiThread::SUSPENDED);
  delete thread;  // never released from the gate
  EXPECT_FALSE(procedure.ran);
}

// Holds its thread inside the procedure until the test signals, which keeps the status at RUNNING
// for as long as the checks need.
class Blocker : public NiThreadProcedure {
 public:
  unsigned int ThreadProcedure(NiThread*) override {
    release.Wait();
    return 0;
  }
  NiCountedSemaphore release{0, 1};
};

TEST_F(NiThreadTest, ARunningThreadCannotBeSuspended) {
  vtest::TempDir dir;
  // Debug output goes to a file during this test and back to standard error at its end.
  ASSERT_TRUE(win32::DebugOutput::SendToFile(dir / "debugger.txt"));
  Blocker procedure;
  NiThread* thread = NiThread::Create(&procedure);
  thread->Resume();
  EXPECT_EQ(thread->Suspend(), -1);
  EXPECT_EQ(thread->GetStatus(), NiThread::RUNNING);
  procedure.release.Signal();
  thread->WaitForCompletion();
  EXPECT_EQ(thread->GetStatus(), NiThread::COMPLETE);
  delete thread;
  win32::DebugOutput::SendToStandardError();
}

TEST_F(NiThreadTest, PriorityAffinityAndName) {
  Counter procedure;
  NiThread* thread = NiThread::Create(&procedure);
  EXPECT_TRUE(thread->SetPriority(NiThread::NORMAL));  // already
  EXPECT_FALSE(thread->SetPriority(static_cast<NiThread::Priority>(7)));
  EXPECT_FALSE(thread->SetPriority(static_cast<NiThread::Priority>(-1)));
  EXPECT_TRUE(thread->SetPriority(NiThread::BELOW_NORMAL));  // lowering is always allowed
  EXPECT_EQ(thread->GetPriority(), NiThread::BELOW_NORMAL);

  NiThread::Affinity affinity = thread->GetAffinity();
  EXPECT_NE(affinity.m_uiProcessorMask, 0xFFFFFFFFu);  // the process's processors
  EXPECT_TRUE(thread->SetAffinity(affinity));
  NiThread::Affinity none;
  none.m_uiProcessorMask = 0;
  // A mask without any processor is refused.
  EXPECT_FALSE(thread->SetAffinity(none));

  EXPECT_TRUE(thread->SetName("loader"));
  EXPECT_STREQ(thread->GetName(), "loader");
  delete thread;
  EXPECT_EQ(NiThread::Create(nullptr), nullptr);
}

class Cycles : public NiLoopedThreadProcedure {
 public:
  explicit Cycles(int last) : m_last(last) {}
  // True asks for another cycle. With a limit of 2 the first call returns true and the second
  // false.
  bool LoopedProcedure(NiThread*) override { return ++count < m_last; }
  // Keeps the base loop's result in the object, where it can be read after the thread is gone; 99
  // means that the loop never returned.
  unsigned int ThreadProcedure(NiThread* thread) override {
    result = NiLoopedThreadProcedure::ThreadProcedure(thread);
    return result;
  }
  std::atomic<int> count{0};
  std::atomic<unsigned int> result{99};

 private:
  int m_last;
};

TEST_F(NiThreadTest, LoopThreadRunsOneCycleAtATimeAndStopsWhenDeleted) {
  Cycles procedure(1000);
  NiLoopThread* thread = NiLoopThread::Create(&procedure);
  ASSERT_NE(thread, nullptr);
  thread->Resume();
  for (int i = 1; i <= 3; ++i) {
    thread->DoLoop();
    EXPECT_TRUE(thread->WaitForLoopCompletion());
    // Waiting after each start keeps the count exact, since no further cycle begins until the next
    // DoLoop.
    EXPECT_EQ(procedure.count, i);
  }
  delete thread;
  // 0 means that the loop was stopped from outside; a body that ends itself gives 1.
  EXPECT_EQ(procedure.result, 0u);
  EXPECT_EQ(procedure.count, 3);
}

TEST_F(NiThreadTest, LoopThreadEndsWhenItsBodySaysSo) {
  Cycles procedure(2);
  NiLoopThread* thread = NiLoopThread::Create(&procedure);
  thread->Resume();
  thread->DoLoop();
  thread->WaitForLoopCompletion();
  thread->DoLoop();
  // The second cycle ends the thread, so the wait is for the thread and not for a cycle.
  thread->WaitForCompletion();
  EXPECT_EQ(thread->GetReturnValue(), 1u);
  EXPECT_EQ(procedure.count, 2);
  delete thread;
  EXPECT_EQ(NiLoopThread::Create(nullptr), nullptr);
}

TEST_F(NiThreadTest, ALoopThreadNeverResumedIsDeletedCleanly) {
  Cycles procedure(5);
  delete NiLoopThread::Create(&procedure);
  EXPECT_EQ(procedure.count, 0);
}

TEST(NiCountedSemaphore, CountsUpToItsMaximum) {
  NiCountedSemaphore semaphore(0, 1);
  // Signal returns the count it leaves, and so does Wait.
  EXPECT_EQ(semaphore.Signal(), 1);
  EXPECT_EQ(semaphore.Signal(), 1);  // refused past the maximum
  EXPECT_EQ(semaphore.Wait(), 0);
  EXPECT_EQ(semaphore.GetMaxCount(), 1);
}

}  // namespace
