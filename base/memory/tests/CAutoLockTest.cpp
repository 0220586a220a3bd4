/*
 * Checks that a CAutoLock keeps other threads out for as long as it lives, for each kind of lock
 * it can hold. KeepsOut takes the lock on the test's thread, lets a probe try the same lock from
 * another thread and reports whether the probe had to wait. One test runs it over a table of lock
 * sides, the other over nested holds.
 */
#include "base/memory/CAutoLock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/memory/CCriticalSection.h"
#include "base/memory/CRecursiveRWLock.h"
#include "testing/BlockingProbe.h"

namespace {

using Kt::CAutoLock;
using vtest::BlockingProbe;

struct Locks {
  Kt::CCriticalSection section;
  ACE_RW_Thread_Mutex mutex;
  ACE_Token token;
  Kt::CRecursiveRWLock recursive;
};

// Holds `hold` while another thread runs take/give; true when that thread
// had to wait for the hold to end.
bool KeepsOut(const std::function<std::unique_ptr<CAutoLock>()>& hold, std::function<void()> take,
              std::function<void()> give) {
  BlockingProbe probe(std::move(take), std::move(give));
  {
    // The hold is made here and not by the caller, so that it belongs to this thread and ends with
    // this block.
    const std::unique_ptr<CAutoLock> held = hold();
    probe.Start();
    probe.WaitUntilBlocked();
    // The mark is set while the lock is still held. In the other order, the probe's thread could
    // get the lock before the mark was there.
    probe.MarkReleased();
  }
  return probe.Finish();
}

TEST(CAutoLock, EachKindKeepsOtherThreadsOutUntilScopeEnd) {
  Locks locks;
  Kt::CCriticalSection& section = locks.section;
  ACE_RW_Thread_Mutex& mutex = locks.mutex;
  ACE_Token& token = locks.token;
  Kt::CRecursiveRWLock& recursive = locks.recursive;

  struct Case {
    const char* name;
    // Returns a pointer because a CAutoLock can be neither copied nor moved.
    std::function<std::unique_ptr<CAutoLock>()> hold;
    std::function<void()> take;
    std::function<void()> give;
    // False only where both threads take the read side, which readers share.
    bool keepsOut;
  };
  const Case cases[] = {
      {"critical section", [&] { return std::make_unique<CAutoLock>(section); }, [&] { section.Enter(); },
       [&] { section.Leave(); }, true},
      {"mutex write side vs reader", [&] { return std::make_unique<CAutoLock>(mutex, true); },
       [&] { mutex.acquire_read(); }, [&] { mutex.release(); }, true},
      {"mutex write side vs writer", [&] { return std::make_unique<CAutoLock>(mutex, true); },
       [&] { mutex.acquire_write(); }, [&] { mutex.release(); }, true},
      {"mutex read side vs writer", [&] { return std::make_unique<CAutoLock>(mutex, false); },
       [&] { mutex.acquire_write(); }, [&] { mutex.release(); }, true},
      {"mutex read side vs reader", [&] { return std::make_unique<CAutoLock>(mutex, false); },
       [&] { mutex.acquire_read(); }, [&] { mutex.release(); }, false},
      {"token", [&] { return std::make_unique<CAutoLock>(token); }, [&] { token.acquire(); },
       [&] { token.release(); }, true},
      {"recursive lock write side vs reader", [&] { return std::make_unique<CAutoLock>(recursive, true); },
       [&] { recursive.LockRead(); }, [&] { recursive.UnlockRead(); }, true},
      {"recursive lock read side vs writer", [&] { return std::make_unique<CAutoLock>(recursive, false); },
       [&] { recursive.LockWrite(); }, [&] { recursive.UnlockWrite(); }, true},
      {"recursive lock read side vs reader", [&] { return std::make_unique<CAutoLock>(recursive, false); },
       [&] { recursive.LockRead(); }, [&] { recursive.UnlockRead(); }, false},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, as the check below is the same line for every case.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KeepsOut(c.hold, c.take, c.give), c.keepsOut);
  }
}

// A critical section and a token are re-entrant: an inner scope of the same
// thread gives back only its own level.
TEST(CAutoLock, NestedHoldsReleaseAtOutermostScope) {
  Locks locks;
  {
    SCOPED_TRACE("critical section");
    EXPECT_TRUE(KeepsOut(
        [&] {
          auto outer = std::make_unique<CAutoLock>(locks.section);
          // Ends when the lambda returns, while outer is handed on still holding. The depth goes
          // from 2 back to 1, so the other thread must still wait; if the inner scope gave up the
          // whole lock, KeepsOut would return false.
          CAutoLock inner(locks.section);
          return outer;
        },
        [&] { locks.section.Enter(); }, [&] { locks.section.Leave(); }));
  }
  {
    SCOPED_TRACE("token");
    EXPECT_TRUE(KeepsOut(
        [&] {
          auto outer = std::make_unique<CAutoLock>(locks.token);
          // The same nesting for the token: this release leaves one level, which ends only with
          // the returned holder.
          CAutoLock inner(locks.token);
          return outer;
        },
        [&] { locks.token.acquire(); }, [&] { locks.token.release(); }));
  }
}

}  // namespace
