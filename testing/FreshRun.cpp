#include "testing/FreshRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "testing/ChildProcess.h"

namespace vtest {
namespace {

// Names the one test that the fresh run runs for its parent.
constexpr const char* kFreshRunVariable = "VAELORN_FRESH_RUN";
// Long enough for any one test under the sanitizers; a bound, not a pace.
constexpr int kFreshRunWaitMs = 600000;

std::string CurrentTestName() {
  const ::testing::TestInfo* pkInfo = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(pkInfo->test_suite_name()) + "." + pkInfo->name();
}

}  // namespace

bool InFreshRun() {
  const std::string kName = CurrentTestName();
  const char* pcRunning = std::getenv(kFreshRunVariable);
  if (pcRunning != nullptr && kName == pcRunning) return true;
  ::setenv(kFreshRunVariable, kName.c_str(), 1);
  ChildProcess kRun({"/proc/self/exe", "--gtest_filter=" + kName});
  ::unsetenv(kFreshRunVariable);
  const std::string kOutput = kRun.Started() ? kRun.ReadRest(kFreshRunWaitMs) : "";
  const int iExit = kRun.Started() ? kRun.Wait(kFreshRunWaitMs) : -1;
  EXPECT_EQ(iExit, 0) << "the fresh run of " << kName << ":\n" << kOutput;
  return false;
}

}  // namespace vtest
