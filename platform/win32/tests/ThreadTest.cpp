/*
 * Covers the life of a Thread object: creation, the suspend count, waiting, exit code, priority,
 * name and processor mask. Threads are mostly created suspended, so that their settings can be
 * checked before the function runs and ends; Resume then lets them finish. Where possible the
 * result is compared with what the kernel reports for the thread's id.
 */
#include "platform/win32/Thread.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <fstream>
#include <string>

#include "platform/win32/Semaphore.h"

namespace win32 {
namespace {

// Gives an empty string when no thread with this id is alive in the process.
std::string KernelName(uint32_t id) {
  std::ifstream comm("/proc/self/task/" + std::to_string(id) + "/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

TEST(ThreadTest, SuspendedThreadRunsAfterResume) {
  std::atomic<uint32_t> seenId{0};
  Thread thread;
  ASSERT_TRUE(thread.Create([&] { seenId = Thread::CurrentId(); return 7u; }, 256 * 1024, true));
  EXPECT_EQ(thread.Wait(0), WaitResult::TimedOut);
  EXPECT_EQ(seenId, 0u);
  // Suspend and Resume return the count before the call. Creation leaves it at 1, Suspend makes it
  // 2, the first Resume brings it back to 1 and the thread still waits, and the second reaches 0
  // and starts it.
  EXPECT_EQ(thread.Suspend(), 1);
  EXPECT_EQ(thread.Resume(), 2);
  EXPECT_EQ(thread.Wait(0), WaitResult::TimedOut);
  EXPECT_EQ(thread.Resume(), 1);
  EXPECT_EQ(thread.Wait(Infinite), WaitResult::Signaled);
  EXPECT_TRUE(thread.IsFinished());
  EXPECT_EQ(thread.ExitCode(), 7u);
  EXPECT_EQ(seenId, thread.Id());
  EXPECT_NE(thread.Id(), Thread::CurrentId());
  EXPECT_EQ(thread.Resume(), 0);
}

TEST(ThreadTest, RunningThreadCannotBeSuspended) {
  // Declared before the thread so that it outlives it. The thread cannot end until the release,
  // which keeps it running while Suspend is refused.
  Semaphore release(0, 1);
  Thread thread;
  ASSERT_TRUE(thread.Create([&] { return release.Wait(Infinite) == WaitResult::Signaled ? 1u : 0u; }, 0, false));
  EXPECT_EQ(thread.Suspend(), -1);
  EXPECT_TRUE(release.Release(1));
  EXPECT_EQ(thread.Wait(Infinite), WaitResult::Signaled);
  EXPECT_EQ(thread.ExitCode(), 1u);
}

TEST(ThreadTest, ThreadNeverResumedEndsWithoutRunning) {
  std::atomic<bool> ran{false};
  {
    // The inner block destroys the thread while it is still suspended. The destructor has to
    // return without the function having run.
    Thread thread;
    ASSERT_TRUE(thread.Create([&] { ran = true; return 0u; }, 0, true));
  }
  EXPECT_FALSE(ran);
}

TEST(ThreadTest, RefusesWhatItCannotDo) {
  Thread thread;
  EXPECT_FALSE(thread.Create(nullptr, 0, true));
  EXPECT_EQ(thread.Resume(), -1);
  EXPECT_EQ(thread.Suspend(), -1);
  // With no thread there is nothing to wait for, so even an infinite wait returns at once.
  EXPECT_EQ(thread.Wait(Infinite), WaitResult::Failed);
  EXPECT_FALSE(thread.SetPriority(Thread::PriorityIdle));
  EXPECT_FALSE(thread.SetName("x"));
  EXPECT_EQ(thread.SetAffinityMask(1), 0u);
  EXPECT_EQ(thread.Id(), 0u);
  ASSERT_TRUE(thread.Create([] { return 0u; }, 0, false));
  // Create works once per object; this fails whether or not the first thread has already ended.
  EXPECT_FALSE(thread.Create([] { return 0u; }, 0, false));
  EXPECT_EQ(thread.Wait(Infinite), WaitResult::Signaled);
  EXPECT_FALSE(thread.SetPriority(Thread::PriorityIdle));  // ended
  EXPECT_FALSE(thread.SetName("x"));
}

TEST(ThreadTest, PriorityIsBestEffort) {
  Thread thread;
  ASSERT_TRUE(thread.Create([] { return 0u; }, 0, true));
  EXPECT_FALSE(thread.SetPriority(3));  // not a Windows priority
  EXPECT_EQ(thread.Priority(), Thread::PriorityNormal);
  ASSERT_TRUE(thread.SetPriority(Thread::PriorityIdle));  // lowering is always allowed
  EXPECT_EQ(thread.Priority(), Thread::PriorityIdle);
  // On Linux, PRIO_PROCESS with a thread id reads the nice value of that one thread; 19 is the
  // lowest priority.
  EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(thread.Id())), 19);
  // Either outcome is accepted, but Priority() must report the last value that was granted.
  const bool raised = thread.SetPriority(Thread::PriorityHighest);  // needs privileges
  EXPECT_EQ(thread.Priority(), raised ? Thread::PriorityHighest : Thread::PriorityIdle);
  thread.Resume();
}

TEST(ThreadTest, NamesAreCutToWhatLinuxKeeps) {
  Thread thread;
  ASSERT_TRUE(thread.Create([] { return 0u; }, 0, true));
  ASSERT_TRUE(thread.SetName("QdScreenUpdateThread"));
  EXPECT_EQ(KernelName(thread.Id()), "QdScreenUpdateT");
  // Fifteen bytes would split the eighth two-byte letter, so the cut falls after seven letters, at
  // 14 bytes.
  ASSERT_TRUE(thread.SetName("\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84"));  // 16 bytes
  EXPECT_EQ(KernelName(thread.Id()), "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84");
  thread.Resume();
}

TEST(ThreadTest, AffinityStaysInsideTheProcessMask) {
  const uint64_t process = Thread::ProcessAffinityMask();
  ASSERT_NE(process, 0u);
  // Keeps the lowest set bit: 0b1100 gives 0b0100.
  const uint64_t first = process & (~process + 1);  // lowest allowed processor
  Thread thread;
  ASSERT_TRUE(thread.Create([] { return 0u; }, 0, true));
  EXPECT_EQ(thread.SetAffinityMask(0), 0u);
  // A mask with all 64 bits set has no processor outside it. Otherwise the lowest clear bit is
  // taken: 0b1011 gives 0b0100.
  if (~process != 0) {
    const uint64_t outside = ~process & (process + 1);  // lowest processor not allowed
    EXPECT_EQ(thread.SetAffinityMask(process | outside), 0u);
  }
  // Returns the mask before the call. Getting the full process mask here shows that the refused
  // calls above changed nothing.
  EXPECT_EQ(thread.SetAffinityMask(first), process);
  EXPECT_EQ(thread.SetAffinityMask(process), first);
  thread.Resume();
}

}  // namespace
}  // namespace win32
