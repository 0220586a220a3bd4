#pragma once
// What GetSystemInfo tells its callers about the machine.
#include <cstdint>

namespace win32 {

struct SystemInfo {
  uint32_t pageSize = 0;
  // Views of a file mapping start at multiples of this. Windows uses 65536;
  // so do we (raised to the page size on a system with larger pages), which
  // keeps view offsets and file growth the same as there.
  uint32_t allocationGranularity = 0;
  uint32_t processorCount = 0;
};

SystemInfo GetSystemInfo();

}  // namespace win32
