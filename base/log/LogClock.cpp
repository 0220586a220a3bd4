#include "base/log/LogClock.h"

#include <atomic>

namespace Kt {
namespace {

bool SystemLocalTime(std::tm& now) {
  const std::time_t seconds = std::time(nullptr);
  return seconds != static_cast<std::time_t>(-1) && localtime_r(&seconds, &now) != nullptr;
}

std::atomic<LogClock::Source> g_clockSource{&SystemLocalTime};

}  // namespace

bool LogClock::Now(std::tm& now) { return g_clockSource.load()(now); }

void LogClock::SetSource(Source source) { g_clockSource = source != nullptr ? source : &SystemLocalTime; }

}  // namespace Kt
