// Emporia and content packets: an emporium and its function list, the
// emporia battle board, the event quest in each of its forms, the PvP
// ranking, job-skill gathering spots and the players gathering at them;
// each read from the same bytes and written back.
#include "fuzz/FuzzPacket.h"
#include "fuzz/FuzzTarget.h"
#include "rules/content/QdEventQuestInfo.h"
#include "rules/content/QdPvPRanking.h"
#include "rules/emporia/QdEmporia.h"
#include "rules/emporia/QdEmporiaBattleBoard.h"
#include "rules/world/QdJobSkillLocation.h"

namespace {

template <class Record>
void ReadAndWriteWorldRecord(const uint8_t* data, size_t size) {
  Kt::Stream kPacket = fuzz::PacketOf(data, size);
  Record kRecord;
  kRecord.ReadFromPacket(kPacket);
  Kt::Stream kOut;
  kRecord.WriteToPacket(kOut);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadAndWriteWorldRecord<QdEmporiaFunction>(data, size);
  ReadAndWriteWorldRecord<QdEmporiaBattleBoard>(data, size);
  ReadAndWriteWorldRecord<QdPvPRanking>(data, size);
  ReadAndWriteWorldRecord<QdJobSkillLocationItem>(data, size);
  ReadAndWriteWorldRecord<QdJobSkillGathering>(data, size);

  Kt::Stream kEmporiumPacket = fuzz::PacketOf(data, size);
  QdEmporia kEmporium;
  kEmporium.ReadFromPacket(kEmporiumPacket);
  Kt::Stream kEmporiumOut;
  kEmporium.WriteToPacket(kEmporiumOut, false);

  for (const QdEventQuestInfo::EForm eForm :
       {QdEventQuestInfo::FORM_CORE, QdEventQuestInfo::FORM_PERIOD, QdEventQuestInfo::FORM_FULL}) {
    Kt::Stream kPacket = fuzz::PacketOf(data, size);
    QdEventQuestInfo kEvent;
    kEvent.ReadFromPacket(kPacket, eForm);
    Kt::Stream kOut;
    kEvent.WriteToPacket(kOut, eForm);
  }
  return 0;
}
