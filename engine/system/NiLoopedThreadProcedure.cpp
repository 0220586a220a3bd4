/*
 * The worker's half of the hand-over: wait for a start, check for a stop, run one cycle, signal
 * completion.
 */
#include "engine/system/NiLoopedThreadProcedure.h"

#include "engine/system/NiLoopThread.h"

unsigned int NiLoopedThreadProcedure::ThreadProcedure(NiThread* thread) {
  NiLoopThread* loop = dynamic_cast<NiLoopThread*>(thread);
  if (loop == nullptr) return 0;
  loop->WaitForStart();
  while (!loop->IsStopRequested()) {
    if (!LoopedProcedure(thread)) {
      // Signalled on this exit too, so an owner waiting for the cycle is released.
      loop->SignalDone();
      return 1;
    }
    loop->SignalDone();
    loop->WaitForStart();
  }
  loop->SignalDone();
  return 0;
}
