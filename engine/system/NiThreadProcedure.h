#pragma once
// The body that an engine thread runs.
class NiThread;

class NiThreadProcedure {
 public:
  virtual ~NiThreadProcedure() = default;
  // The thread's return value.
  virtual unsigned int ThreadProcedure(NiThread*) { return 0; }
};
