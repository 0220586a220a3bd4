/*
 * Carries out thread requests through Linux calls that take an OS thread id, and writes each set
 * request with its outcome to one log behind a mutex. Priorities are translated through a fixed
 * table, in both directions. Affinity masks are converted to and from cpu_set_t. CurrentThreadId
 * caches its answer per thread and clears the cache in a forked child.
 */
#include "platform/win32/ThreadControl.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace win32 {
namespace {

struct PriorityNice {
  int priority;
  int nice;
};

constexpr PriorityNice kPriorityNice[] = {
    {-15, 19}, {-2, 10}, {-1, 5}, {0, 0}, {1, -5}, {2, -10}, {15, -20},
};

constexpr int kAffinityBits = 64;
constexpr size_t kNameBytes = 15;

struct RequestLog {
  std::mutex lock;
  std::vector<ThreadRequest> requests;
};

// Built on first use, which C++ makes thread-safe; the log's own lock then guards the list.
RequestLog& Requests() {
  static RequestLog log;
  return log;
}

void Record(ThreadRequest::Kind kind, uint32_t threadId, int64_t value, std::string name, bool granted) {
  std::lock_guard<std::mutex> guard(Requests().lock);
  Requests().requests.push_back({kind, threadId, value, std::move(name), granted});
}

uint64_t MaskOf(const cpu_set_t& set) {
  uint64_t mask = 0;
  // Processors from 64 up have no bit in the mask and are left out.
  for (int cpu = 0; cpu < kAffinityBits && cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &set)) mask |= uint64_t{1} << cpu;
  }
  return mask;
}

cpu_set_t SetOf(uint64_t mask) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int cpu = 0; cpu < kAffinityBits && cpu < CPU_SETSIZE; ++cpu) {
    if (mask & (uint64_t{1} << cpu)) CPU_SET(cpu, &set);
  }
  return set;
}

// Cuts UTF-8 text to at most `limit` bytes at a character boundary.
std::string CutAtCharacter(std::string_view text, size_t limit) {
  // A continuation byte has the form 10xxxxxx. While the first byte to be dropped is one, the cut
  // moves back, so a character is dropped whole: a two-byte character at offsets 3 and 4 with a
  // limit of 4 gives a cut of 3.
  size_t cut = std::min(text.size(), limit);
  while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut));
}

}  // namespace

bool NiceOfPriority(int priority, int& nice) {
  for (const PriorityNice& level : kPriorityNice) {
    if (level.priority == priority) {
      nice = level.nice;
      return true;
    }
  }
  return false;
}

bool SetThreadPriorityOf(uint32_t threadId, int priority) {
  int nice = 0;
  const bool granted =
      NiceOfPriority(priority, nice) && ::setpriority(PRIO_PROCESS, static_cast<id_t>(threadId), nice) == 0;
  Record(ThreadRequest::Kind::Priority, threadId, priority, std::string(), granted);
  return granted;
}

int GetThreadPriorityOf(uint32_t threadId) {
  // -1 is a valid nice value, so only errno, cleared beforehand, tells a failure. A failure is
  // answered with normal priority, 0.
  errno = 0;
  const int nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(threadId));
  if (errno != 0) return 0;
  int best = 0;
  int bestDistance = 1000;
  for (const PriorityNice& level : kPriorityNice) {
    const int distance = std::abs(level.nice - nice);
    // On a tie the earlier entry wins: nice -15 is 5 away from both -10 and -20 and gives priority
    // 2. Nice 7 is nearest to 5 and gives -1.
    if (distance < bestDistance) {
      best = level.priority;
      bestDistance = distance;
    }
  }
  return best;
}

uint64_t SetThreadAffinityOf(uint32_t threadId, uint64_t mask) {
  uint64_t previous = 0;
  cpu_set_t before;
  // The old set is read before the new one is applied, since it is the return value. If the
  // process mask cannot be read it is 0, and then no mask passes this test.
  if (mask != 0 && (mask & ~ProcessAffinityMask()) == 0 &&
      ::sched_getaffinity(static_cast<pid_t>(threadId), sizeof before, &before) == 0) {
    const cpu_set_t wanted = SetOf(mask);
    if (::sched_setaffinity(static_cast<pid_t>(threadId), sizeof wanted, &wanted) == 0) previous = MaskOf(before);
  }
  Record(ThreadRequest::Kind::Affinity, threadId, static_cast<int64_t>(mask), std::string(), previous != 0);
  return previous;
}

uint32_t SetThreadIdealProcessorOf(uint32_t threadId, uint32_t processor) {
  Record(ThreadRequest::Kind::IdealProcessor, threadId, processor, std::string(), false);
  return processor;
}

std::string ShortThreadName(std::string_view name) {
  if (name.size() <= kNameBytes) return std::string(name);
  // "LoadWorkerThread12" has 18 bytes and 2 trailing digits, so its text part is cut to 13 bytes
  // and the number is put back: "LoadWorkerThr12". With 15 or more trailing digits only the last
  // 15 remain.
  size_t digits = 0;
  while (digits < name.size() && digits < kNameBytes && name[name.size() - 1 - digits] >= '0' &&
         name[name.size() - 1 - digits] <= '9')
    ++digits;
  const std::string_view number = name.substr(name.size() - digits);
  return CutAtCharacter(name.substr(0, name.size() - digits), kNameBytes - digits) + std::string(number);
}

bool SetThreadNameOf(uint32_t threadId, std::string_view name) {
  const std::string shortName = ShortThreadName(name);
  char path[64];
  std::snprintf(path, sizeof path, "/proc/self/task/%u/comm", threadId);
  bool granted = false;
  if (FILE* file = std::fopen(path, "w")) {
    // The text is buffered, so the kernel's refusal may show only when fclose writes it out. The
    // file is closed first in the condition, so it is closed even after a failed fputs.
    granted = std::fputs(shortName.c_str(), file) >= 0;
    granted = std::fclose(file) == 0 && granted;
  }
  // The log keeps the full name, not the shortened one.
  Record(ThreadRequest::Kind::Name, threadId, 0, std::string(name), granted);
  return granted;
}

// The id is asked for on every renderer lock and tracked allocation: each
// thread keeps its own after the first call. A forked child's only thread
// has an id of its own, so the child forgets the parent's.
namespace {
thread_local uint32_t tlsThreadId = 0;

void ForgetThreadIdInChild() { tlsThreadId = 0; }
}  // namespace

uint32_t CurrentThreadId() {
  // The static registers the fork handler once for the process, on the first call from whichever
  // thread comes first.
  static const bool kForgetsOnFork = ::pthread_atfork(nullptr, nullptr, ForgetThreadIdInChild) == 0;
  (void)kForgetsOnFork;
  if (tlsThreadId == 0) tlsThreadId = static_cast<uint32_t>(::gettid());
  return tlsThreadId;
}

uint64_t ProcessAffinityMask() {
  cpu_set_t set;
  if (::sched_getaffinity(::getpid(), sizeof set, &set) != 0) return 0;
  return MaskOf(set);
}

std::vector<ThreadRequest> RecordedThreadRequests() {
  std::lock_guard<std::mutex> guard(Requests().lock);
  return Requests().requests;
}

void ClearThreadRequests() {
  std::lock_guard<std::mutex> guard(Requests().lock);
  Requests().requests.clear();
}

void SwitchToThread() { sched_yield(); }

}  // namespace win32
