#pragma once
// The local time by which log lines are stamped and log files named. Tests
// put a clock of their own in its place.
#include <ctime>

namespace Kt {

class LogClock {
 public:
  using Source = bool (*)(std::tm& now);

  // The local time now; false when it cannot be had.
  static bool Now(std::tm& now);
  // Replaces the system's clock; nullptr puts it back.
  static void SetSource(Source source);
};

}  // namespace Kt
