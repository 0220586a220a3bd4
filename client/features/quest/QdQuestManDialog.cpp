// The quest manager's side of one quest conversation: opening it, turning
// its pages and the player's answers to the server.
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/actor/QdPilotMan.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/SChatLog.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/IWorld.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "client/features/quest/QdQuestMan.h"

#include "client/features/quest/QdEventScriptSystem.h"
#include "client/features/quest/QdQUI_IngQuestList.h"
#include "client/features/quest/QdQUI_QuestDialog.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestManGlobals.h"
#include "client/features/sound/QdMovieMgr.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/tagQuestDialog.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using QdQuestManUtil::CloseWindows;
using QdQuestManUtil::FindOrActivate;

constexpr uint16_t kDialogAnswerPacket = 12436;
constexpr uint16_t kQuestRequestPacket = 12438;
constexpr int32_t kRewardNotChosenText = 400100;
constexpr int32_t kClassAbil = 2;
constexpr int32_t kGenderAbil = 3;
constexpr int32_t kDialogLevelAbil = 1;
// The lock the held follow-up talk puts on the player's keys and moves.
constexpr int32_t kNextTalkLock = 25;

// ShowDialog and CallQuestDialog both ask here whether a record goes to ShowBoard or to SetDialog,
// so the two routes agree on what a board is.
bool IsBoardKind(int32_t iKind) {
  return iKind == tagQuestFullDialogInfo::kWanted || iKind == tagQuestFullDialogInfo::kWantedComplete ||
         iKind == tagQuestFullDialogInfo::kBoard;
}

// Builds the record from the first text of the dialog. An empty text list has no front to read, so
// it gives a record with the kind alone.
tagQuestFullDialogInfo MakeDialogInfo(const tagQuestDialog& kDialog) {
  if (kDialog.kTextList.empty()) return tagQuestFullDialogInfo(kDialog.iType);
  const tagQuestDialogText& kFirst = kDialog.kTextList.front();
  tagQuestFullDialogInfo kInfo(kDialog.iType, kFirst);
  const std::wstring* pkDefName = nullptr;
  // iStringName wins over iTextName. If its lookup fails, iTextName is not tried and the name
  // stays as the constructor left it; CallQuestDialog fills in an empty one.
  if (kFirst.iStringName != 0) {
    if (GetDefString(kFirst.iStringName, pkDefName)) kInfo.kName = *pkDefName;
  } else if (kFirst.iTextName != 0) {
    kInfo.kName = TTW(kFirst.iTextName);
  }
  return kInfo;
}

}  // namespace

// This talk belongs to no quest, hence the two null pointers; the GUID is set by hand because the
// constructor is not given it.
void QdQuestMan::ShowNpcTalk(const tagSayItem& kItem, const std::wstring& kName, const Kt::GUID& kNpc) {
  tagQuestFullDialogInfo kRecord(tagQuestFullDialogInfo::kNpcTalk, kItem, kName);
  kRecord.kGuid = kNpc;
  SetDialog(kRecord, nullptr, nullptr);
}

void QdQuestMan::ShowDialog(const tagQuestFullDialogInfo& kRecord, const tagQuestDialog* pkDialog) {
  if (IsBoardKind(kRecord.iKind)) {
    ShowBoard(kRecord, nullptr, pkDialog);
  } else {
    SetDialog(kRecord, nullptr, pkDialog);
  }
}

