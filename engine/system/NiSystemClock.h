#pragma once
// Seconds from a wrapping 32-bit millisecond counter: the first reading is
// the base, and each wrap of the counter is folded into the seconds kept, so
// the result keeps increasing.
#include <cstdint>
#include <mutex>

class NiSystemClock {
 public:
  float Seconds(uint32_t milliseconds);

 private:
  std::mutex m_lock;
  bool m_started = false;
  uint32_t m_base = 0;
  float m_accumulated = 0.0f;
};

// Seconds since the first call, from the multimedia timer; any thread.
float NiSystemSeconds();

// The low 32 bits of the performance counter.
uint32_t NiGetPerformanceCounter();
