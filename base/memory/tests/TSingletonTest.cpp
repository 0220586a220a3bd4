/*
 * These tests cover the life of a singleton: made once on first use, shared by callers that race
 * for it, destroyed at exit and refused afterwards. The construction counts are statics that last
 * as long as the process, so those tests run in a fresh one. The exit test reads the order of
 * events from what the destructors and an exit handler write to stderr.
 */
#include "base/memory/TSingleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "testing/BlockingProbe.h"
#include "testing/FreshProcess.h"

namespace {

using Kt::TSingleton;
using vtest::BlockingProbe;

struct Counted {
  static inline int constructions = 0;
  Counted() { ++constructions; }
};

TEST(TSingleton, MadeOnFirstUseThenShared) {
  vtest::ExpectChecksInFreshProcess([] {
    EXPECT_EQ(Counted::constructions, 0);
    Counted* first = &TSingleton<Counted>::Instance();
    EXPECT_EQ(Counted::constructions, 1);
    EXPECT_EQ(&TSingleton<Counted>::Instance(), first);
    EXPECT_EQ(Counted::constructions, 1);
  });
}

// While the first caller is still constructing, a second caller waits on the
// holder's lock instead of making a second object.
struct Contended {
  // Atomic because a second construction, if one happened, would run on the probe's thread.
  static inline std::atomic<int> constructions{0};
  static inline BlockingProbe* secondCaller = nullptr;
  Contended() {
    // Only the first construction starts the second caller, so the probe is started once even if a
    // second object were made.
    if (++constructions == 1) {
      secondCaller->Start();
      secondCaller->WaitUntilBlocked();
      secondCaller->MarkReleased();
    }
  }
};

TEST(TSingleton, ConcurrentFirstUseMakesOneObject) {
  vtest::ExpectChecksInFreshProcess([] {
    Contended* seenBySecond = nullptr;
    BlockingProbe second([&] { seenBySecond = &TSingleton<Contended>::Instance(); }, [] {});
    // Must be set before the first Instance() call, since the constructor dereferences it.
    Contended::secondCaller = &second;
    Contended* seenByFirst = &TSingleton<Contended>::Instance();
    // Finish() comes before the checks below, which read what the probe thread stored in
    // seenBySecond.
    EXPECT_TRUE(second.Finish());
    EXPECT_EQ(Contended::constructions, 1);
    EXPECT_EQ(seenBySecond, seenByFirst);
  });
}

struct EarlyManager {
  ~EarlyManager() { std::fputs("~EarlyManager\n", stderr); }
};
struct LateManager {
  ~LateManager() { std::fputs("~LateManager\n", stderr); }
};

// Runs as an exit handler, where an escaping exception would end the process through
// std::terminate, so the expected logic_error is caught and printed.
void UseEarlyManagerAfterItsEnd() {
  try {
    TSingleton<EarlyManager>::Instance();
    std::fputs("no exception\n", stderr);
  } catch (const std::logic_error& e) {
    std::fprintf(stderr, "logic_error: %s\n", e.what());
  }
}

// Exit handlers and static destructors run in reverse order of registration. The handler is
// registered first, then the early and the late manager are made, so the output is late, early,
// then the refusal.
TEST(TSingletonDeathTest, DestroyedAtExitInReverseOrderThenRefused) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::atexit(UseEarlyManagerAfterItsEnd);  // runs after both holders' clean-ups
        TSingleton<EarlyManager>::Instance();
        TSingleton<LateManager>::Instance();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "~LateManager\n~EarlyManager\nlogic_error: Dead Reference Detected\n");
}

}  // namespace
