/*
 * Exercises the counting semaphore and the re-entrant critical section, including its scoped lock.
 * Semaphore tests follow the count through return values and timeouts, while critical section
 * tests probe ownership from a second thread.
 */
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>

#include "platform/win32/CriticalSection.h"
#include "platform/win32/CriticalSectionLock.h"
#include "platform/win32/Semaphore.h"

namespace win32 {
namespace {

TEST(SemaphoreTest, CountsUpToItsMaximum) {
  Semaphore semaphore(2, 5);
  int32_t previous = -1;
  EXPECT_TRUE(semaphore.Release(3, &previous));
  EXPECT_EQ(previous, 2);
  // The count is already 2 + 3 = 5. A refused release changes neither the count nor previous,
  // which stays 2, and so exactly five waits succeed below.
  EXPECT_FALSE(semaphore.Release(1, &previous));  // would pass the maximum
  EXPECT_EQ(previous, 2);
  EXPECT_FALSE(semaphore.Release(0));
  EXPECT_FALSE(semaphore.Release(-1));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(semaphore.Wait(0), WaitResult::Signaled);
  EXPECT_EQ(semaphore.Wait(0), WaitResult::TimedOut);
  EXPECT_TRUE(semaphore.Release(1, &previous));
  EXPECT_EQ(previous, 0);
}

TEST(SemaphoreTest, TimesOutWhenNothingIsReleased) {
  Semaphore semaphore(0, 1);
  EXPECT_EQ(semaphore.Wait(0), WaitResult::TimedOut);
  EXPECT_EQ(semaphore.Wait(5), WaitResult::TimedOut);
}

TEST(SemaphoreTest, InfiniteWaitEndsAtARelease) {
  Semaphore semaphore(0, 1);
  // std::launch::async forces a real thread; a deferred task would only run inside get(). The
  // release may come before or after the wait begins, because the semaphore keeps the unit.
  auto waiter = std::async(std::launch::async, [&] { return semaphore.Wait(Infinite); });
  EXPECT_TRUE(semaphore.Release(1));
  EXPECT_EQ(waiter.get(), WaitResult::Signaled);
  EXPECT_EQ(semaphore.Wait(0), WaitResult::TimedOut);  // the waiter took the unit
}

TEST(SemaphoreTest, RefusesCountsWindowsRefuses) {
  EXPECT_THROW(Semaphore(2, 1), std::invalid_argument);
  EXPECT_THROW(Semaphore(-1, 1), std::invalid_argument);
  EXPECT_THROW(Semaphore(0, 0), std::invalid_argument);
}

// The owner can always enter again, so whether the section is held has to be asked from another
// thread. A successful probe leaves again at once and so changes nothing for the caller.
bool TryFromOtherThread(CriticalSection& section) {
  return std::async(std::launch::async, [&] {
           const bool entered = section.TryEnter();
           if (entered) section.Leave();
           return entered;
         })
      .get();
}

TEST(CriticalSectionTest, OwnerEntersAgainAndReleasesAfterAsManyLeaves) {
  CriticalSection section;
  section.Enter();
  EXPECT_TRUE(section.TryEnter());
  EXPECT_FALSE(TryFromOtherThread(section));
  // Two entries were made, so one Leave still keeps other threads out.
  section.Leave();
  EXPECT_FALSE(TryFromOtherThread(section));
  section.Leave();
  EXPECT_TRUE(TryFromOtherThread(section));
}

TEST(CriticalSectionTest, ScopedLockHoldsForItsScope) {
  CriticalSection section;
  {
    CriticalSectionLock outer(section);
    CriticalSectionLock inner(section);
    EXPECT_FALSE(TryFromOtherThread(section));
  }
  EXPECT_TRUE(TryFromOtherThread(section));
}

TEST(CriticalSectionTest, KeepsThreadsApart) {
  CriticalSection section;
  int counter = 0;
  const auto work = [&] {
    for (int i = 0; i < 10000; ++i) {
      CriticalSectionLock lock(section);
      CriticalSectionLock nested(section);
      // A plain int: without mutual exclusion, increments could be lost and the sum fall short of
      // 2 * 10000.
      ++counter;
    }
  };
  std::thread a(work), b(work);
  a.join();
  b.join();
  EXPECT_EQ(counter, 20000);
}

}  // namespace
}  // namespace win32
