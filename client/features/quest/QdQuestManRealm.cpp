// The realm quests as the player is told of them: the status window, the
// quest window bound to where the player stands, and the remaining-time line.
#include <string>

#include "base/text/vstring.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/realmquest/QdRealmQuestEvent.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdUIScene.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr uint8_t kTimeLineMode = 12;
constexpr int32_t kRealmCountText = 460103;
constexpr uint32_t kSecondsAMinute = 60;

// A window without this child is left as it is.
void SetChildText(XUI::CXUI_Wnd& kWnd, const wchar_t* pcId, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkChild = kWnd.GetControl(pcId)) pkChild->VSetText(kText);
}

void FillRealmQuestWindow(XUI::CXUI_Wnd& kWnd, const QdRealmQuestEvent& kEvent) {
  SetChildText(kWnd, L"FRM_TITLE", TTW(kEvent.GetTitleTextNo()));
  XUI::CXUI_Wnd* pkCount = kWnd.GetControl(L"FRM_COUNT");
  // The title is already set by now; a layout without a count field goes without it.
  if (pkCount == nullptr) return;
  std::wstring kText = TTW(kRealmCountText);
  ReplaceAll(kText, L"$CurrentCount$", Kt::vstring(std::to_wstring(kEvent.GetState().dwCount)));
  ReplaceAll(kText, L"$TargetCount$", Kt::vstring(std::to_wstring(kEvent.GetState().dwValue)));
  pkCount->VSetText(kText);
}

// The failure's text, or the remaining time's: seconds under a minute,
// "now" at 0, else whole minutes. A text number 0 tells nothing.
std::wstring RemainingTimeText(const QdRealmQuestEvent& kEvent, bool bActive, uint32_t uiSeconds) {
  int32_t iTextNo = kEvent.GetBuffMinuteTextNo();
  // Whole minutes, rounded down: 125 seconds give 2, and 60 give 1. At 59 the seconds branch takes
  // over and the value is 59 itself.
  uint32_t uiValue = uiSeconds / kSecondsAMinute;
  if (!bActive) {
    iTextNo = kEvent.GetBuffFailTextNo();
  } else if (uiSeconds == 0) {
    iTextNo = kEvent.GetBuffNowTextNo();
  } else if (uiSeconds < kSecondsAMinute) {
    iTextNo = kEvent.GetBuffSecTextNo();
    uiValue = uiSeconds;
  }
  if (iTextNo == 0) return std::wstring();
  std::wstring kText = TTW(iTextNo);
  // The failure text has no time to fill in, so it stays as it was read.
  if (bActive) ReplaceAll(kText, L"$RemainTime$", Kt::vstring(std::to_wstring(uiValue)));
  return kText;
}

}  // namespace

// Passes the new state to the event it names; an ID with no event is ignored. The lock covers both
// the lookup and the update, so the map cannot change between them under another holder of
// m_kLock.
void QdQuestMan::UpdateRealmQuestState(const tagRealmQuestState& kState) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  const auto kFound = m_kRealmQuestEvents.find(kState.kEventID);
  if (kFound != m_kRealmQuestEvents.end()) kFound->second->Update(kState);
}

// Applies each matching event's own state to it again, for the events that list this object as an
// NPC.
void QdQuestMan::RefreshRealmQuestNodes(const Kt::GUID& kObject) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  for (const auto& kEntry : m_kRealmQuestEvents) {
    QdRealmQuestEvent& kEvent = *kEntry.second;
    // The copy keeps Update from being handed a reference into the very state it may be changing.
    if (kEvent.HasNpc(kObject)) kEvent.Update(tagRealmQuestState(kEvent.GetState()));
  }
}

// An unknown event, or a case whose text number is 0, writes no chat line.
void QdQuestMan::NotifyRealmQuestTime(const std::wstring& kEventID, bool bActive, uint32_t uiSeconds) {
  const QdRealmQuestEvent* pkEvent = GetRealmQuestEvent(kEventID);
  if (pkEvent == nullptr) return;
  const std::wstring kText = RemainingTimeText(*pkEvent, bActive, uiSeconds);
  if (!kText.empty()) AddChatLine(kTimeLineMode, kText, ChatLineFlags{true, 0, true, false, false});
}

// The state is stored first, because the window is filled from the event and not from kState; in
// the other order it would show the old counts. The window is asked for only when the event
// exists, so an unknown ID opens nothing.
void QdQuestMan::ShowRealmQuestStatus(const tagRealmQuestState& kState) {
  UpdateRealmQuestState(kState);
  const QdRealmQuestEvent* pkEvent = GetRealmQuestEvent(kState.kEventID);
  XUI::CXUI_Wnd* pkWnd = pkEvent != nullptr ? QdQuestManUtil::FindOrActivate(L"FRM_REALM_QUEST_STATUS") : nullptr;
  if (pkWnd != nullptr) FillRealmQuestWindow(*pkWnd, *pkEvent);
}

// Follows the same order as ShowRealmQuestStatus, and adds the description and reward texts.
void QdQuestMan::ShowRealmQuest(const tagRealmQuestState& kState) {
  UpdateRealmQuestState(kState);
  const QdRealmQuestEvent* pkEvent = GetRealmQuestEvent(kState.kEventID);
  XUI::CXUI_Wnd* pkWnd = pkEvent != nullptr ? QdQuestManUtil::FindOrActivate(L"SFRM_REALM_QUEST") : nullptr;
  if (pkWnd == nullptr) return;
  // Ties the window to the player's position under the CloseUI command. Without a scene the window
  // is still filled and shown, just not bound.
  if (QdUIScene* pkScene = CurrentUIScene()) pkScene->RegistPositionBoundWnd(pkWnd->ID(), L"CloseUI");
  SetChildText(*pkWnd, L"FRM_DESC", TTW(pkEvent->GetDescTextNo()));
  SetChildText(*pkWnd, L"FRM_REWARD", TTW(pkEvent->GetRewardTextNo()));
  FillRealmQuestWindow(*pkWnd, *pkEvent);
}
