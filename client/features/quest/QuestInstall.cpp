#include "client/features/quest/QuestInstall.h"

#include <tinyxml.h>

#include <list>

#include "client/actor/NpcServices.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdXmlLoader.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/features/quest/QdEventScriptSystem.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QdQuestPort.h"
#include "client/features/quest/QuestListGlobals.h"
#include "client/features/quest/QuestManGlobals.h"
#include "client/features/quest/QuestPackets.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptRegistrations.h"
#include "base/text/TextConvert.h"

namespace {

bool ReadQuestDocument(const TiXmlElement* pkElement) {
  return QdQuestMan::Instance().ParseXml(pkElement);
}

std::vector<NpcServices::SQuestEntry> NpcQuestEntries(const Kt::GUID& kNpc) {
  std::list<tagNPCQuestInfo> kRecords;
  QdQuestMan::Instance().GetNpcQuestInfo(kNpc, kRecords);
  std::vector<NpcServices::SQuestEntry> kEntries;
  for (const tagNPCQuestInfo& kRecord : kRecords)
    kEntries.push_back({kRecord.iQuestNo, kRecord.byState, static_cast<int32_t>(kRecord.uiValue)});
  return kEntries;
}

NpcServices::SQuestMarkChoice ChooseNpcQuestMark(const std::vector<NpcServices::SQuestEntry>& kEntries) {
  std::list<tagNPCQuestInfo> kRecords;
  for (const NpcServices::SQuestEntry& kEntry : kEntries) {
    tagNPCQuestInfo kRecord;
    kRecord.iQuestNo = kEntry.iQuestNo;
    kRecord.byState = kEntry.byState;
    kRecords.push_back(kRecord);
  }
  const auto [iMark, iQuestNo] = QdQuestManUtil::QuestOrderByState(kRecords);
  return {iMark, iQuestNo};
}

// An NPC's warning line as the warning window shows it: its text, the
// NPC's name, its face as the speaker's actor and where the camera looks.
tagQuestFullDialogInfo WarningRecord(const tagSayItem& kItem, const std::wstring& kName) {
  tagQuestFullDialogInfo kRecord;
  kRecord.kName = kName;
  kRecord.kText = TTW(kItem.iTextNo);
  kRecord.kFaceID = UNI(kItem.kFace);
  kRecord.iFaceAni = kItem.iFaceAni;
  kRecord.kCamPos = POINT3(kItem.kCamPos.x, kItem.kCamPos.y, kItem.kCamPos.z);
  return kRecord;
}

void InstallQuestManager() {
  QdXmlLoader::SetQuestReader(&ReadQuestDocument);
  for (const char* pcDocument : {"CUSTOM_QUEST_MARKER", "IMPORTANCE_QUEST"}) {
    QdXmlObjectFactory::Instance().Register(
        pcDocument, [] { return static_cast<QdIXmlObject*>(&QdQuestMan::Instance()); }, true);
  }
  static QdQuestPort s_kPort;
  Ports().quest = &s_kPort;
  Ports().Install(EPacketReceiver::QuestUpdate, [](uint16_t, Kt::Stream& kPacket) { OnNpcQuestInfo(kPacket); });
  Ports().Install(EPacketReceiver::QuestState, [](uint16_t, Kt::Stream& kPacket) { OnQuestDialog(kPacket); });
  NpcServices& kNpcs = NpcServices::Get();
  kNpcs.npcQuests = &NpcQuestEntries;
  kNpcs.chooseQuestMark = &ChooseNpcQuestMark;
  kNpcs.offeredQuestCount = [](const Kt::GUID& kNpc) { return QdQuestMan::Instance().CountNpcQuests(kNpc); };
  kNpcs.openWarning = [](QdActor*, const tagSayItem& kItem, const std::wstring& kName) {
    QdQuestMan::Instance().CallWarning(WarningRecord(kItem, kName));
  };
}

// Once per program, however often the quest features are installed.
void RegisterQuestScripts() {
  static bool s_bRegistered = false;
  if (s_bRegistered) return;
  s_bRegistered = true;
  AddScriptRegistration(&QuestListGlobals::Register);
  AddScriptRegistration(&QuestManGlobals::Register);
}

}  // namespace

void InstallQuest() {
  QdIEventScriptSystem::Set(&QdEventScriptSystem::Instance());
  QdClientWorldServices::InstallFrameStep(QdWorldServices::EFrameStep::EventScripts, [](float fTime, float fFrameTime) {
    QdEventScriptSystem::Instance().Update(fTime, fFrameTime);
  });
  InstallQuestManager();
  RegisterQuestScripts();
}
