#pragma once
// Program-wide objects and figures are made once a process: checks of their
// first use run in a new run of the test program (the threadsafe death-test
// style starts one), so they hold alone, after other tests and on every
// repeat.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace vtest {

// The child reports no test events: its failures go to its error output,
// which the parent shows.
inline void RunChecksAndExit(const std::function<void()>& checks) {
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
    checks();
  }
  bool failed = false;
  for (int i = 0; i < results.size(); ++i) {
    const ::testing::TestPartResult& result = results.GetTestPartResult(i);
    if (!result.failed()) continue;
    failed = true;
    std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "", result.line_number(),
                 result.message());
  }
  std::exit(failed ? 1 : 0);
}

// Fails the calling test when any of the checks fails in the fresh run.
inline void ExpectChecksInFreshProcess(const std::function<void()>& checks) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunChecksAndExit(checks), ::testing::ExitedWithCode(0), "");
}

}  // namespace vtest
