#pragma once
// What the file outputs share: when a new file is due, and its name.
#include <ctime>
#include <string>

namespace Kt {

class LogFile {
 public:
  // Reads the clock, makes the folder and its missing parents, and gives
  // "%s/%s_%02d%02d%02d_%02d%02d%02d.txt" (folder, log name, year modulo
  // 2000, month, day, hour, minute, second). False when the clock cannot be
  // read.
  static bool NextName(const std::wstring& folder, const std::wstring& logName, std::wstring& name, std::tm& openTime);

  // A file opened at openTime is due for a new one: the day of the month
  // has changed.
  static bool DayChanged(const std::tm& openTime);
};

}  // namespace Kt
