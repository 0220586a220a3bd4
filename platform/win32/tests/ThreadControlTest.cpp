/*
 * Checks thread naming, priority and processor requests made by thread id, and the cached id of
 * the calling thread. Requests are recorded whether or not they are granted, and the kernel's own
 * view is read back through /proc and gettid.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

#include "platform/win32/Thread.h"
#include "platform/win32/ThreadControl.h"

namespace win32 {
namespace {

// The thread must still be alive; if the file cannot be opened, the result is an empty string.
std::string CommOf(uint32_t threadId) {
  std::ifstream file("/proc/self/task/" + std::to_string(threadId) + "/comm");
  std::string name;
  std::getline(file, name);
  return name;
}

TEST(ThreadControlTest, LongNamesKeepTheirNumber) {
  // Linux keeps 15 bytes of a name. "LoadWorkerThread12" has 18, so its text is cut to 13 and the
  // "12" is kept; a name without a number just loses its end.
  const struct {
    const char* name;
    const char* kept;
  } cases[] = {
      {"LoadWorkerThread12", "LoadWorkerThr12"},
      {"LoadingThread3", "LoadingThread3"},
      {"AddUnitThread17", "AddUnitThread17"},
      {"QdScreenUpdateThread", "QdScreenUpdateT"},
      {"Vaelorn", "Vaelorn"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortThreadName(c.name), c.kept) << c.name;
}

TEST(ThreadControlTest, ThreadsAreNamedAndLoweredByTheirIdAndEveryRequestIsRecorded) {
  Thread thread;
  // Created suspended, so the thread cannot end before its name and priority are read back.
  ASSERT_TRUE(thread.Create([] { return 0u; }, 0, true));
  ClearThreadRequests();
  EXPECT_TRUE(SetThreadNameOf(thread.Id(), "LoadWorkerThread12"));
  EXPECT_EQ(CommOf(thread.Id()), "LoadWorkerThr12");
  EXPECT_TRUE(SetThreadPriorityOf(thread.Id(), -1));
  EXPECT_EQ(GetThreadPriorityOf(thread.Id()), -1);
  EXPECT_FALSE(SetThreadPriorityOf(thread.Id(), 3));  // not a Windows priority
  SetThreadIdealProcessorOf(thread.Id(), 2);
  const std::vector<ThreadRequest> requests = RecordedThreadRequests();
  ASSERT_EQ(requests.size(), 4u);
  // The record holds the full name that was asked for, not the shortened one.
  EXPECT_EQ(requests[0].name, "LoadWorkerThread12");
  EXPECT_EQ(requests[1].value, -1);
  EXPECT_TRUE(requests[1].granted);
  EXPECT_FALSE(requests[2].granted);
  EXPECT_EQ(requests[3].kind, ThreadRequest::Kind::IdealProcessor);
  EXPECT_EQ(requests[3].value, 2);
  thread.Resume();
}

// The id is kept per thread after the first call: another thread and a forked
// child still get their own.
TEST(ThreadControlTest, EachThreadAndAForkedChildHaveTheirOwnId) {
  const uint32_t self = CurrentThreadId();
  EXPECT_EQ(self, static_cast<uint32_t>(::gettid()));
  EXPECT_EQ(CurrentThreadId(), self);
  uint32_t other = 0;
  uint32_t otherSystem = 0;
  std::thread([&] {
    other = CurrentThreadId();
    otherSystem = static_cast<uint32_t>(::gettid());
  }).join();
  EXPECT_EQ(other, otherSystem);
  EXPECT_NE(other, self);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child reports through its exit status and leaves with _exit, so it neither runs the
  // remaining tests nor flushes output buffers copied from the parent.
  if (child == 0) ::_exit(CurrentThreadId() == static_cast<uint32_t>(::gettid()) ? 0 : 1);
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(CurrentThreadId(), self);
}

}  // namespace
}  // namespace win32
