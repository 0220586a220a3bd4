/*
 * Reads the mission record in wire order, where the && stops at the first field that fails.
 */
#include "client/features/mission/SMissionEntryInfo.h"

#include "base/text/Stream.h"

bool ReadMissionEntryInfo(Kt::Stream& kPacket, SMissionEntryInfo& kOut) {
  return kPacket.Pop(kOut.iMissionNo) && kPacket.Pop(kOut.iEntryKey) &&
         kPacket.Pop(kOut.abyLevelState.data(), kOut.abyLevelState.size()) && kPacket.Pop(kOut.byProgress);
}
