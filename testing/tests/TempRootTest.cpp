#include "testing/TempRoot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "testing/ChildProcess.h"
#include "testing/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Tells the run of this program that a test starts what the leaving test does.
constexpr const char* kLeaveVariable = "VAELORN_TEMP_ROOT_LEAVE";
constexpr int kRunWaitMs = 120000;

// In a run of this program started by the tests below: leaves folders the
// ways of processes that end without their destructors; elsewhere nothing.
TEST(TempRootTest, LeavesFoldersWhenStartedToDoSo) {
  const char* pcMode = std::getenv(kLeaveVariable);
  if (pcMode == nullptr) return;
  vtest::TempDir held;  // as a fixture's folder, which a death-test child never removes
  const std::string kStyle = GTEST_FLAG_GET(death_test_style);
  if (std::string(pcMode) == "killed") {
    std::printf("made %s\n", held.Path().c_str());
    std::fflush(stdout);
    ::pause();
  }
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT({ vtest::TempDir made; std::_Exit(0); }, ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT({ vtest::TempDir made; std::_Exit(0); }, ::testing::ExitedWithCode(0), "");
  // A forked child ending normally runs the program's end; the root stays its parent's.
  EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(fs::is_directory(held.Path()));
  GTEST_FLAG_SET(death_test_style, kStyle);
}

// Runs this program's leaving test with its temporary folder in the folder.
std::unique_ptr<vtest::ChildProcess> StartLeaving(const std::string& kFolder, const std::string& kMode) {
  const std::string kOldTemp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  ::setenv("TMPDIR", kFolder.c_str(), 1);
  ::setenv(kLeaveVariable, kMode.c_str(), 1);
  auto pkRun = std::make_unique<vtest::ChildProcess>(
      std::vector<std::string>{"/proc/self/exe", "--gtest_filter=TempRootTest.LeavesFoldersWhenStartedToDoSo"});
  ::unsetenv(kLeaveVariable);
  ::setenv("TMPDIR", kOldTemp.c_str(), 1);
  return pkRun;
}

TEST(TempRootTest, ATestProgramLeavesNothingInItsTemporaryFolder) {
  vtest::TempDir temp;
  const auto pkRun = StartLeaving(temp.Path(), "exit");
  const std::string kOutput = pkRun->ReadRest(kRunWaitMs);
  EXPECT_EQ(pkRun->Wait(kRunWaitMs), 0) << kOutput;
  EXPECT_TRUE(fs::is_empty(temp.Path()));
}

TEST(TempRootTest, AKilledTestProgramsFoldersGoWhenTheNextOneStarts) {
  vtest::TempDir temp;
  const auto pkKilled = StartLeaving(temp.Path(), "killed");
  std::string kLine;
  while (pkKilled->ReadLine(kLine, kRunWaitMs) && kLine.rfind("made ", 0) != 0) {
  }
  ASSERT_EQ(kLine.rfind("made ", 0), 0u);
  pkKilled->Stop();
  EXPECT_TRUE(fs::is_directory(kLine.substr(5)));

  const auto pkNext = StartLeaving(temp.Path(), "exit");
  const std::string kOutput = pkNext->ReadRest(kRunWaitMs);
  EXPECT_EQ(pkNext->Wait(kRunWaitMs), 0) << kOutput;
  EXPECT_FALSE(fs::exists(kLine.substr(5)));
  EXPECT_TRUE(fs::is_empty(temp.Path()));
}

}  // namespace