// Opens a dialog of a quest, or turns the page when the same dialog is asked for again. Quest 7
// with dialog 1 opens it, the same pair once more turns its page, and quest 7 with dialog 2 opens
// the next one. An unknown quest or dialog closes the quest windows and leaves the remembered pair
// alone.
void QdQuestMan::CallQuestDialog(const Kt::GUID& kNpc, int32_t iQuestNo, int32_t iDialogId) {
  if (IWorld::GetCurrent() == nullptr) return;
  const QdQuestInfo* pkQuest = GetQuest(iQuestNo);
  const tagQuestDialog* pkDialog = nullptr;
  if (pkQuest == nullptr || !pkQuest->GetDialog(iDialogId, pkDialog)) {
    CloseQuestWindows();
    return;
  }
  AddTalkObjects(*IWorld::GetCurrent(), kNpc);
  CloseWindows({L"SFRM_NEW_QUEST", L"FORM_MY_QUEST_LIST"});
  // ClearRecentQuestInfo sets this pair back to 0; without that, talking to the NPC again would
  // turn a page of a dialog that is gone.
  if (iQuestNo == m_iLastDialogQuest && iDialogId == m_iLastDialogNo) {
    TurnDialogPage();
    return;
  }
  m_iLastDialogQuest = iQuestNo;
  m_iLastDialogNo = iDialogId;
  tagQuestFullDialogInfo kInfo = MakeDialogInfo(*pkDialog);
  // Runs after the dialog's own name was tried, so the NPC's name only fills a gap.
  if (kInfo.kName.empty()) kInfo.kName = SpeakerOf(kNpc);
  kInfo.kTitle = TTW(pkQuest->GetTitleTextNo());
  kInfo.kGuid = kNpc;
  m_iDialogKind = pkDialog->iType;
  if (IsBoardKind(m_iDialogKind)) {
    ShowBoard(kInfo, pkQuest, pkDialog);
  } else {
    SetDialog(kInfo, pkQuest, pkDialog);
  }
}

// The player's actor, its helper and companion when they have a GUID, and
// the NPC.
void QdQuestMan::AddTalkObjects(IWorld& kWorld, const Kt::GUID& kNpc) {
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPlayer = pkPilots != nullptr ? pkPilots->GetPlayerPilot() : nullptr;
  const IActionActor* pkActor = pkPlayer != nullptr ? pkPlayer->GetActor() : nullptr;
  if (pkActor != nullptr) kWorld.AddTalkObject(pkActor->GetPilotGuid());
  if (!g_kHelpSystem.GetHelperGuid().IsNull()) kWorld.AddTalkObject(g_kHelpSystem.GetHelperGuid());
  // The companion hangs on the player's actor, so without that actor there is none to add. The NPC
  // is added in every case.
  const IActionActor* pkCompanion = pkActor != nullptr ? pkActor->GetSubPlayer() : nullptr;
  if (pkCompanion != nullptr && !pkCompanion->GetPilotGuid().IsNull()) kWorld.AddTalkObject(pkCompanion->GetPilotGuid());
  kWorld.AddTalkObject(kNpc);
}

// A pilot present in the registry names itself; otherwise the name stored by AddNpcName is used.
// With neither, or with a null GUID and no pilot, the result is empty.
std::wstring QdQuestMan::SpeakerOf(const Kt::GUID& kNpc) const {
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  if (const IActionPilot* pkPilot = pkPilots != nullptr ? pkPilots->FindPilot(kNpc) : nullptr) return pkPilot->GetName();
  std::wstring kName;
  if (!kNpc.IsNull()) GetNpcName(kNpc, kName);
  return kName;
}

// A second name for the same GUID replaces the first.
void QdQuestMan::AddNpcName(const Kt::GUID& kNpc, const std::wstring& kName) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  m_kNpcNames[kNpc] = kName;
}

// Returns false and leaves kName untouched when the GUID has no stored name.
bool QdQuestMan::GetNpcName(const Kt::GUID& kNpc, std::wstring& kName) const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  const auto kFound = m_kNpcNames.find(kNpc);
  if (kFound == m_kNpcNames.end()) return false;
  kName = kFound->second;
  return true;
}

void QdQuestMan::AdvanceAfterMovie() {
  if (!IsInDialog()) return;
  // TurnDialogPage refuses while a movie plays. The flag lifts that one check for the length of
  // the call below and has to drop right after it, or pages could turn during a later movie.
  m_bMovieEnding = true;
  // A wrapper that holds no window and says so in the log, as the movie's
  // end names no window.
  QuestManGlobals::NextQuestDialog(lwUIWnd(nullptr, true));
  m_bMovieEnding = false;
}

// Wanted, board and movie dialogs are not turned here, and neither is any other kind while a movie
// plays, unless AdvanceAfterMovie has raised m_bMovieEnding.
void QdQuestMan::TurnDialogPage() {
  if (m_iDialogKind == tagQuestFullDialogInfo::kWanted || m_iDialogKind == tagQuestFullDialogInfo::kBoard ||
      m_iDialogKind == tagQuestFullDialogInfo::kMovie || (QdMovieMgr::Instance().IsPlay() && !m_bMovieEnding))
    return;
  QdQuestFullScreenDialog::NextPage();
}

