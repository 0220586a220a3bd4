// What an NPC reaches through the program: its text dialog, by number, for
// the NPC as the speaker; the player's option to see every quest mark; the
// help balloons over quest NPCs; its say sounds, through the effect sound;
// a quest's type from the quest table. The quest layer's hooks (quest lists
// and counts, marks and windows, talk and warning windows) have no program
// side yet and stay empty, and so
// does the question whether a say sound still plays: the sound manager
// keeps no playing sources.
#include "client/actor/NpcServices.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdOption.h"
#include "client/world/effects/QdEffectSound.h"
#include "client/script/lwGUID.h"
#include "client/ui/QdQuestMarkMng.h"
#include "client/ui/QdTextDialogMng.h"
#include "rules/quest/QuestTable.h"

void InstallNpcServices() {
  NpcServices& kServices = NpcServices::Get();
  kServices.openTextDialog = [](QdActor* pkNpc, int32_t iDialogNo) {
    if (pkNpc != nullptr) CallTextDialog(iDialogNo, lwGUID(pkNpc->GetGuid()));
  };
  kServices.createQuestHelp = []() -> IQuestMarkHelp* { return QdQuestMarkMng::Instance().CreateNode(); };
  kServices.destroyQuestHelp = [](IQuestMarkHelp*& pkNode) {
    // The manager's clear at shut-down may have freed the node already: it
    // is matched against the live nodes, never read.
    QdQuestMarkMng& kManager = QdQuestMarkMng::Instance();
    QdQuestMarkHelp* pkHelp = nullptr;
    for (QdQuestMarkHelp* pkLive : kManager.Nodes()) {
      if (static_cast<IQuestMarkHelp*>(pkLive) == pkNode) pkHelp = pkLive;
    }
    if (pkHelp != nullptr) kManager.DestroyNode(pkHelp);
    pkNode = nullptr;
  };
  kServices.playSound = [](QdActor* pkNpc, const std::string& kSoundID) {
    if (QdEffectSound* pkSound = QdEffectSound::GetCurrent()) {
      pkSound->PlayAudioSourceByID(0, kSoundID, 0.0f, 0.0f, 0.0f, pkNpc, nullptr, true);
    }
    return 0;  // no source to ask about later: the next line starts its own
  };
  kServices.showAllQuests = [] { return QdOption::Instance().GetValue("ETC", "SHOW_ALL_QUEST") != 0; };
  kServices.questType = [](int32_t iQuestNo) {
    int32_t iType = 0;
    return questtable::FindQuestType(&questtable::QuestRewardTable(), iQuestNo, iType) ? iType : 0;
  };
}
