#include "platform/win32/Thread.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/win32/DebugOutput.h"

namespace win32 {
namespace {

struct PriorityLevel {
  int priority;
  int nice;
};

constexpr PriorityLevel kLevels[] = {
    {Thread::PriorityIdle, 19},      {Thread::PriorityLowest, 10},  {Thread::PriorityBelowNormal, 5},
    {Thread::PriorityNormal, 0},     {Thread::PriorityAboveNormal, -5}, {Thread::PriorityHighest, -10},
    {Thread::PriorityTimeCritical, -20},
};

constexpr int kMaskBits = 64;

uint64_t ToMask(const cpu_set_t& set) {
  uint64_t mask = 0;
  for (int cpu = 0; cpu < kMaskBits && cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &set)) mask |= uint64_t{1} << cpu;
  }
  return mask;
}

cpu_set_t ToSet(uint64_t mask) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int cpu = 0; cpu < kMaskBits && cpu < CPU_SETSIZE; ++cpu) {
    if (mask & (uint64_t{1} << cpu)) CPU_SET(cpu, &set);
  }
  return set;
}

// Cuts a UTF-8 name to the 15 bytes Linux keeps, at a character boundary.
std::string ShortName(std::string_view name) {
  constexpr size_t kLimit = 15;
  size_t cut = std::min(name.size(), kLimit);
  while (cut < name.size() && cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return std::string(name.substr(0, cut));
}

}  // namespace

Thread::~Thread() {
  if (!m_created) return;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cancelled = true;
    m_changed.notify_all();
  }
  ::pthread_join(m_handle, nullptr);
}

bool Thread::Create(Procedure procedure, uint32_t stackSize, bool suspended) {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (m_created || !procedure) return false;
  pthread_attr_t attributes;
  if (::pthread_attr_init(&attributes) != 0) return false;
  bool stackSet = true;
  if (stackSize != 0) {
    stackSet = ::pthread_attr_setstacksize(&attributes, std::max<size_t>(stackSize, PTHREAD_STACK_MIN)) == 0;
  }
  m_procedure = std::move(procedure);
  m_suspendCount = suspended ? 1 : 0;
  m_created = stackSet && ::pthread_create(&m_handle, &attributes, &Thread::Entry, this) == 0;
  ::pthread_attr_destroy(&attributes);
  if (!m_created) {
    m_procedure = nullptr;
    return false;
  }
  m_changed.wait(lock, [this] { return m_id != 0; });
  return true;
}

void* Thread::Entry(void* self) {
  static_cast<Thread*>(self)->Run();
  return nullptr;
}

void Thread::Run() {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_id = CurrentId();
  m_changed.notify_all();
  m_changed.wait(lock, [this] { return m_suspendCount == 0 || m_cancelled; });
  if (m_suspendCount == 0) {
    lock.unlock();
    const uint32_t exitCode = m_procedure();
    lock.lock();
    m_exitCode = exitCode;
  }
  m_finished = true;
  m_changed.notify_all();
}

int Thread::Resume() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_created) return -1;
  const int previous = m_suspendCount;
  if (m_suspendCount > 0 && --m_suspendCount == 0) m_changed.notify_all();
  return previous;
}

int Thread::Suspend() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_created) return -1;
  if (m_suspendCount == 0) {
    DebugOutput::WriteNarrow("Thread::Suspend: a running thread cannot be suspended on this system\n");
    return -1;
  }
  return m_suspendCount++;
}

bool Thread::SetPriority(int priority) {
  const auto level = std::find_if(std::begin(kLevels), std::end(kLevels),
                                  [priority](const PriorityLevel& l) { return l.priority == priority; });
  // Held while the OS is asked: the thread cannot end and give up its id.
  std::lock_guard<std::mutex> lock(m_mutex);
  if (level == std::end(kLevels) || !IsAlive()) return false;
  if (::setpriority(PRIO_PROCESS, static_cast<id_t>(m_id), level->nice) != 0) return false;
  m_priority = priority;
  return true;
}

int Thread::Priority() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_priority;
}

uint64_t Thread::SetAffinityMask(uint64_t mask) {
  const uint64_t allowed = ProcessAffinityMask();
  std::lock_guard<std::mutex> lock(m_mutex);
  if (mask == 0 || (mask & ~allowed) != 0 || !IsAlive()) return 0;
  cpu_set_t previous;
  if (::pthread_getaffinity_np(m_handle, sizeof previous, &previous) != 0) return 0;
  const cpu_set_t wanted = ToSet(mask);
  if (::pthread_setaffinity_np(m_handle, sizeof wanted, &wanted) != 0) return 0;
  return ToMask(previous);
}

bool Thread::SetName(std::string_view name) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return IsAlive() && ::pthread_setname_np(m_handle, ShortName(name).c_str()) == 0;
}

WaitResult Thread::Wait(uint32_t timeoutMs) {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (!m_created) return WaitResult::Failed;
  return WaitFor(m_changed, lock, timeoutMs, [this] { return m_finished; });
}

bool Thread::IsFinished() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_finished;
}

uint32_t Thread::ExitCode() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_exitCode;
}

uint32_t Thread::Id() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_id;
}

uint32_t Thread::CurrentId() { return static_cast<uint32_t>(::gettid()); }

uint64_t Thread::ProcessAffinityMask() {
  cpu_set_t set;
  if (::sched_getaffinity(::getpid(), sizeof set, &set) != 0) return 0;
  return ToMask(set);
}

}  // namespace win32
