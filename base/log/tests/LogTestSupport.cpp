/*
 * Gives the logs a settable time in place of the real one, by installing a source function that
 * copies one shared global.
 */
#include "base/log/tests/LogTestSupport.h"

#include "base/log/LogClock.h"

namespace logtest {
namespace {

std::tm g_now{};

bool FixedNow(std::tm& now) {
  now = g_now;
  return true;
}

}  // namespace

FixedClock::FixedClock(int year, int month, int day, int hour, int minute, int second) {
  // The time is set before the source is installed, so no log reads the zeroed value.
  Set(year, month, day, hour, minute, second);
  Kt::LogClock::SetSource(&FixedNow);
}

FixedClock::~FixedClock() { Kt::LogClock::SetSource(nullptr); }

void FixedClock::Set(int year, int month, int day, int hour, int minute, int second) {
  g_now = std::tm{};
  // std::tm counts years from 1900 and months from 0: January 2023 is stored as 123 and 0.
  g_now.tm_year = year - 1900;
  g_now.tm_mon = month - 1;
  g_now.tm_mday = day;
  g_now.tm_hour = hour;
  g_now.tm_min = minute;
  g_now.tm_sec = second;
}

}  // namespace logtest
