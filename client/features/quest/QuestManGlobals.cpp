/*
 * Offers scripts the native side of NPC conversations and quest checks: turning and closing
 * dialogs, showing NPC function menus, sending triggers, locking input, and asking about quest
 * progress. The conversation state lives in QdQuestMan, and what a click or a close does depends
 * on the kind of its current content. Quest dialogs are answered through the server, while other
 * kinds are paged or closed locally. Progress questions are answered from the player's QdMyQuest
 * record, which may not exist yet. Two further functions reload quest files by number and write
 * out the items that quests depend on.
 */
#include "client/features/quest/QuestManGlobals.h"

#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilotMan.h"
#include "client/actor/TriggerPackets.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdError.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestStates.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/ui/Qd2DString.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "platform/win32/Paths.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/QuestTable.h"
#include "rules/quest/tagQuestDialog.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Both ends are included. The range also contains the refusal answers 20000 to 29999 of the list
// functions, so a dialog click on one of those is held back from the server too.
constexpr int32_t kFirstHeldAnswer = 10000;
constexpr int32_t kLastHeldAnswer = 39999;
constexpr uint16_t PT_C_M_REQ_NPC_TALK_MAP_MOVE = 17752;
// Kinds 1 and 9 are both valid. A new kind needs the upper bound raised, and an entry in
// IsFreeTrigger if it has to work without a quest.
constexpr int32_t kFirstTriggerKind = 1;
constexpr int32_t kLastTriggerKind = 9;
// The change-count item events, the items a quest depends on.
constexpr int32_t kChangeCountEvent = 19;
constexpr const wchar_t* kDependItemFile = L".\\QuestDependItem.txt";
constexpr const wchar_t* kGuildNpcFace = L"Elvis_normal";
constexpr uint8_t kLevelUpChatMode = 12;
constexpr int32_t kLevelUpText = 700027;

// Triggers of these kinds go to the server whether the NPC has a quest or not.
bool IsFreeTrigger(int32_t iKind) { return iKind == 2 || iKind == 9; }

// These kinds have a quest and dialog number behind them, so a click on them is an answer for
// AnswerQuestDialog rather than a local page turn.
bool IsQuestTalk(int32_t iKind) {
  return iKind == 1 || iKind == 2 || iKind == tagQuestFullDialogInfo::kComplete ||
         iKind == tagQuestFullDialogInfo::kMovie;
}

// The click also flips whether the dialog's typed-out text shows whole.
void FlipTypedOutText(XUI::CXUI_Wnd* pkWnd) {
  // Walks down three nested controls, where a missing level makes every later one null. The last
  // cast also fails for a text object that is not a Qd2DString, and then the click flips nothing.
  XUI::CXUI_Wnd* pkMain = pkWnd != nullptr ? pkWnd->GetControl(L"FRM_MAIN") : nullptr;
  XUI::CXUI_Wnd* pkTextBg = pkMain != nullptr ? pkMain->GetControl(L"FRM_TEXT_BG") : nullptr;
  XUI::CXUI_Wnd* pkText = pkTextBg != nullptr ? pkTextBg->GetControl(L"FRM_TEXT") : nullptr;
  auto* pkLaidOut = pkText != nullptr ? dynamic_cast<Qd2DString*>(pkText->TextObject()) : nullptr;
  if (pkLaidOut != nullptr) pkLaidOut->SetComplete(!pkLaidOut->IsComplete());
}

// A quest dialog's click: the next page, else the first answer, which the
// server hears unless its number is one the talk menu sends.
void AnswerQuestDialog(QdQuestMan& kQuestMan, XUI::CXUI_Wnd* pkWnd) {
  // The numbers are taken before the lookup because they are needed when it fails: the close
  // message must still name the quest and dialog the player was in.
  const int32_t iQuestNo = kQuestMan.GetDialogQuestNo();
  const int32_t iDialogNo = kQuestMan.GetDialogNo();
  const QdQuestInfo* pkQuest = nullptr;
  const tagQuestDialog* pkDialog = nullptr;
  if (!kQuestMan.GetLastDialog(pkQuest, pkDialog)) {
    kQuestMan.SendCloseDialog(iQuestNo, iDialogNo);
    return;
  }
  // Runs before the page test, so a click flips the text whether it then turns a page, sends an
  // answer or closes the dialog.
  FlipTypedOutText(pkWnd);
  if (!kQuestMan.IsLastPage()) {
    // The same quest and dialog numbers are asked for again, with the GUID of the NPC already in
    // the conversation. It is the manager that moves to the next page.
    kQuestMan.CallQuestDialog(kQuestMan.GetContent().kGuid, iQuestNo, iDialogNo);
  } else if (pkDialog->kSelectList.empty()) {
    kQuestMan.SendCloseDialog(iQuestNo, iDialogNo);
  } else {
    // The branch above has dealt with an empty list, so front is valid here. Further answers in
    // the list are not considered by a plain click.
    const int32_t iNextDialog = pkDialog->kSelectList.front().iSelectID;
    // Answers 10000 and 39999 are held and pass false to AnswerDialog; 9999 and 40000 pass true.
    // An answer picked from the list in a quest window passes true for any number.
    const bool bHeld = iNextDialog >= kFirstHeldAnswer && iNextDialog <= kLastHeldAnswer;
    kQuestMan.AnswerDialog(*pkQuest, *pkDialog, iNextDialog, !bHeld);
  }
}

}  // namespace

