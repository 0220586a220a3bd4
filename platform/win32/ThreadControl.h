#pragma once
// Placement, priority and name of any thread of the process by its OS
// thread id, best effort as Linux allows: priorities become nice values
// (raising above normal needs privileges and is refused), Linux has no ideal
// processor (the request is only recorded), and names keep 15 bytes, cut in
// the middle so that a trailing number survives ("LoadWorkerThr12"). Every
// request is recorded with what the system answered, for tests and logs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace win32 {

struct ThreadRequest {
  enum class Kind { Priority, Affinity, IdealProcessor, Name };
  Kind kind = Kind::Priority;
  uint32_t threadId = 0;
  int64_t value = 0;
  std::string name;
  bool granted = false;
};

// The Windows priorities (-15, -2, -1, 0, 1, 2, 15); false for others or
// when the system refuses.
bool SetThreadPriorityOf(uint32_t threadId, int priority);
// The Windows priority nearest to the thread's nice value.
int GetThreadPriorityOf(uint32_t threadId);
// The previous mask, or 0 on failure (empty mask, processors outside the
// process's mask, refusal).
uint64_t SetThreadAffinityOf(uint32_t threadId, uint64_t mask);
// Recorded only; returns the processor as the previous one.
uint32_t SetThreadIdealProcessorOf(uint32_t threadId, uint32_t processor);
bool SetThreadNameOf(uint32_t threadId, std::string_view name);
// What the name becomes in 15 bytes.
std::string ShortThreadName(std::string_view name);
uint32_t CurrentThreadId();
// Gives the rest of the time slice to another ready thread, when there is
// one; returns at once otherwise. Neither blocks nor sleeps.
void SwitchToThread();
// The processors the process may run on (first 64), as a mask.
uint64_t ProcessAffinityMask();

std::vector<ThreadRequest> RecordedThreadRequests();
void ClearThreadRequests();

// Nice value of a Windows priority; false for any other value.
bool NiceOfPriority(int priority, int& nice);

}  // namespace win32
