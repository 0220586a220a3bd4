#include "engine/system/NiSystemClock.h"

#include "platform/win32/Clock.h"

float NiSystemClock::Seconds(uint32_t milliseconds) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (!m_started) {
    m_started = true;
    m_base = milliseconds;
  }
  if (milliseconds >= m_base) return static_cast<float>(milliseconds - m_base) / 1000.0f + m_accumulated;
  m_accumulated += static_cast<float>(UINT32_MAX - m_base + milliseconds) / 1000.0f;
  m_base = milliseconds;
  return m_accumulated;
}

float NiSystemSeconds() {
  static NiSystemClock clock;
  return clock.Seconds(win32::timeGetTime());
}

uint32_t NiGetPerformanceCounter() { return static_cast<uint32_t>(win32::QueryPerformanceCounter()); }
