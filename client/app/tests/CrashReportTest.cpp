/*
 * Checks how the client ends after two kinds of failure: a store through a null pointer in a
 * forked child, and an exception thrown by a work on a loader thread of a running client. Either
 * way exactly one file must appear in Log/Exception below the working folder, which Reports lists.
 * The first test also decodes that file and looks for its sections, while the second checks that
 * the main loop ends early and the shutdown lines come in order.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/app/QdClientWorkerThread.h"
#include "client/app/QdCrashReport.h"
#include "client/app/QdIClientWorker.h"
#include "client/app/QdOskavel.h"
#include "client/app/tagWorkerJob.h"
#include "client/app/tests/ClientRunTest.h"
#include "testing/TempDir.h"

namespace {

// The files of the report folder below the folder.
std::vector<std::filesystem::path> Reports(const std::string& kFolder) {
  // A missing folder gives an empty list, where directory_iterator would throw. The order of the
  // entries is unspecified, so callers rely on the count or on a single entry.
  std::vector<std::filesystem::path> kFiles;
  const std::filesystem::path kReports = std::filesystem::path(kFolder) / "Log" / "Exception";
  if (!std::filesystem::is_directory(kReports)) return kFiles;
  for (const auto& kEntry : std::filesystem::directory_iterator(kReports)) kFiles.push_back(kEntry.path());
  return kFiles;
}

// The narrow text of UTF-16LE bytes after the byte-order mark; empty when
// the mark is missing.
std::string Utf16Text(const std::string& kBytes) {
  // The casts matter where char is signed: the byte 0xFF would be -1 there and never equal 0xFF.
  if (kBytes.size() < 2 || static_cast<uint8_t>(kBytes[0]) != 0xFF || static_cast<uint8_t>(kBytes[1]) != 0xFE)
    return std::string();
  std::string kText;
  // The low byte comes first, so FF FE 41 00 gives "A". A unit with a high byte other than zero
  // becomes '?', and a lone last byte is dropped.
  for (size_t i = 2; i + 1 < kBytes.size(); i += 2) kText += kBytes[i + 1] == 0 ? kBytes[i] : '?';
  return kText;
}

// Volatile makes the compiler load the pointer at run time, so it cannot reason from the null it
// starts with and drop or change the store.
int* volatile g_piNowhere = nullptr;

// A real fault: the checks of the test build would stop the store first.
__attribute__((no_sanitize("undefined", "address"), noinline)) void WriteNowhere() { *g_piNowhere = 1; }

TEST(CrashReportTest, AWriteToAddressZeroIsReportedAndEndsTheProcessWithoutADump) {
  vtest::TempDir kFolder;
  // The fault must end a whole process, so it happens in a child and the test run only reads the
  // exit status.
  const pid_t iChild = ::fork();
  ASSERT_GE(iChild, 0);
  if (iChild == 0) {
    // The report goes below the current folder, hence the chdir first. _exit leaves without
    // running the exit handlers inherited from the test program, and the codes 10 and 11 tell a
    // failed chdir from a store that came back.
    if (::chdir(kFolder.Path().c_str()) != 0) ::_exit(10);
    QdCrashReport::InstallExceptionHandlers(true);
    WriteNowhere();
    ::_exit(11);
  }
  int iStatus = 0;
  ASSERT_EQ(::waitpid(iChild, &iStatus, 0), iChild);
  // A fault nobody handles would end the child by a signal, so a normal exit shows that the
  // handler took over.
  ASSERT_TRUE(WIFEXITED(iStatus)) << "ended by signal " << (WIFSIGNALED(iStatus) ? WTERMSIG(iStatus) : 0);
  EXPECT_EQ(WEXITSTATUS(iStatus), QdCrashReport::kCrashExitCode);
  const std::vector<std::filesystem::path> kFiles = Reports(kFolder.Path());
  ASSERT_EQ(kFiles.size(), 1u) << "one report and no memory dump";
  EXPECT_TRUE(std::regex_match(kFiles[0].filename().string(), std::regex(".+_[0-9]{14}\\.log")))
      << kFiles[0].filename();
  const std::string kText = Utf16Text(vtest::ReadFile(kFiles[0].string()));
  ASSERT_FALSE(kText.empty()) << "UTF-16LE with its mark";
  // These parts are matched letter by letter, the spellings "Infomation" and
  // "AccessViolationlocation" included, so correcting them in the report would fail here.
  for (const char* pcPart :
       {"[Procedure Infomation]", "ExceptionDescription=\"EXCEPTION_ACCESS_VIOLATION\"", "ExceptionCode=C0000005",
        "AccessViolationReason=Write", "AccessViolationlocation=00000000", "[Register Information]",
        "[Call Stack Information]"})
    EXPECT_NE(kText.find(pcPart), std::string::npos) << pcPart << "\n" << kText;
}

// A work that throws.
class ThrowingWorker : public QdIClientWorker {
 public:
  bool DoWork(const tagWorkerJob&) override {
    ++m_iRuns;
    throw std::runtime_error("a broken resource");
  }
  // Counted on a worker thread and read by the test, hence atomic.
  std::atomic<int> m_iRuns{0};
};

class EmergencyStopTest : public apptest::ClientRunTest {};

TEST_F(EmergencyStopTest, AWorkThatFailsOnAWorkerStopsTheClientInOrderWithoutADeadlock) {
  ThrowingWorker kWorker;
  uint32_t uiLastFrame = 0;
  // The work is handed over once, at frame 1. The limit of 100000 frames only keeps the run finite
  // if the stop never comes, so a last frame below it proves that the failure ended the loop.
  const std::string kLines = RunFrames(
      [&](QdOskavel&, uint32_t uiFrame) {
        uiLastFrame = uiFrame;
        if (uiFrame == 1)
          QdClientWorkerThread::Group(QdClientWorkerThread::LOAD).DoLoadResource(&kWorker, tagWorkerJob(), 0);
      },
      100000);
  EXPECT_EQ(kWorker.m_iRuns, 1);
  EXPECT_LT(uiLastFrame, 100000u) << "the emergency stop ends the main loop";
  std::string kMissing;
  EXPECT_TRUE(apptest::InOrder(kLines, apptest::ShutDownLines(), kMissing)) << kMissing;
  EXPECT_EQ(Reports(m_kFolder.Path()).size(), 1u);
}

}  // namespace
