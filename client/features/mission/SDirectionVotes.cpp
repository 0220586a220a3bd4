/*
 * Reads the party's direction votes into a local copy that replaces the old votes only once the
 * whole body is in, then counts them per direction by walking the map.
 */
#include "client/features/mission/SDirectionVotes.h"

#include "base/text/Stream.h"

namespace {

// A member GUID and its direction byte.
constexpr uint64_t kVoteBytes = 17;

}  // namespace

bool SDirectionVotes::ReadFromPacket(Kt::Stream& kPacket) {
  SDirectionVotes kRead;
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, kVoteBytes)) return false;
  for (uint32_t i = 0; i < uiCount; ++i) {
    Kt::GUID kMember;
    uint8_t byDirection = 0;
    if (!kPacket.Pop(kMember) || !kPacket.Pop(byDirection)) return false;
    // A member listed twice keeps the last direction, so CountOf counts each member once.
    kRead.kVotes[kMember] = byDirection;
  }
  if (!kPacket.Pop(kRead.byItemUsed) || !kPacket.Pop(kRead.byMasterDecides)) return false;
  *this = kRead;
  return true;
}

int32_t SDirectionVotes::CountOf(uint8_t byDirection) const {
  int32_t iCount = 0;
  for (const auto& kVote : kVotes) iCount += kVote.second == byDirection ? 1 : 0;
  return iCount;
}
