#include "client/script/ThreadCpuClock.h"

#include <ctime>

ThreadCpuClock::time_point ThreadCpuClock::now() noexcept {
  timespec spent{};
  // Cannot fail for the calling thread's clock on Linux.
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return time_point(std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec));
}
