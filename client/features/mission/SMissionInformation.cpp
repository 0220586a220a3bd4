/*
 * Reads the gate's answer into a fresh record and assigns it only when the last field is in, so a
 * failed read keeps the previous answer whole.
 */
#include "client/features/mission/SMissionInformation.h"

#include "base/text/Stream.h"

bool SMissionInformation::ReadFromPacket(Kt::Stream& kPacket) {
  SMissionInformation kRead;
  // The && chain fixes the wire order; a new field must be added at its place in the packet.
  const bool bRead = kPacket.Pop(kRead.kPlayerRecord.data(), kRead.kPlayerRecord.size()) &&
                     ReadMissionEntryInfo(kPacket, kRead.kEntry) && kPacket.Pop(kRead.iKind) &&
                     kPacket.Pop(kRead.kLevel7Quests) && kPacket.Pop(kRead.kLevel6Quests) &&
                     kPacket.Pop(kRead.kLevel5QuestList) && kPacket.Pop(kRead.kLevel6QuestList) &&
                     kPacket.Pop(kRead.iDefence7MinLevel) && kPacket.Pop(kRead.iDefence7MaxLevel) &&
                     kPacket.Pop(kRead.kLevel6NeedItemList) && kPacket.Pop(kRead.iEventMission) &&
                     kPacket.Pop(kRead.kScenarioEnterList) && kPacket.Pop(kRead.kRequiredItems);
  if (bRead) *this = kRead;
  return bRead;
}
