#include "base/memory/CRecursiveRWLock.h"

#include <gtest/gtest.h>

#include <thread>

#include "testing/BlockingProbe.h"

namespace {

using Kt::CRecursiveRWLock;
using vtest::BlockingProbe;
using Step = void (CRecursiveRWLock::*)();

BlockingProbe Taking(CRecursiveRWLock& lock, Step take, Step give) {
  return BlockingProbe([&lock, take] { (lock.*take)(); }, [&lock, give] { (lock.*give)(); });
}

// With the test thread holding one level of a side: true when the other
// thread gets in only after `release` gives that last level back.
bool WaitsForLastRelease(CRecursiveRWLock& lock, Step release, BlockingProbe& other) {
  other.Start();
  other.WaitUntilBlocked();
  other.MarkReleased();
  (lock.*release)();
  return other.Finish();
}

TEST(CRecursiveRWLock, SideHeldTwiceKeepsOtherThreadsOutUntilLastRelease) {
  struct Case {
    const char* name;
    Step take, give, otherTake, otherGive;
  };
  const Case cases[] = {
      {"read held, writer waits", &CRecursiveRWLock::LockRead, &CRecursiveRWLock::UnlockRead,
       &CRecursiveRWLock::LockWrite, &CRecursiveRWLock::UnlockWrite},
      {"write held, reader waits", &CRecursiveRWLock::LockWrite, &CRecursiveRWLock::UnlockWrite,
       &CRecursiveRWLock::LockRead, &CRecursiveRWLock::UnlockRead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRecursiveRWLock lock;
    BlockingProbe other = Taking(lock, c.otherTake, c.otherGive);
    (lock.*c.take)();
    (lock.*c.take)();
    (lock.*c.give)();
    EXPECT_TRUE(WaitsForLastRelease(lock, c.give, other));
  }
}

TEST(CRecursiveRWLock, ReadersOfOtherThreadsShareTheLock) {
  CRecursiveRWLock lock;
  BlockingProbe reader = Taking(lock, &CRecursiveRWLock::LockRead, &CRecursiveRWLock::UnlockRead);
  lock.LockRead();
  lock.LockRead();
  reader.Start();
  EXPECT_FALSE(reader.Finish());
  lock.UnlockRead();
  lock.UnlockRead();
}

// A thread that does not hold the write side cannot release it: the owner's
// hold stays in place and readers still wait for it.
TEST(CRecursiveRWLock, StrayWriteReleaseLeavesTheOwnersHold) {
  CRecursiveRWLock lock;
  BlockingProbe reader = Taking(lock, &CRecursiveRWLock::LockRead, &CRecursiveRWLock::UnlockRead);
  lock.LockWrite();
  std::thread([&] { lock.UnlockWrite(); }).join();
  EXPECT_TRUE(WaitsForLastRelease(lock, &CRecursiveRWLock::UnlockWrite, reader));
}

// A stray release with nothing held must not wrap the 16-bit count, which
// would keep the mutex held after the next hold ends.
TEST(CRecursiveRWLock, StrayReleasesWithNothingHeldChangeNothing) {
  CRecursiveRWLock lock;
  lock.UnlockWrite();
  lock.UnlockRead();
  lock.LockWrite();
  lock.UnlockWrite();
  BlockingProbe reader = Taking(lock, &CRecursiveRWLock::LockRead, &CRecursiveRWLock::UnlockRead);
  reader.Start();
  EXPECT_FALSE(reader.Finish());
}

}  // namespace
