/*
 * Asks sysconf for the page size and the online processor count, raising each to at least 1
 * because sysconf returns -1 on failure.
 */
#include "platform/win32/SystemInfo.h"

#include <unistd.h>

#include <algorithm>

namespace win32 {

SystemInfo GetSystemInfo() {
  constexpr uint32_t kWindowsGranularity = 65536;
  SystemInfo info;
  info.pageSize = static_cast<uint32_t>(std::max(::sysconf(_SC_PAGESIZE), 1L));
  info.allocationGranularity = std::max(kWindowsGranularity, info.pageSize);
  info.processorCount = static_cast<uint32_t>(std::max(::sysconf(_SC_NPROCESSORS_ONLN), 1L));
  return info;
}

}  // namespace win32
