/*
 * Copies the counters one atomic load at a time, so fields updated meanwhile may stem from
 * slightly different moments.
 */
#include "net/core/CSessionCounters.h"

namespace Tesk {

tagSessionInfo CSessionCounters::Snapshot() const {
  tagSessionInfo info;
  info.ui64SendCount = SendCount;
  info.ui64TotalBytes = TotalBytes;
  info.ui64LastWriteBytes = LastWriteBytes;
  info.ui64PendingWriteBytes = PendingWriteBytes;
  info.uiQueueBytes = QueueBytes;
  info.uiQueueLength = QueueLength;
  info.uiQueueCount = QueueCount;
  return info;
}

}  // namespace Tesk