namespace QuestManGlobals {

void Register(lua_State* L) {
  lua_tinker::def(L, "SendReqCloseDialog", &SendReqCloseDialog);
  lua_tinker::def(L, "CallLevelUpMsg", &CallLevelUpMsg);
  lua_tinker::def(L, "ReloadQuestXML", &ReloadQuestXML);
  lua_tinker::def(L, "CanQuestTalk", &CanQuestTalk);
  lua_tinker::def(L, "IsIngQuest", &IsIngQuest);
  lua_tinker::def(L, "IsEndQuest", &IsEndQuest);
  lua_tinker::def(L, "IsEndedQuest", &IsEndedQuest);
  lua_tinker::def(L, "CallGuildNpcFunctionUI", &CallGuildNpcFunctionUI);
  lua_tinker::def(L, "CallNpcFunctionUI", &CallNpcFunctionUI);
  lua_tinker::def(L, "CallNpcFunctionUI2", &CallNpcFunctionUI2);
  lua_tinker::def(L, "NET_C_M_REQ_TRIGGER", &NET_C_M_REQ_TRIGGER);
  // The plus sign turns the lambda into a plain function pointer, the form the other registrations
  // pass. The four functions differ in the call and in the flag: the Move pair passes true, the
  // plain pair false, so a lock should be released through the partner of the same pair.
  lua_tinker::def(L, "LockPlayerInput", +[](int32_t iType) { QdPilotMan::Get().LockPlayerInput({iType, false}); });
  lua_tinker::def(L, "UnLockPlayerInput", +[](int32_t iType) { QdPilotMan::Get().UnlockPlayerInput({iType, false}); });
  lua_tinker::def(L, "LockPlayerInputMove", +[](int32_t iType) { QdPilotMan::Get().LockPlayerInput({iType, true}); });
  lua_tinker::def(L, "UnLockPlayerInputMove",
                  +[](int32_t iType) { QdPilotMan::Get().UnlockPlayerInput({iType, true}); });
  lua_tinker::def(L, "IsMapNo", &IsMapNo);
  lua_tinker::def(L, "SendReqNpcTalkMapNove", &SendReqNpcTalkMapNove);
  lua_tinker::def(L, "Test_WriteQuestItemInfo", &Test_WriteQuestItemInfo);
}

bool NextQuestDialog(lwUIWnd kWnd) {
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  const int32_t iKind = kQuestMan.GetContent().iKind;
  // The result tells the caller whether the click may close the window. These two kinds have no
  // pages or answers to go through, so they say true at once.
  if (iKind == tagQuestFullDialogInfo::kWanted || iKind == tagQuestFullDialogInfo::kBoard) return true;
  if (IsQuestTalk(iKind)) {
    // The answer, or the page it turns, is the server's to show: the window stays.
    AnswerQuestDialog(kQuestMan, kWnd.GetWnd());
    return false;
  }
  // The page turn of the full-screen dialog is named explicitly, so that this version is called
  // and not one the manager may define itself. These kinds are paged without asking the server.
  if (!kQuestMan.IsLastPage()) {
    kQuestMan.QdQuestFullScreenDialog::NextPage();
    return false;
  }
  // Script talk ends by clearing its own flag in the manager. False is returned so that the window
  // is not closed a second way by the caller.
  if (iKind == tagQuestFullDialogInfo::kScriptTalk) {
    kQuestMan.SetEventScriptDialog(false);
    return false;
  }
  // A menu on the last page is there to be chosen from: the click closes
  // it only when the dialog offers no answer.
  if (!kQuestMan.IsMenuShown()) return true;
  const tagQuestDialog* pkDialog = kQuestMan.ShownDialog();
  return pkDialog != nullptr && pkDialog->kSelectList.empty();
}

void CallLevelUpMsg() {
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  // An empty text means that no level-up is waiting, so scripts may call this at any time and the
  // second line is not shown on its own.
  if (kQuestMan.GetDelayedMessage().empty()) return;
  AddChatLine(kLevelUpChatMode, kQuestMan.GetDelayedMessage(), ChatLineFlags{true, 8, true});
  // The text is cleared only after it has been written to the chat. That makes the message appear
  // once, however often the function is called.
  kQuestMan.SetDelayedMessage(std::wstring());
  AddChatLine(kLevelUpChatMode, TTW(kLevelUpText), ChatLineFlags{true, 2, true});
}
void ReloadQuestXML(int32_t iFirst, int32_t iLast) {
  // Examples: 100 with 0 reloads quest 100 alone, 100 with 120 reloads the rows in between and
  // both ends, 120 with 100 does nothing, and a first number of 0 does nothing whatever the second
  // is.
  if (iFirst == 0) return;
  if (iLast == 0) iLast = iFirst;
  if (iFirst > iLast) return;
  const CONT_DEF_QUEST_REWARD& kTable = questtable::QuestRewardTable();
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  // The table's rows of the range, ascending: numbers without a row have
  // nothing to reload, and a range that ends at the highest number ends
  // there rather than wrapping round.
  const auto kEnd = kTable.upper_bound(tagTBL_KEY<int>(iLast));
  for (auto kRow = kTable.lower_bound(tagTBL_KEY<int>(iFirst)); kRow != kEnd; ++kRow) {
    // The old definition goes first, so the document read afterwards fills an empty place. Until
    // that reading is done, a lookup of the quest can come back null, and callers have to allow
    // for it.
    QdQuestMan::Instance().RemoveQuest(kRow->first.key);
    const std::string kPath = MB(kRow->second.f3);
    if (pkLoader == nullptr) continue;
    // The cached document has to be released before the new request, or the loader could serve the
    // old content again instead of the changed file.
    pkLoader->ReleaseXmlDocumentInCacheByPath(kPath.c_str());
    pkLoader->PrepareXmlDocument(kPath.c_str(), QdXmlLoader::JOB_QUEST, true);
  }
}

// Also acts as the gate for NET_C_M_REQ_TRIGGER, so a change to what counts here changes which
// triggers are sent.
bool CanQuestTalk(lwGUID kNpc) { return QdQuestMan::Instance().CountNpcQuests(kNpc.GetGUID()) != 0; }

bool IsIngQuest(uint16_t usQuestNo) {
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  return pkQuests != nullptr && pkQuests->IsIngQuest(usQuestNo);
}

bool IsEndQuest(uint16_t usQuestNo) {
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  // This means completed but still among the quests in progress, that is, not yet handed in.
  // IsEndedQuest below asks about quests that are done with, so for one quest the two give
  // different answers before and after the hand-in.
  const tagUserQuestState* pkState = pkQuests != nullptr ? pkQuests->GetIngQuest(usQuestNo) : nullptr;
  return pkState != nullptr && pkState->byQuestState == QuestStates::kCompleted;
}

bool IsEndedQuest(uint32_t uiQuestNo) { return IsPlayerQuestDone(static_cast<int32_t>(uiQuestNo)); }

void CallGuildNpcFunctionUI(int32_t iKind, int32_t iTextNo) {
  // Reuses the GUID of the conversation already shown, so it only makes sense while an NPC's
  // dialog is up. The converted face name is a temporary that lives until the call ends, so its
  // pointer must not be kept any longer than that.
  CallNpcFunctionUI(iKind, lwGUID(QdQuestMan::Instance().GetContent().kGuid), MB(kGuildNpcFace).c_str(), iTextNo);
}

void CallNpcFunctionUI(int32_t iKind, lwGUID kNpc, const char* pcFace, int32_t iTextNo) {
  // Text number 0 is the scripts' way to close the dialog. The kind, NPC and face are ignored in
  // that case.
  if (iTextNo == 0) {
    if (XUI::CXUI_Manager* pkManager = XUI::Globals().manager) pkManager->Close(L"FRM_QUEST_FULLSCREEN");
    return;
  }
  CallNpcFunctionUI2(iKind, kNpc, pcFace, lwWString(TTW(iTextNo)));
}

void CallNpcFunctionUI2(int32_t iKind, lwGUID kNpc, const char* pcFace, lwWString kText) {
  // A nil GUID is reported with the kind and text, so that the script at fault can be found. An
  // NPC that is merely not present any more is no script error and ends the call quietly below.
  if (kNpc.IsNil()) {
    _QdMessageBox("Error", "[%s] NpcGuid is NULL\nDialog[%d] Text[%s]", "CallNpcFunctionUI2", iKind,
                  MB(kText.GetWString()).c_str());
    return;
  }
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkPilots != nullptr ? pkPilots->FindPilot(kNpc.GetGUID()) : nullptr;
  if (pkPilot == nullptr) return;
  // The record is filled completely before ShowDialog. The name is read from the live pilot and
  // not from the script, and a null face becomes an empty string because UNI is not called with
  // null.
  tagQuestFullDialogInfo kRecord(iKind);
  kRecord.kGuid = kNpc.GetGUID();
  kRecord.kText = kText.GetWString();
  kRecord.kFaceID = pcFace != nullptr ? UNI(pcFace) : std::wstring();
  kRecord.kName = pkPilot->GetName();
  QdQuestMan::Instance().ShowDialog(kRecord);
}

void NET_C_M_REQ_TRIGGER(int32_t iKind, lwGUID kObject, int32_t iValue) {
  if (iKind < kFirstTriggerKind || iKind > kLastTriggerKind) {
    _QdMessageBox("Error", "Wrong object type: %d", iKind);
    return;
  }
  // The range has been checked by now. For an NPC without quests, kind 2 is still sent while kind
  // 3 is dropped silently; kind 10 never gets here and shows the error box.
  if (!IsFreeTrigger(iKind) && !CanQuestTalk(kObject)) return;
  g_kNetwork.SendPacket(MakeTriggerRequest(iKind, kObject.GetGUID(), iValue));
}

bool IsMapNo(int32_t iMapNo) {
  const CONT_DEFMAP& kMaps = Kt::TSingleton<CTableDataManager>::Instance().Table<16>();
  // Tells whether the map table has a row for the number. It says nothing about the map the player
  // is standing on.
  return kMaps.count(tagTBL_KEY<int>(iMapNo)) != 0;
}

void SendReqNpcTalkMapNove(lwGUID kNpc, int32_t iValue) {
  Kt::Stream kPacket(PT_C_M_REQ_NPC_TALK_MAP_MOVE);
  // The GUID goes before the value, and the receiver reads the fields in that order.
  kPacket.Push(kNpc.GetGUID());
  kPacket.Push(iValue);
  g_kNetwork.SendPacket(kPacket);
}

void Test_WriteQuestItemInfo() {
  const CONT_DEF_QUEST_REWARD& kTable = questtable::QuestRewardTable();
  // The set removes repeats across quests and sorts the numbers, so items 30, 12 and 30 are
  // written as 12 and 30, and two runs over the same data give the same file.
  std::set<int32_t> kItems;
  for (const auto& [kKey, kRow] : kTable) {
    int32_t iType = 0;
    // Rows without a known type, or with a type that has no quest file, are passed over before the
    // lookup. A quest that is not loaded is skipped as well, so the result covers only what is in
    // memory.
    if (!questtable::FindQuestType(&kTable, kKey.key, iType) || !QdQuestMan::IsFileQuestType(iType)) continue;
    const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(kKey.key);
    if (pkQuest == nullptr) continue;
    for (const auto& [iKey, kEvent] : pkQuest->m_kItemEvent)
      if (kEvent.iType == kChangeCountEvent) kItems.insert(kEvent.iItemNo);
  }
  const std::optional<std::string> kPath = win32::ResolvePathForCreate(kDependItemFile);
  if (!kPath) return;
  // Binary mode keeps the explicit line ends as they are; in text mode Windows would turn each
  // into CR CR LF. An earlier file is emptied, not appended to.
  std::ofstream kFile(*kPath, std::ios::binary | std::ios::trunc);
  if (!kFile) return;
  for (const int32_t iItemNo : kItems) kFile << iItemNo << "\r\n";
}

void SendReqCloseDialog() {
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  const int32_t iKind = kQuestMan.GetContent().iKind;
  // For these kinds the server is told and the function returns without closing the windows
  // itself. Other kinds are local, so their windows are closed directly.
  if ((iKind >= 1 && iKind <= tagQuestFullDialogInfo::kWantedComplete) || iKind == tagQuestFullDialogInfo::kBoard) {
    const QdQuestInfo* pkQuest = kQuestMan.ShownQuest();
    const tagQuestDialog* pkDialog = kQuestMan.ShownDialog();
    // A quest or dialog that is no longer known is sent as 0, so the close message goes out even
    // then.
    kQuestMan.SendCloseDialog(pkQuest != nullptr ? pkQuest->GetQuestID() : 0,
                              pkDialog != nullptr ? pkDialog->iDialogID : 0);
    return;
  }
  kQuestMan.CloseQuestWindows();
}

}  // namespace QuestManGlobals
