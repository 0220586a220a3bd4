#pragma once
// A thread with a Win32 thread's controls (CreateThread, ResumeThread,
// SetThreadPriority, SetThreadAffinityMask, a wait on its handle). Priority,
// affinity and name are best effort: each maps to what Linux offers and
// reports a refusal by its result.
#include <pthread.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>

#include "platform/win32/Wait.h"

namespace win32 {

class Thread {
 public:
  using Procedure = std::function<uint32_t()>;

  // The Windows thread priorities, the only values SetPriority takes.
  static constexpr int PriorityIdle = -15;
  static constexpr int PriorityLowest = -2;
  static constexpr int PriorityBelowNormal = -1;
  static constexpr int PriorityNormal = 0;
  static constexpr int PriorityAboveNormal = 1;
  static constexpr int PriorityHighest = 2;
  static constexpr int PriorityTimeCritical = 15;

  Thread() = default;
  // Waits for a running procedure to end; a thread never resumed ends
  // without running it.
  ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // Starts an OS thread that runs the procedure at once or, when suspended,
  // after Resume. A stack size of 0 takes the default. False when the thread
  // was created before, the procedure is empty or the OS refuses.
  bool Create(Procedure procedure, uint32_t stackSize, bool suspended);
  // Returns the suspend count before the call, or -1 when not created.
  int Resume();
  // Only a thread that has not started can be suspended (its count goes up);
  // a running thread cannot be stopped here: -1, reported on the debugger
  // channel.
  int Suspend();

  // Maps the priority onto the thread's nice value (idle 19 ... time
  // critical -20). False, priority unchanged, for any other value, a thread
  // that has ended, or when the OS refuses (raising needs privileges).
  bool SetPriority(int priority);
  int Priority() const;
  // Restricts the thread to the processors of the mask (bit n: processor n,
  // the first 64 only). Returns the previous mask, or 0 on failure: an empty
  // mask, processors outside the process's mask, or a refusal.
  uint64_t SetAffinityMask(uint64_t mask);
  // Names the thread for debuggers and tools; Linux keeps 15 bytes of it.
  bool SetName(std::string_view name);

  // Waits for the procedure to end; Failed when the thread was not created.
  WaitResult Wait(uint32_t timeoutMs);
  bool IsFinished() const;
  // The procedure's result; 0 until it has ended.
  uint32_t ExitCode() const;
  // The OS thread id; 0 when not created.
  uint32_t Id() const;

  static uint32_t CurrentId();
  // The processors the process may run on (first 64), as a mask.
  static uint64_t ProcessAffinityMask();

 private:
  static void* Entry(void* self);
  void Run();
  bool IsAlive() const { return m_created && !m_finished; }

  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  Procedure m_procedure;
  pthread_t m_handle{};
  bool m_created = false;
  uint32_t m_id = 0;
  int m_suspendCount = 0;
  bool m_cancelled = false;
  bool m_finished = false;
  uint32_t m_exitCode = 0;
  int m_priority = PriorityNormal;
};

}  // namespace win32
