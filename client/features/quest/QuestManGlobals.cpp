#include "client/features/quest/QuestManGlobals.h"

#include "client/features/quest/QdQuestMan.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/tagQuestDialog.h"

namespace {

constexpr int32_t kFirstHeldAnswer = 10000;
constexpr int32_t kLastHeldAnswer = 39999;

bool IsQuestTalk(int32_t iKind) {
  return iKind == 1 || iKind == 2 || iKind == tagQuestFullDialogInfo::kComplete ||
         iKind == tagQuestFullDialogInfo::kMovie;
}

// A quest dialog's click: the next page, else the first answer, which the
// server hears unless its number is one the talk menu sends.
void AnswerQuestDialog(QdQuestMan& kQuestMan) {
  const int32_t iQuestNo = kQuestMan.GetDialogQuestNo();
  const int32_t iDialogNo = kQuestMan.GetDialogNo();
  const QdQuestInfo* pkQuest = nullptr;
  const tagQuestDialog* pkDialog = nullptr;
  if (!kQuestMan.GetLastDialog(pkQuest, pkDialog)) {
    kQuestMan.SendCloseDialog(iQuestNo, iDialogNo);
  } else if (!kQuestMan.IsLastPage()) {
    kQuestMan.CallQuestDialog(kQuestMan.GetContent().kGuid, iQuestNo, iDialogNo);
  } else if (pkDialog->kSelectList.empty()) {
    kQuestMan.SendCloseDialog(iQuestNo, iDialogNo);
  } else {
    const int32_t iNextDialog = pkDialog->kSelectList.front().iSelectID;
    const bool bHeld = iNextDialog >= kFirstHeldAnswer && iNextDialog <= kLastHeldAnswer;
    kQuestMan.AnswerDialog(*pkQuest, *pkDialog, iNextDialog, !bHeld);
  }
}

}  // namespace

namespace QuestManGlobals {

void Register(lua_State* L) {
  lua_tinker::def(L, "NextQuestDialog", &NextQuestDialog);
  lua_tinker::def(L, "SendReqCloseDialog", &SendReqCloseDialog);
  lua_tinker::def(L, "ClearRecentQuestInfo", &ClearRecentQuestInfo);
  lua_tinker::def(L, "ReloadQuestXML", &ReloadQuestXML);
  lua_tinker::def(L, "UpdateQuestOut", &UpdateQuestOut);
}

bool NextQuestDialog(lwUIWnd) {
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  const int32_t iKind = kQuestMan.GetContent().iKind;
  if (iKind == tagQuestFullDialogInfo::kWanted || iKind == tagQuestFullDialogInfo::kBoard) return true;
  if (IsQuestTalk(iKind)) {
    // The answer, or the page it turns, is the server's to show: the window stays.
    AnswerQuestDialog(kQuestMan);
    return false;
  }
  if (!kQuestMan.IsLastPage()) {
    kQuestMan.QdQuestFullScreenDialog::NextPage();
    return false;
  }
  if (iKind == tagQuestFullDialogInfo::kScriptTalk) return false;
  if (iKind != tagQuestFullDialogInfo::kMenu) return true;
  const tagQuestDialog* pkDialog = kQuestMan.ShownDialog();
  return pkDialog != nullptr && pkDialog->kSelectList.empty();
}

void ClearRecentQuestInfo() { QdQuestMan::Instance().ClearRecentQuestInfo(); }
bool ReloadQuestXML(int32_t iQuestNo) { return QdQuestMan::Instance().RemoveQuest(iQuestNo); }

int32_t UpdateQuestOut(lwUIWnd kWnd) { return QdQuestMan::Instance().DrawQuestOut(kWnd.GetWnd()); }

void SendReqCloseDialog() {
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  const int32_t iKind = kQuestMan.GetContent().iKind;
  if ((iKind >= 1 && iKind <= tagQuestFullDialogInfo::kWantedComplete) || iKind == tagQuestFullDialogInfo::kBoard) {
    const QdQuestInfo* pkQuest = kQuestMan.ShownQuest();
    const tagQuestDialog* pkDialog = kQuestMan.ShownDialog();
    kQuestMan.SendCloseDialog(pkQuest != nullptr ? pkQuest->GetQuestID() : 0,
                              pkDialog != nullptr ? pkDialog->iDialogID : 0);
    return;
  }
  kQuestMan.CloseQuestWindows();
}

}  // namespace QuestManGlobals
