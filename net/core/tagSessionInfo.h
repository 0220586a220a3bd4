#pragma once
// Statistics of one session, as CCoreCenter::GetSessionInfo hands them out.
#include <cstdint>

namespace Tesk {

struct tagSessionInfo {
  uint64_t ui64SendCount = 0;          // frames queued
  uint64_t ui64TotalBytes = 0;         // bytes received plus bytes of every completed write
  uint64_t ui64LastWriteBytes = 0;     // size of the last completed write
  uint64_t ui64PendingWriteBytes = 0;  // unsent bytes of the frame being written
  uint64_t ui64Reserved1 = 0;
  uint64_t ui64Reserved2 = 0;
  uint32_t uiQueueBytes = 0;  // send queue after the last write completion
  uint32_t uiQueueLength = 0;
  uint32_t uiQueueCount = 0;
};

}  // namespace Tesk
