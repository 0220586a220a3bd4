#pragma once
// The program's server time in milliseconds as scripts see it: never the
// same value twice. The world update takes the frame's time once; the clock
// synchronisation (which may run on another thread) starts the sequence
// again from its time.
#include <cstdint>

class ServerTimeSequence {
 public:
  // The frame's (or the clock's) time when above the last one handed out
  // (an unsigned comparison, as the servers read it); else one more.
  static uint32_t Next(bool bFrameTime);
  static void SetFrameTime(uint32_t dwTime);
  static void SetLast(uint32_t dwTime);
};
