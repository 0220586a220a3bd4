#pragma once
// A handler's session statistics. VSend, the read completion and the write
// completion update them on different threads, so each field is atomic;
// GetSessionInfo copies them into a tagSessionInfo.
#include <atomic>
#include <cstdint>

#include "net/core/tagSessionInfo.h"

namespace Tesk {

class CSessionCounters {
 public:
  tagSessionInfo Snapshot() const;

  std::atomic<uint64_t> SendCount{0};
  std::atomic<uint64_t> TotalBytes{0};
  std::atomic<uint64_t> LastWriteBytes{0};
  std::atomic<uint64_t> PendingWriteBytes{0};
  std::atomic<uint32_t> QueueBytes{0};
  std::atomic<uint32_t> QueueLength{0};
  std::atomic<uint32_t> QueueCount{0};
};

}  // namespace Tesk