// Notes the quest whose notice ClearRecentQuestInfo will show; 0 or an unknown number clears the
// note. A follow-up quest is held at once, with the GUID of the dialog content as it is at this
// moment. Clearing the note does not release a held talk.
void QdQuestMan::SetCompletedQuest(int32_t iQuestNo) {
  const QdQuestInfo* pkQuest = iQuestNo != 0 ? GetQuest(iQuestNo) : nullptr;
  m_iPendingCompletedQuest = pkQuest != nullptr ? iQuestNo : 0;
  if (pkQuest != nullptr && pkQuest->m_iCompleteNextQuestID != 0)
    ResumeNextQuestTalk({GetContent().kGuid, pkQuest->m_iCompleteNextQuestID});
}

// Holds a follow-up talk and locks the player's input, or with an empty talk releases both. Lock
// and release must use the same key and both flag values, or part of the input would stay locked.
void QdQuestMan::ResumeNextQuestTalk(const tagNextQuestTalk& kTalk) {
  QdPilotMan& kPilots = QdPilotMan::Get();
  if (kTalk.IsEmpty()) {
    // With nothing held there is no lock of this kind to take off.
    if (m_kNextTalk.IsEmpty()) return;
    kPilots.UnlockPlayerInput({kNextTalkLock, false});
    kPilots.UnlockPlayerInput({kNextTalkLock, true});
    m_kNextTalk = tagNextQuestTalk();
    return;
  }
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const QdQuestInfo* pkQuest = pkPlayer != nullptr ? GetQuest(kTalk.iQuestNo) : nullptr;
  // A missing player, an unknown quest or a level below the quest's minimum changes nothing: an
  // earlier held talk and its lock stay.
  if (pkQuest == nullptr || pkPlayer->GetAbil(kDialogLevelAbil) < pkQuest->m_kLimit.iMinLevel) return;
  kPilots.LockPlayerInput({kNextTalkLock, false});
  kPilots.LockPlayerInput({kNextTalkLock, true});
  m_kNextTalk = kTalk;
}

// Ends the conversation: what waited for its end is started first, then the dialog state is reset.
// A completed quest goes before a waiting event, and the event then stays pending until the next
// call. The mutex is recursive, so methods called from here may lock it again.
void QdQuestMan::ClearRecentQuestInfo() {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  if (m_iPendingCompletedQuest != 0) {
    ShowQuestComplete(m_iPendingCompletedQuest);
    SetCompletedQuest(0);
  } else if (m_iPendingEvent != 0) {
    const int32_t iEventNo = m_iPendingEvent;
    // Cleared before the event starts, so that a call back into this method does not start it
    // twice.
    m_iPendingEvent = 0;
    QdEventScriptSystem::Instance().ActivateEvent(iEventNo);
  }
  m_iLastDialogQuest = 0;
  m_iLastDialogNo = 0;
  m_bEventScriptDialog = false;
  QdQuestFullScreenDialog::Clear();
  m_kRetiredQuests.clear();
  m_iDialogKind = 0;
  m_kMiniList.Refresh();
  CallScript("CallRandomQuestBtn", false);
}

// Works on windows that are already open and opens none; the cast skips a window of another class
// under the same name.
void QdQuestMan::RefreshQuestWindows() {
  if (XUI::CXUI_Manager* pkManager = XUI::Globals().manager) {
    if (auto* pkList = dynamic_cast<QdQUI_IngQuestList*>(pkManager->FindOpen(L"FORM_MY_QUEST_LIST"))) pkList->Build();
    for (const wchar_t* pcId : {L"QUEST_INFO", L"MY_QUEST_INFO"})
      if (auto* pkDialog = dynamic_cast<QdQUI_QuestDialog*>(pkManager->FindOpen(pcId))) pkDialog->UpdateControl();
  }
  m_kMiniList.Refresh();
  m_kMiniList.ShowQuickInfo(0, nullptr);
}

void QdQuestMan::RefreshPlayerQuests(bool bRecount) {
  // The counts are reset before the windows are rebuilt, so the windows do not draw from the old
  // ones.
  ResetQuestItemCounts(bRecount);
  RefreshQuestWindows();
}

