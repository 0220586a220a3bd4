#include "base/memory/CRecursiveRWLock.h"

#include <gtest/gtest.h>

#include <thread>

#include "base/memory/tests/BlockingProbe.h"

namespace {

using Kt::CRecursiveRWLock;
using Kt::tests::BlockingProbe;

BlockingProbe Reader(CRecursiveRWLock& lock) {
  return BlockingProbe([&] { lock.LockRead(); }, [&] { lock.UnlockRead(); });
}

BlockingProbe Writer(CRecursiveRWLock& lock) {
  return BlockingProbe([&] { lock.LockWrite(); }, [&] { lock.UnlockWrite(); });
}

TEST(CRecursiveRWLock, ReadHeldTwiceKeepsWritersOutUntilLastRelease) {
  CRecursiveRWLock lock;
  BlockingProbe writer = Writer(lock);
  lock.LockRead();
  lock.LockRead();
  lock.UnlockRead();
  writer.Start();
  writer.WaitUntilBlocked();
  writer.MarkReleased();
  lock.UnlockRead();
  EXPECT_TRUE(writer.Finish());
}

TEST(CRecursiveRWLock, WriteHeldTwiceKeepsReadersOutUntilLastRelease) {
  CRecursiveRWLock lock;
  BlockingProbe reader = Reader(lock);
  lock.LockWrite();
  lock.LockWrite();
  lock.UnlockWrite();
  reader.Start();
  reader.WaitUntilBlocked();
  reader.MarkReleased();
  lock.UnlockWrite();
  EXPECT_TRUE(reader.Finish());
}

TEST(CRecursiveRWLock, ReadersOfOtherThreadsShareTheLock) {
  CRecursiveRWLock lock;
  BlockingProbe reader = Reader(lock);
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
  BlockingProbe reader = Reader(lock);
  lock.LockWrite();
  std::thread([&] { lock.UnlockWrite(); }).join();
  reader.Start();
  reader.WaitUntilBlocked();
  reader.MarkReleased();
  lock.UnlockWrite();
  EXPECT_TRUE(reader.Finish());
}

// A stray release with nothing held must not wrap the 16-bit count, which
// would keep the mutex held after the next hold ends.
TEST(CRecursiveRWLock, StrayReleasesWithNothingHeldChangeNothing) {
  CRecursiveRWLock lock;
  lock.UnlockWrite();
  lock.UnlockRead();
  lock.LockWrite();
  lock.UnlockWrite();
  BlockingProbe reader = Reader(lock);
  reader.Start();
  EXPECT_FALSE(reader.Finish());
}

}  // namespace
