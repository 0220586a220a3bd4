#include "base/log/LogFile.h"

#include "base/files/PathUtil.h"
#include "base/log/LogClock.h"
#include "platform/crt/Format.h"

namespace Kt {

bool LogFile::NextName(const std::wstring& folder, const std::wstring& logName, std::wstring& name,
                       std::tm& openTime) {
  std::tm now{};
  if (!LogClock::Now(now)) return false;
  std::wstring folders = folder;
  AddTrailingBackslash(folders);
  MakeFolders(folders);
  name = crt::Format(L"%s/%s_%02d%02d%02d_%02d%02d%02d.txt", folder, logName, (now.tm_year + 1900) % 2000,
                     now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
  openTime = now;
  return true;
}

bool LogFile::DayChanged(const std::tm& openTime) {
  std::tm now{};
  return LogClock::Now(now) && now.tm_mday != openTime.tm_mday;
}

}  // namespace Kt
