/*
 * Reads the plain fields through Walk, then the counted side jobs, into a local that replaces the
 * target only on success.
 */
#include "client/features/housing/SHouseInfo.h"

#include "base/text/Stream.h"

bool SHouseInfo::ReadFrom(Kt::Stream& stream) {
  SHouseInfo read;
  if (!Walk(read, [&stream](auto& value) { return stream.Pop(value); })) return false;
  uint32_t count = 0;
  if (!stream.PopCount(count, sizeof(uint32_t) + sizeof(SHomeSideJob))) return false;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t type = 0;
    SHomeSideJob job;
    if (!stream.Pop(type) || !stream.Pop(job)) return false;
    // A repeated type keeps its first job.
    read.sideJobs.emplace(type, job);
  }
  *this = std::move(read);
  return true;
}
