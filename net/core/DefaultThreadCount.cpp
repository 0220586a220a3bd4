/*
 * Derives a default thread count from the machine; 4 processors give 9.
 */
#include "net/core/DefaultThreadCount.h"

#include "platform/win32/SystemInfo.h"

namespace Tesk {

uint32_t DefaultThreadCount() { return 2 * win32::GetSystemInfo().processorCount + 1; }

}  // namespace Tesk
