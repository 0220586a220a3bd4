// Party packets: the party option and member records, a party of either
// server, an expedition in its server and client forms with its records,
// and the hard-core dungeon vote and data forms; each read from the same
// bytes and written back.
#include "fuzz/FuzzPacket.h"
#include "fuzz/FuzzTarget.h"
#include "rules/party/ExpeditionRecords.h"
#include "rules/party/QdExpedition.h"
#include "rules/party/QdHardCoreDungeon.h"
#include "rules/party/QdParty.h"
#include "rules/party/SPartyOption.h"
#include "rules/party/tagPartyMember.h"

namespace {

template <class Record>
void ReadAndWritePartyRecord(const uint8_t* data, size_t size) {
  Kt::Stream kPacket = fuzz::PacketOf(data, size);
  Record kRecord;
  kRecord.ReadFromPacket(kPacket);
  Kt::Stream kOut;
  kRecord.WriteToPacket(kOut);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadAndWritePartyRecord<SPartyOption>(data, size);
  ReadAndWritePartyRecord<SPartyLocation>(data, size);
  ReadAndWritePartyRecord<tagPartyMember>(data, size);
  ReadAndWritePartyRecord<QdGlobalParty>(data, size);
  ReadAndWritePartyRecord<QdLocalParty>(data, size);
  ReadAndWritePartyRecord<SExpeditionOption>(data, size);
  ReadAndWritePartyRecord<tagExpeditionMember>(data, size);
  ReadAndWritePartyRecord<SExpeditionSummary>(data, size);
  ReadAndWritePartyRecord<QdGlobalExpedition>(data, size);
  ReadAndWritePartyRecord<QdLocalExpedition>(data, size);

  Kt::Stream kClientPacket = fuzz::PacketOf(data, size);
  QdGlobalExpedition kExpedition;
  kExpedition.ReadFromPacket_Client(kClientPacket);
  Kt::Stream kClientOut;
  kExpedition.WriteToPacket_Client(kClientOut);

  Kt::Stream kVotePacket = fuzz::PacketOf(data, size);
  QdPartyContents_HardCoreDungeon kDungeon;
  kDungeon.ReadVoteFromPacket(kVotePacket);
  Kt::Stream kVoteOut;
  kDungeon.WriteVoteToPacket(kVoteOut);
  Kt::Stream kDataPacket = fuzz::PacketOf(data, size);
  kDungeon.ReadDataFromPacket(kDataPacket);
  Kt::Stream kDataOut;
  kDungeon.WriteDataToPacket(kDataOut);
  return 0;
}
