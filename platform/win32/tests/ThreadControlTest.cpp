#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/win32/Thread.h"
#include "platform/win32/ThreadControl.h"

namespace win32 {
namespace {

std::string CommOf(uint32_t threadId) {
  std::ifstream file("/proc/self/task/" + std::to_string(threadId) + "/comm");
  std::string name;
  std::getline(file, name);
  return name;
}

TEST(ThreadControlTest, LongNamesKeepTheirNumber) {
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
  EXPECT_EQ(requests[0].name, "LoadWorkerThread12");
  EXPECT_EQ(requests[1].value, -1);
  EXPECT_TRUE(requests[1].granted);
  EXPECT_FALSE(requests[2].granted);
  EXPECT_EQ(requests[3].kind, ThreadRequest::Kind::IdealProcessor);
  EXPECT_EQ(requests[3].value, 2);
  thread.Resume();
}

}  // namespace
}  // namespace win32
