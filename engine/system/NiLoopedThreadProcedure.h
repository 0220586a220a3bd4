#pragma once
// A procedure that runs one loop body per cycle that the owner of its loop
// thread starts, until the loop body returns false or the thread is stopped.
#include "engine/system/NiThreadProcedure.h"

class NiLoopedThreadProcedure : public NiThreadProcedure {
 public:
  // 1 when the loop body ended the thread, 0 when it was stopped; 0 at once
  // on a thread that is not a loop thread.
  unsigned int ThreadProcedure(NiThread* thread) override;
  // One cycle's work; false ends the thread.
  virtual bool LoopedProcedure(NiThread*) { return false; }
};
