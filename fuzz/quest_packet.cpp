// Quest packets: a player's quests, play time, constellation progress,
// mission report and mission result, and the play-time definition, each
// read from the same bytes and written back.
#include "fuzz/FuzzPacket.h"
#include "fuzz/FuzzTarget.h"
#include "rules/quest/QdDefPlayerPlayTime.h"
#include "rules/quest/QdMission_ResultC.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdPlayerPlayTime.h"
#include "rules/quest/QdPlayer_MissionReport.h"
#include "rules/quest/tagConstellationProgress.h"

namespace {

// Reads a record from a fresh packet of the bytes and writes it back.
template <class Record, class Read>
void ReadAndWriteQuestRecord(const uint8_t* data, size_t size, Read read) {
  Kt::Stream kPacket = fuzz::PacketOf(data, size);
  Record kRecord;
  read(kRecord, kPacket);
  Kt::Stream kOut;
  kRecord.WriteToPacket(kOut);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadAndWriteQuestRecord<QdMyQuest>(data, size, [](QdMyQuest& r, Kt::Stream& s) { r.ReadFromPacket(s); });
  ReadAndWriteQuestRecord<QdPlayerPlayTime>(data, size,
                                            [](QdPlayerPlayTime& r, Kt::Stream& s) { r.ReadFromPacket(s); });
  ReadAndWriteQuestRecord<QdDefPlayerPlayTime>(data, size,
                                               [](QdDefPlayerPlayTime& r, Kt::Stream& s) { r.ReadFromPacket(s); });
  ReadAndWriteQuestRecord<tagConstellationProgress>(
      data, size, [](tagConstellationProgress& r, Kt::Stream& s) { r.ReadFromPacket(s); });
  ReadAndWriteQuestRecord<QdPlayer_MissionReport>(
      data, size, [](QdPlayer_MissionReport& r, Kt::Stream& s) { r.ReadFromPacket_MissionReport(s); });
  ReadAndWriteQuestRecord<QdMission_ResultC>(data, size,
                                             [](QdMission_ResultC& r, Kt::Stream& s) { r.ReadFromPacket(s); });
  return 0;
}