// Without a player the answer is false, even when bCheck asks for no check. Dialogs of a kind
// other than kComplete need no choice and pass.
bool QdQuestMan::CheckRewardSelected(const QdQuestInfo& kQuest, const tagQuestDialog& kDialog, bool bCheck) const {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  if (pkPlayer == nullptr) return false;
  if (!bCheck || kDialog.iType != tagQuestFullDialogInfo::kComplete) return true;
  const int32_t iClass = pkPlayer->GetAbil(kClassAbil);
  const int32_t iGender = pkPlayer->GetAbil(kGenderAbil);
  const tagQuestRewardSet* apkSets[] = {kQuest.m_kReward.GetRewardSet1(iGender, iClass),
                                        kQuest.m_kReward.GetRewardSet2(iGender, iClass)};
  const int32_t aiChoices[] = {m_iSelect1, m_iSelect2};
  for (size_t i = 0; i < 2; ++i) {
    // A set blocks only if it exists, wants one item picked and its choice is still 0. The first
    // such set writes the chat line and ends the loop, so two open choices give one message.
    if (apkSets[i] == nullptr || apkSets[i]->bSelectOne == 0 || aiChoices[i] != 0) continue;
    AddChatLineTT(kRewardNotChosenText, SChatLog());
    return false;
  }
  return true;
}

// On false pkQuest may still be set, when the quest is known but the dialog is not; callers must
// go by the result.
bool QdQuestMan::GetLastDialog(const QdQuestInfo*& pkQuest, const tagQuestDialog*& pkDialog) {
  pkQuest = GetQuest(m_iLastDialogQuest);
  pkDialog = nullptr;
  return pkQuest != nullptr && pkQuest->GetDialog(m_iLastDialogNo, pkDialog);
}

// Returns whether the answer is allowed, not whether it was sent: with bSend false the check alone
// is made.
bool QdQuestMan::AnswerDialog(const QdQuestInfo& kQuest, const tagQuestDialog& kDialog, int32_t iNextDialog,
                              bool bSend) {
  if (!CheckRewardSelected(kQuest, kDialog, true)) return false;
  if (bSend) SendDialogAnswer(kQuest.GetQuestID(), kDialog.iDialogID, iNextDialog, m_iSelect1, m_iSelect2);
  return true;
}

// The order of the pushes is the packet's layout: two GUID fields, then five numbers. AnswerDialog
// passes quest, dialog, next dialog, first choice and second choice, and swapping any of them
// would still compile.
void QdQuestMan::SendDialogAnswer(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) {
  Kt::Stream kPacket(kDialogAnswerPacket);
  kPacket.Push(m_kTalkObject);
  kPacket.Push(GetContent().kGuid);
  for (const int32_t iValue : {a, b, c, d, e}) kPacket.Push(iValue);
  g_kNetwork.SendPacket(kPacket);
}

void QdQuestMan::SendQuestRequest(int32_t iQuestNo) {
  if (iQuestNo == 0) return;
  Kt::Stream kPacket(kQuestRequestPacket);
  kPacket.Push(iQuestNo);
  g_kNetwork.SendPacket(kPacket);
}

XUI::CXUI_Wnd* QdQuestMan::OpenQuestCompleteWindow(const std::wstring& kId) {
  XUI::CXUI_Wnd* pkWnd = FindOrActivate(kId);
  // The notice gives way only once the new window is there; if that fails to open, the notice
  // stays.
  if (pkWnd != nullptr) CloseWindows({L"SFRM_QUEST_COMPLETE"});
  return pkWnd;
}

void QdQuestMan::CloseQuestWindows() {
  CloseWindows({L"FRM_QUEST_FULLSCREEN", L"FRM_QUEST_WANTED", L"FRM_QUEST_WANTED_COMPLETE", L"FRM_ONEDAY_QUEST",
                L"FRM_VILLAGE_BOARD"});
}

void QdQuestMan::ShowQuestList(bool bShow) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  // Changes the visibility of a list that is already open; true does not open a closed one.
  if (XUI::CXUI_Wnd* pkList = pkManager->FindOpen(L"FORM_MY_QUEST_LIST")) pkList->VVisible(bShow);
}
