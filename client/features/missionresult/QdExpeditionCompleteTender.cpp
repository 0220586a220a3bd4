// The expedition tender: one reward item at a time for twenty seconds, the
// members' bids and passes, the countdown's digits and the winner's name.
#include <algorithm>
#include <cmath>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/features/missionresult/IResultWorld.h"
#include "client/features/missionresult/QdExpeditionComplete.h"
#include "client/features/missionresult/ResultScreenSupport.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Form.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

constexpr uint16_t PT_C_N_REQ_TENDER_ITEM = 30310;
constexpr uint16_t PT_C_N_REQ_GIVEUP_TENDER = 30311;
constexpr int32_t kWinnerText = 710041;
constexpr int32_t kNoChanceText = 720046;
constexpr uint8_t kNoChanceChatMode = 11;
// At this many seconds left, UpdateTenderTimer switches the current row's buttons off and
// UpdateTender starts flashing the members' names.
constexpr int32_t kButtonsOffSeconds = 5;
// Backstop for the countdown: once this much time has passed since the item's start, UpdateTender
// sets the remaining seconds to 0, whatever the ticks have taken off so far.
constexpr float kTenderLength = 21.0f;
constexpr float kNameFlashInterval = 0.1f;

// The list is looked up afresh on each call and no pointer to it is kept. Null when the form, the
// tender frame or the list is missing, or when the control is not a list, so callers test the
// result.
XUI::CXUI_List* TenderList(const XUI::CXUI_Wnd* pkForm) {
  const XUI::CXUI_Wnd* pkTender = pkForm != nullptr ? pkForm->GetControl(L"FRM_EXPEDITION_TENDER") : nullptr;
  return pkTender != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkTender->GetControl(L"LST_TENDER")) : nullptr;
}

// Accepts a null row and a row without a window, which lets the callers pass on a lookup result
// untested.
XUI::CXUI_Wnd* TenderChild(const XUI::tagListItem* pkRow, const wchar_t* pcId) {
  return pkRow != nullptr && pkRow->pWnd != nullptr ? pkRow->pWnd->GetControl(pcId) : nullptr;
}

void EnableTenderButtons(const XUI::tagListItem* pkRow, bool bEnable) {
  for (const wchar_t* pcButton : {L"BTN_NEED", L"BTN_PASS"})
    if (XUI::CXUI_Wnd* pkButton = TenderChild(pkRow, pcButton)) pkButton->SetEnable(bEnable);
}

void ShowTenderPart(const XUI::tagListItem* pkRow, const wchar_t* pcId, bool bShow) {
  if (XUI::CXUI_Wnd* pkWnd = TenderChild(pkRow, pcId)) pkWnd->VVisible(bShow);
}

}  // namespace

// The received count is cut to the entries really held and to 0 at least, so loops over it stay
// inside kEntries: a count of 5 with 3 entries gives 3, a count of -1 gives 0.
int32_t QdExpeditionComplete::TenderItemCount() const {
  return std::max(0, std::min(m_kRewards.iCount, static_cast<int32_t>(m_kRewards.kEntries.size())));
}

XUI::tagListItem* QdExpeditionComplete::CurrentTenderRow(XUI::CXUI_Wnd* pkForm) const {
  XUI::CXUI_List* pkList = TenderList(pkForm);
  return pkList != nullptr && m_iRewardIndex >= 0 ? pkList->VGetItemAt(m_iRewardIndex) : nullptr;
}

// The rows must exist before RefreshTenderWnd runs, because it finds them by their reward index;
// hence one blank row per reward first.
void QdExpeditionComplete::RefreshTenderList(XUI::CXUI_Wnd* pkForm) {
  XUI::CXUI_List* pkList = TenderList(pkForm);
  if (pkList == nullptr) return;
  pkList->ClearList();
  for (int32_t i = 0; i < TenderItemCount(); ++i) pkList->AddItem(std::wstring(), 0);
  RefreshTenderWnd(pkForm);
}

