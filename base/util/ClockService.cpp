/*
 * Serves the tick and the local time from the machine until another clock is installed. Install
 * swaps one atomic pointer, which Current reads on each call, taking null to mean the machine's
 * clock.
 */
#include "base/util/ClockService.h"

#include <atomic>
#include <chrono>
#include <ctime>

#include "base/util/FileTime.h"
#include "platform/win32/Clock.h"

namespace Kt {
namespace {

const ClockService kMachineClock;
std::atomic<const ClockService*> g_current{nullptr};
std::atomic<uint32_t> g_installs{0};

}  // namespace

uint32_t ClockService::Tick() const { return win32::timeGetTime(); }

win32::SYSTEMTIME ClockService::LocalTime() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Taken from the same reading as the seconds, so the two cannot fall on different sides of a
  // second's turn.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  // std::tm counts years from 1900 and months from 0; the day of week starts at Sunday = 0 in both
  // structures.
  return {static_cast<uint16_t>(local.tm_year + 1900), static_cast<uint16_t>(local.tm_mon + 1),
          static_cast<uint16_t>(local.tm_wday),        static_cast<uint16_t>(local.tm_mday),
          static_cast<uint16_t>(local.tm_hour),        static_cast<uint16_t>(local.tm_min),
          static_cast<uint16_t>(local.tm_sec),         static_cast<uint16_t>(ms)};
}

const ClockService& ClockService::Current() {
  const ClockService* clock = g_current.load();
  return clock != nullptr ? *clock : kMachineClock;
}

// Nested ManualClocks must end in reverse order, because each one puts back the clock it found.
const ClockService* ClockService::Install(const ClockService* clock) {
  g_installs.fetch_add(1);
  return g_current.exchange(clock);
}

uint32_t ClockService::Installs() { return g_installs.load(); }

void ManualClock::SetLocalTime(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t minute,
                               uint16_t second, uint16_t ms) {
  local_ = {year, month, 0, day, hour, minute, second, ms};
  uint64_t ticks = 0;
  // The round trip through ticks computes the day of week. A date the conversion refuses, such as
  // 30 February, stays as given with day of week 0.
  if (SystemTimeToFileTime(local_, ticks)) FileTimeToSystemTime(ticks, local_);
}

}  // namespace Kt
