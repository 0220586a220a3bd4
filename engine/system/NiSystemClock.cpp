#include "engine/system/NiSystemClock.h"

#include "base/util/ClockService.h"
#include "platform/win32/Clock.h"

float NiSystemClock::Seconds(uint32_t milliseconds, uint32_t uiCounter) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (!m_started || uiCounter != m_uiCounter) {
    m_started = true;
    m_uiCounter = uiCounter;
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
  // Counted by installation, not by address: a test's clock may lie where
  // the last test's did, at another time altogether.
  return clock.Seconds(service.Tick(), Kt::ClockService::Installs());
}

uint32_t NiGetPerformanceCounter() { return static_cast<uint32_t>(win32::QueryPerformanceCounter()); }