void QdExpeditionComplete::RefreshTenderWnd(XUI::CXUI_Wnd* pkForm) {
  XUI::CXUI_List* pkList = TenderList(pkForm);
  const int32_t iRows = TenderItemCount();
  // Leaving on zero rows also keeps the division below from dividing by 0.
  if (pkList == nullptr || iRows == 0) return;
  // Scrolls to the top of the current row: index 2 of 3 rows with a total height of 300 gives 2 *
  // 300 / 3 = 200. A negative index counts as row 0.
  pkList->SetScrollValue(std::max(m_iRewardIndex, 0) * pkList->VGetTotalItemHeight() / iRows);
  pkList->VAdjustBarPos();
  for (int32_t i = 0; i < iRows; ++i) {
    const XUI::tagListItem* pkRow = pkList->VGetItemAt(i);
    const bool bCurrent = i == m_iRewardIndex;
    if (XUI::CXUI_Wnd* pkOutline = TenderChild(pkRow, L"FRM_OUTLINE")) {
      pkOutline->VVisible(bCurrent);
      // The sound goes with each refresh that finds the current row's outline, not just with a
      // change of item.
      if (bCurrent) PlayResultSound("c6_item_select");
    }
    ShowTenderPart(pkRow, L"IMG_TIME_10", bCurrent);
    ShowTenderPart(pkRow, L"IMG_TIME_1", bCurrent);
  }
  UpdateTenderTimer(pkForm);
}

void QdExpeditionComplete::UpdateTenderTimer(XUI::CXUI_Wnd* pkForm) {
  const XUI::tagListItem* pkRow = CurrentTenderRow(pkForm);
  if (pkRow == nullptr) return;
  // The digit pictures start at cell 1, so digit d is cell d + 1: 17 seconds give cells 2 and 8, 7
  // seconds give 1 and 8, and 0 gives 1 and 1.
  const int32_t s = m_iTenderRemain;
  if (XUI::CXUI_Wnd* pkTens = TenderChild(pkRow, L"IMG_TIME_10")) pkTens->SetUVIndex(s < 10 ? 1 : s / 10 + 1);
  if (XUI::CXUI_Wnd* pkOnes = TenderChild(pkRow, L"IMG_TIME_1")) pkOnes->SetUVIndex(s < 1 ? 1 : s % 10 + 1);
  if (s <= kButtonsOffSeconds) EnableTenderButtons(pkRow, false);
}

// Without bDisableAll the current row alone gets its buttons, and the rows before and after it
// lose theirs in the same pass.
void QdExpeditionComplete::SetTenderButtons(XUI::CXUI_Wnd* pkForm, bool bDisableAll) {
  XUI::CXUI_List* pkList = TenderList(pkForm);
  if (pkList == nullptr) return;
  for (int32_t i = 0; i < TenderItemCount(); ++i)
    EnableTenderButtons(pkList->VGetItemAt(i), !bDisableAll && i == m_iRewardIndex);
}

// Without a name the members' names take turns.
void QdExpeditionComplete::ShowTenderWinner(XUI::CXUI_Wnd* pkForm, const std::wstring* pkName) {
  if (!IsInExpedition()) return;
  XUI::CXUI_Wnd* pkWinner = TenderChild(CurrentTenderRow(pkForm), L"FRM_WINNER");
  if (pkWinner == nullptr) return;
  std::wstring kName;
  // A given name is shown even when it is empty; only a null pointer selects the turn-taking.
  if (pkName != nullptr) {
    kName = *pkName;
  } else {
    const std::vector<tagExpeditionMember> kMembers = QdClientExpeditionMgr::Instance().GetContMember();
    if (kMembers.empty()) return;
    // The index lives on between calls while the member list is fetched anew, so it can point past
    // a list that has shrunk; it then starts again at 0. Three members are shown as 0, 1, 2, 0.
    if (m_iBlinkNameIndex < 0 || m_iBlinkNameIndex >= static_cast<int32_t>(kMembers.size())) m_iBlinkNameIndex = 0;
    kName = kMembers[static_cast<size_t>(m_iBlinkNameIndex)].Name;
    if (++m_iBlinkNameIndex >= static_cast<int32_t>(kMembers.size())) m_iBlinkNameIndex = 0;
  }
  Kt::vstring kText(TTW(kWinnerText));
  kText.Replace(L"#CHARNAME#", kName);
  pkWinner->VSetText(kText.str());
}

bool QdExpeditionComplete::CanRequestTender() const {
  const IResultWorld* pkWorld = ResultWorld();
  return pkWorld != nullptr && pkWorld->IsLoaded() && IsInExpedition() && pkWorld->IsGroundAttr(kResultGround);
}

