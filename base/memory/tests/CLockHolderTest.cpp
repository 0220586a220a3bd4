/*
 * These tests check which side of a lock a holder keeps and when it gives it back. Each check lets
 * a probe thread try the other or the same side, because the lock is recursive and the test thread
 * itself could get in again. The helpers return true only if that thread had to wait until the
 * given release step ran.
 */
#include "base/memory/CLockHolder.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/memory/CRecursiveRWLock.h"
#include "testing/BlockingProbe.h"

namespace {

using Kt::CLockHolder;
using Kt::CRecursiveRWLock;
using vtest::BlockingProbe;

// True when another thread taking the lock's write side (write) or read side
// has to wait until `release` runs.
template <typename Release>
bool KeepsOut(CRecursiveRWLock& lock, bool write, Release release) {
  BlockingProbe probe([&] { write ? lock.LockWrite() : lock.LockRead(); },
                      [&] { write ? lock.UnlockWrite() : lock.UnlockRead(); });
  probe.Start();
  probe.WaitUntilBlocked();
  // Marked before release() runs, because the probe thread may get in the moment the lock is free,
  // and a later mark could miss that entry.
  probe.MarkReleased();
  release();
  return probe.Finish();
}

template <typename Release>
bool KeepsWriterOut(CRecursiveRWLock& lock, Release release) {
  return KeepsOut(lock, true, release);
}

template <typename Release>
bool KeepsReaderOut(CRecursiveRWLock& lock, Release release) {
  return KeepsOut(lock, false, release);
}

TEST(CLockHolder, HoldsTheSideItWasGivenUntilReleased) {
  CRecursiveRWLock lock;
  {
    SCOPED_TRACE("read side keeps writers out, lets readers in");
    CLockHolder holder;
    holder.Set(&lock, false);
    EXPECT_TRUE(holder.IsHolding());
    EXPECT_FALSE(holder.IsWrite());
    // The release step is empty, so a reader can only get in by sharing; false means it did not
    // wait.
    EXPECT_FALSE(KeepsReaderOut(lock, [] {}));
    EXPECT_TRUE(KeepsWriterOut(lock, [&] { holder.Release(); }));
    EXPECT_FALSE(holder.IsHolding());
  }
  {
    SCOPED_TRACE("write side keeps readers out until the holder ends");
    auto holder = std::make_unique<CLockHolder>();
    holder->Set(&lock, true);
    EXPECT_TRUE(holder->IsWrite());
    // Destroying the holder is the release here; no Release() call is made.
    EXPECT_TRUE(KeepsReaderOut(lock, [&] { holder.reset(); }));
  }
}

// Taking another lock, or none, first gives back the one held; an empty
// holder releases nothing, however often asked.
TEST(CLockHolder, ReassigningGivesBackTheLockHeldBefore) {
  CRecursiveRWLock first;
  CRecursiveRWLock second;
  CLockHolder holder;
  holder.Release();
  EXPECT_FALSE(holder.IsHolding());
  holder.Set(&first, true);
  holder.Set(&second, false);
  EXPECT_FALSE(KeepsWriterOut(first, [] {})) << "the first lock is free again";
  // A null lock still gives back the second one, and the write flag passed with it is dropped:
  // IsWrite() reads false below.
  EXPECT_TRUE(KeepsWriterOut(second, [&] { holder.Set(nullptr, true); }));
  EXPECT_FALSE(holder.IsHolding());
  EXPECT_FALSE(holder.IsWrite());
  holder.Release();
  EXPECT_FALSE(KeepsWriterOut(second, [] {}));
}

}  // namespace
