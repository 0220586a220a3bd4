#pragma once
// An engine thread around a procedure (not owned). Threads are created
// suspended and started by their owner. A running thread cannot be
// suspended on this system: Suspend then fails.
#include <atomic>
#include <cstdint>

#include "engine/system/NiMemObject.h"
#include "platform/win32/Thread.h"

class NiThreadProcedure;

class NiThread : public NiMemObject {
 public:
  // Fixed underlying type: a caller's out-of-range number reaches the range check.
  enum Priority : int { IDLE, LOWEST, BELOW_NORMAL, NORMAL, ABOVE_NORMAL, HIGHEST, TIME_CRITICAL, NUM_PRIORITIES };
  enum Status { RUNNING, SUSPENDED, COMPLETE };

  struct Affinity {
    uint32_t m_uiIdealProcessor = 0xFFFFFFFF;  // not used here
    uint32_t m_uiProcessorMask = 0xFFFFFFFF;
  };

  // A stack size of 0xFFFFFFFF takes the default. Null when the procedure is
  // null or the system refuses the thread.
  static NiThread* Create(NiThreadProcedure* procedure, unsigned int stackSize = 0xFFFFFFFF);
  // Waits for a running procedure to end.
  virtual ~NiThread();
  NiThread(const NiThread&) = delete;
  NiThread& operator=(const NiThread&) = delete;

  // The suspend count before the call, or -1.
  int Resume();
  int Suspend();
  // True when already at that level; false for an unknown level or when the
  // system refuses (raising a priority may need privileges).
  bool SetPriority(Priority priority);
  Priority GetPriority() const { return m_ePriority; }
  // The mask is restricted to the process's processors.
  bool SetAffinity(const Affinity& affinity);
  const Affinity& GetAffinity() const { return m_kAffinity; }
  bool SetName(const char* name);
  const char* GetName() const { return m_pcName; }

  // False at once unless running; otherwise waits for the end.
  bool WaitForCompletion();
  Status GetStatus() const { return m_eStatus.load(); }
  // The procedure's result; 0xFFFFFFFF until it has ended.
  unsigned int GetReturnValue() const { return m_uiReturnValue.load(); }
  NiThreadProcedure* GetProcedure() const { return m_pkProcedure; }

 protected:
  NiThread(NiThreadProcedure* procedure, unsigned int stackSize);
  bool SystemCreate();
  // Waits for the OS thread and forgets the procedure; derived classes call
  // it before their own parts go away.
  void Stop();

 private:
  uint32_t Run();

  Affinity m_kAffinity;
  unsigned int m_uiStackSize;
  NiThreadProcedure* m_pkProcedure;
  Priority m_ePriority = NORMAL;
  std::atomic<Status> m_eStatus{SUSPENDED};
  std::atomic<unsigned int> m_uiReturnValue{0xFFFFFFFF};
  win32::Thread m_kThread;
  char* m_pcName = nullptr;
};
