#pragma once
// Seconds from a wrapping 32-bit millisecond counter: the first reading is
// the base, and each wrap of the counter is folded into the seconds kept, so
// the result keeps increasing. A reading from another counter (a clock
// service installed or put back) goes on from the seconds reached.
#include <cstdint>
#include <mutex>

class NiSystemClock {
 public:
  // The counter names where the reading comes from; only its identity counts.
  float Seconds(uint32_t milliseconds, uint32_t uiCounter = 0);

 private:
  std::mutex m_lock;
  bool m_started = false;
  uint32_t m_uiCounter = 0;
  uint32_t m_base = 0;
  float m_accumulated = 0.0f;
  float m_last = 0.0f;
};

// Seconds since the first call, from the millisecond tick of the clock
// service in use (Kt::ClockService); any thread.
float NiSystemSeconds();

// The low 32 bits of the performance counter.
uint32_t NiGetPerformanceCounter();
