#pragma once
// A thread that runs its looped procedure one cycle at a time: the owner
// starts a cycle and waits for it to finish. Deleting it stops the loop.
#include <atomic>

#include "engine/system/NiCountedSemaphore.h"
#include "engine/system/NiThread.h"

class NiLoopedThreadProcedure;

class NiLoopThread : public NiThread {
 public:
  // Null when the procedure is null or the system refuses the thread.
  static NiLoopThread* Create(NiLoopedThreadProcedure* procedure, unsigned int stackSize = 0xFFFFFFFF);
  ~NiLoopThread() override;

  // Waits until the previous cycle is done, then starts the next.
  void DoLoop();
  // Waits until the current cycle is done.
  bool WaitForLoopCompletion();

  // The worker's side of the hand-over.
  void WaitForStart() { m_kStart.Wait(); }
  void SignalDone() { m_kDone.Signal(); }
  bool IsStopRequested() const { return m_bStop.load(); }

 private:
  NiLoopThread(NiLoopedThreadProcedure* procedure, unsigned int stackSize);

  std::atomic<bool> m_bStop{false};
  NiCountedSemaphore m_kDone;
  NiCountedSemaphore m_kStart;
};