// Shared end of both answers: the packet carries the type and the player's pilot GUID, then the
// buttons of all rows go off.
void QdExpeditionComplete::SendTenderRequest(uint16_t usType) {
  Kt::GUID kPilot;
  QdPilotMan::Get().GetPlayerPilotGuid(kPilot);
  Kt::Stream kPacket(usType);
  kPacket.Push(kPilot);
  g_kNetwork.SendPacket(kPacket);
  SetTenderButtons(m_pkForm, true);
}

void QdExpeditionComplete::RequestTenderItem() {
  if (!CanRequestTender()) return;
  // Tested before the state, so a player without chances gets the chat line in whatever state the
  // screen is. In a state other than 13 no chance is spent.
  if (m_iTenderChance <= 0) {
    AddChatLine(kNoChanceChatMode, TTW(kNoChanceText));
    return;
  }
  if (m_iState != 13) return;
  --m_iTenderChance;
  SendTenderRequest(PT_C_N_REQ_TENDER_ITEM);
}

// Passing leaves the chances as they are.
void QdExpeditionComplete::GiveUpTender() {
  if (!CanRequestTender() || m_iState != 13) return;
  SendTenderRequest(PT_C_N_REQ_GIVEUP_TENDER);
}

// State 13, the state time being the item's start: the seconds fall by the
// whole seconds since the last tick; at the end the winner stays shown and
// the next item is waited for with the winner forgotten.
void QdExpeditionComplete::UpdateTender(float fNow) {
  const float fElapsed = fNow - m_fStateTime;
  if (fElapsed < kTenderLength) {
    if (fElapsed - m_fTenderTickTime >= 1.0f) {
      // Takes off all whole seconds at once after a slow frame: a last tick at 3.0 and an elapsed
      // time of 5.4 take off 2, and the next tick counts from 5.4.
      m_iTenderRemain = std::max(0, m_iTenderRemain - static_cast<int32_t>(std::floor(fElapsed - m_fTenderTickTime)));
      UpdateTenderTimer(m_pkForm);
      m_fTenderTickTime = fElapsed;
    }
  } else {
    m_iTenderRemain = 0;
  }
  if (m_iTenderRemain <= kButtonsOffSeconds && fElapsed - m_fWinnerBlinkTime >= kNameFlashInterval) {
    ShowTenderWinner(m_pkForm, nullptr);
    m_fWinnerBlinkTime = fElapsed;
  }
  if (m_iTenderRemain >= 1) return;
  m_iTenderRemain = 0;
  UpdateTenderTimer(m_pkForm);
  // Has to come before the winner's GUID is cleared below. The null test keeps an item without a
  // winner out of the comparison.
  if (m_kWinnerGuid.IsNotNull() && QdPilotMan::Get().IsMyPlayer(m_kWinnerGuid)) ShowEarnedNotice();
  // Replaces the member's name that the flashing above may have written in this same frame.
  ShowTenderWinner(m_pkForm, &m_kWinnerName);
  // The two marks below are measured from the state time, so they go back to 0 together with it;
  // an old mark of 20 would hold back the next item's ticks for about twenty seconds.
  m_fStateTime = fNow;
  m_fTenderTickTime = 0.0f;
  m_fWinnerBlinkTime = 0.0f;
  m_iTenderRemain = kTenderSeconds;
  m_kWinnerGuid = Kt::GUID();
  m_kWinnerName.clear();
  // Outside state 13 both requests return without sending, so no answer goes out between two
  // items.
  m_iState = 9;
}

// The tender's script functions.
void QdExpeditionComplete::RegisterTenderScripts(lua_State* L) {
  // The unary plus turns each captureless lambda into a plain function pointer. The screen is
  // fetched through Instance() at call time, and a window that is not a form is ignored here.
  lua_tinker::def(L, "UpdateRewardInfo", +[](lwUIWnd kWnd) {
    if (dynamic_cast<XUI::CXUI_Form*>(kWnd.GetWnd()) != nullptr) Instance().FillRewardList(kWnd.GetWnd());
  });
  lua_tinker::def(L, "GetTenderChance", +[] { return Instance().GetTenderChance(); });
  lua_tinker::def(L, "GetCompleteState", +[] { return Instance().GetState(); });
  lua_tinker::def(L, "Send_PT_C_N_REQ_TENDER_ITEM", +[] { Instance().RequestTenderItem(); });
  lua_tinker::def(L, "Send_PT_C_N_REQ_GIVEUP_TENDER", +[] { Instance().GiveUpTender(); });
}
