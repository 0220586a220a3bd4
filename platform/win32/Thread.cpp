/*
 * Runs a procedure on a pthread, with one mutex and one condition variable guarding the shared
 * state. Create starts the OS thread and waits until Run has published its id. Run then waits for
 * a suspend count of 0 or for cancellation, calls the procedure without the lock and marks the
 * thread finished. Different waiters share the condition variable, so each one tests its own
 * predicate after a wake-up.
 */
#include "platform/win32/Thread.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/win32/DebugOutput.h"
#include "platform/win32/ThreadControl.h"

namespace win32 {

Thread::~Thread() {
  if (!m_created) return;
  {
    // Only a thread still held at its start reacts to the flag; one whose procedure has begun runs
    // to its end. The lock must be released before the join, because Run needs it to finish.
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
  // The new thread blocks on the mutex in Run until the wait below releases it, so it cannot read
  // these fields half set.
  m_procedure = std::move(procedure);
  m_suspendCount = suspended ? 1 : 0;
  m_created = stackSet && ::pthread_create(&m_handle, &attributes, &Thread::Entry, this) == 0;
  ::pthread_attr_destroy(&attributes);
  if (!m_created) {
    m_procedure = nullptr;
    return false;
  }
  // After a successful return the id is known even for a suspended thread, so priority and
  // affinity can be set before Resume.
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
  // When cancelled with a count above 0, the procedure is skipped and the exit code stays 0.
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
  // A thread created suspended and suspended once more has a count of 2: the first Resume returns
  // 2, the second returns 1 and lets Run go on, a third returns 0 and changes nothing.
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
  int nice = 0;
  // Held while the OS is asked: the thread cannot end and give up its id.
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!NiceOfPriority(priority, nice) || !IsAlive()) return false;
  if (::setpriority(PRIO_PROCESS, static_cast<id_t>(m_id), nice) != 0) return false;
  m_priority = priority;
  return true;
}

int Thread::Priority() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_priority;
}

uint64_t Thread::SetAffinityMask(uint64_t mask) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return IsAlive() ? SetThreadAffinityOf(m_id, mask) : 0;
}

bool Thread::SetName(std::string_view name) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return IsAlive() && ::pthread_setname_np(m_handle, ShortThreadName(name).c_str()) == 0;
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

uint32_t Thread::CurrentId() { return CurrentThreadId(); }

uint64_t Thread::ProcessAffinityMask() { return win32::ProcessAffinityMask(); }

}  // namespace win32
