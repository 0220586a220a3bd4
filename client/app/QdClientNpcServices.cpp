// What an NPC opens through the program: its text dialog, by number, for
// the NPC as the speaker; and the player's option to see every quest mark.
// The quest layer's hooks (quest lists and counts, marks and windows, the
// help text, talk and warning windows, say sounds) have no program side yet
// and stay empty.
#include "client/actor/NpcServices.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdOption.h"
#include "client/script/lwGUID.h"
#include "client/ui/QdTextDialogMng.h"

void InstallNpcServices() {
  NpcServices& kServices = NpcServices::Get();
  kServices.openTextDialog = [](QdActor* pkNpc, int32_t iDialogNo) {
    if (pkNpc != nullptr) CallTextDialog(iDialogNo, lwGUID(pkNpc->GetGuid()));
  };
  kServices.showAllQuests = [] { return QdOption::Instance().GetValue("ETC", "SHOW_ALL_QUEST") != 0; };
}
