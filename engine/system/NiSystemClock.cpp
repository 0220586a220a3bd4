#include "engine/system/NiSystemClock.h"

#include "base/util/ClockService.h"
#include "platform/win32/Clock.h"

float NiSystemClock::Seconds(uint32_t milliseconds, const void* counter) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (!m_started || counter != m_counter) {
    m_started = true;
    m_counter = counter;
    m_base = milliseconds;
    m_accumulated = m_last;
  }
  if (milliseconds >= m_base) {
    m_last = static_cast<float>(milliseconds - m_base) / 1000.0f + m_accumulated;
    return m_last;
  }
  m_accumulated += static_cast<float>(UINT32_MAX - m_base + milliseconds) / 1000.0f;
  m_base = milliseconds;
  m_last = m_accumulated;
  return m_last;
}

float NiSystemSeconds() {
  static NiSystemClock clock;
  const Kt::ClockService& service = Kt::ClockService::Current();
  return clock.Seconds(service.Tick(), &service);
}

uint32_t NiGetPerformanceCounter() { return static_cast<uint32_t>(win32::QueryPerformanceCounter()); }
