// The result window: the members of the run with their first rewards, the
// reward board revealed icon by icon, and the roulette that stops on the
// slot the server chose; further turns of the player and of the members.
#include <algorithm>
#include <cstring>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/Random.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdOskavel.h"
#include "client/features/constellation/ConstellationUI.h"
#include "client/features/constellation/IConstellationWorld.h"
#include "client/features/constellation/QdConstellationEnterUIMgr.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdItemBag.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using constellationui::Child;
using constellationui::SetIconItem;

// Drives the result window as a state machine that UpdateResult advances with the current time.
// State 1 resets and passes to 2, the slide that fills the board; 4 is the roulette; 6 reports the
// stop and returns to kResultReady. OnResult starts the chain, and OnRewardResult re-enters it at
// 4 for the player's further turns. Rewards of other members bypass the states and wait in
// m_kDelayedIcons. The steps inside states 2 and 4 are kept in m_usSlideStep and m_iRouletteStep.
constexpr const wchar_t* kResultWnd = L"FRM_CONSTELLATION_RESULT";
constexpr int32_t kCloseText = 400338;
constexpr int32_t kCountDownText = 400533;
// The count-down runs two seconds short of the mission result screen's.
constexpr int32_t kCountDownLead = 2;
constexpr size_t kResultSlots = 4;
constexpr int32_t kBoardIcons = 10;
// Times are in the unit of ResultNow. Ten icons at 0.15 apart fill the board in about 1.5, before
// the longer pause.
constexpr float kRevealStep = 0.15f;
constexpr float kRevealPause = 0.7f;
constexpr float kSpinDelay = 0.6f;
constexpr float kSpinLength = 4.1f;
// Measured from the start of the roulette, as kSpinDelay and kSpinLength are. The stop lies just
// after the full length, so the slowdown has reached its last stage by then.
constexpr float kSpinStop = 4.15f;
constexpr float kHighlightStep = 0.05f;
// Counted from the arrival of a member's reward. At 4.5 it is longer than kSpinStop, the time a
// roulette takes to stop.
constexpr float kMemberIconDelay = 4.5f;
constexpr int32_t kLastCandidateSlot = 8;

// Replaces the application's clock when set through SetClock; null means the accumulated
// application time is used.
QdConstellationEnterUIMgr::Clock g_pfnResultClock = nullptr;

// Returns false, with fNow untouched, when there is neither a replacement clock nor an
// application. Callers then skip their timed work.
bool ResultNow(float& fNow) {
  if (g_pfnResultClock != nullptr) {
    fNow = g_pfnResultClock();
    return true;
  }
  if (g_pkApp == nullptr) return false;
  fNow = g_pkApp->GetAccumTime();
  return true;
}

XUI::CXUI_Wnd* ActiveResult() { return constellationui::OpenWindow(kResultWnd); }

XUI::CXUI_Icon* IconOf(const XUI::CXUI_Wnd* pkWnd, const std::wstring& kId) {
  return dynamic_cast<XUI::CXUI_Icon*>(Child(pkWnd, kId.c_str()));
}

// The item number is read from the start of the icon's custom data. It begins at 0, which the
// roulette treats as no prize.
int32_t IconItem(const XUI::CXUI_Wnd& kIcon) {
  int32_t iItemNo = 0;
  kIcon.CopyCustomDataTo(&iItemNo, sizeof iItemNo);
  return iItemNo;
}

// The count rides in the icon record's fourth 32-bit field.
void SetIconCount(XUI::CXUI_Icon& kIcon, int32_t iCount) {
  // The record is changed as a copy and set back whole, which keeps its other fields.
  XUI::CXUI_Icon::IconRecord kRecord = kIcon.IconInfo();
  std::memcpy(kRecord.gameData, &iCount, sizeof iCount);
  kIcon.SetIconInfo(kRecord);
}

// Reads the same bytes that SetIconCount writes, so the two must agree on the place.
int32_t IconCount(const XUI::CXUI_Icon& kIcon) {
  int32_t iCount = 0;
  std::memcpy(&iCount, kIcon.IconInfo().gameData, sizeof iCount);
  return iCount;
}

// A missing builder counts as zero cells, so loops over it do nothing. A builder of 5 by 2 gives
// 10.
int32_t BuilderCells(const XUI::CXUI_Wnd* pkResult, const wchar_t* pcId) {
  auto* pkBuilder = dynamic_cast<XUI::CXUI_Builder*>(Child(pkResult, pcId));
  return pkBuilder != nullptr ? pkBuilder->CountX() * pkBuilder->CountY() : 0;
}

// Clears the icons named by the prefix plus 0 up to the cell count minus one, skipping missing
// ones. bGrey also removes the grey that MarkSelectedItem puts on a won icon.
void ClearIcons(const XUI::CXUI_Wnd* pkResult, const wchar_t* pcBuilder, const std::wstring& kPrefix, bool bGrey) {
  const int32_t iCells = BuilderCells(pkResult, pcBuilder);
  for (int32_t i = 0; i < iCells; ++i) {
    XUI::CXUI_Icon* pkIcon = IconOf(pkResult, kPrefix + std::to_wstring(i));
    if (pkIcon == nullptr) continue;
    pkIcon->ClearCustomData();
    SetIconCount(*pkIcon, 0);
    if (bGrey) pkIcon->SetGrayScale(false);
  }
}

// The extra pause of a highlight as the roulette slows down.
float SlowDown(int32_t iProgress, float fExtra) {
  if (iProgress >= 95) return fExtra + 0.0001f;
  if (iProgress >= 90) return 0.32f;
  if (iProgress >= 70) return 0.16f;
  if (iProgress >= 50) return 0.08f;
  if (iProgress >= 30) return 0.02f;
  return 0.0f;
}

}  // namespace

void QdConstellationEnterUIMgr::SetClock(Clock pfnClock) { g_pfnResultClock = pfnClock; }

void QdConstellationEnterUIMgr::OnResult(Kt::Stream& kPacket) {
  // The first roulette prize goes to ICON_MY_ITEM1, because slot 0 is filled by the slide with the
  // player's first reward.
  m_iRewardTurn = 1;
  std::wstring kCloseLabel = TTW(kCloseText);
  const QdMissionComplete& kMissionResult = QdMissionComplete::Instance();
  if (World().IsWorldModeEight() && kMissionResult.GetResultFlag() == 0) {
    kCloseLabel += TTW(kCountDownText);
    // With 30 seconds remaining the script receives 28.
    CallScript("UI_SetConstellationResultCountTimeSec", kMissionResult.GetRemainSeconds() - kCountDownLead);
  }
  XUI::CXUI_Manager* pkWindows = constellationui::Windows();
  XUI::CXUI_Wnd* pkResult = pkWindows != nullptr ? pkWindows->Activate(kResultWnd, false, std::wstring()) : nullptr;
  if (pkResult == nullptr) return;
  CallScript("CloseConstellationUI");
  if (XUI::CXUI_Wnd* pkClose = Child(pkResult, L"BTN_CANCLE")) pkClose->VSetText(kCloseLabel);
  // The reset must come before the packet is read: it clears the slots and the slot count that the
  // next lines fill.
  SetResultState(1);
  if (!kPacket.Pop(m_uiResultSlotCount)) return;
  CallScript("Constellation__ClearRecord");
  int32_t iMember = 0;
  // The count is stored as sent, but no more than four slots are read, which keeps the index
  // inside m_akResultSlots.
  for (uint32_t i = 0; i < std::min<uint32_t>(m_uiResultSlotCount, kResultSlots); ++i) {
    ReadResultSlot(kPacket, i, iMember);
  }
}

// Reads one member and fills either the player's own fields or the next party row. iMember counts
// only the other members that were shown, so the player's own slot or a member without a pilot
// leaves no gap in the rows.
void QdConstellationEnterUIMgr::ReadResultSlot(Kt::Stream& kPacket, uint32_t uiSlot, int32_t& iMember) {
  SConstellationResultSlot& kSlot = m_akResultSlots[uiSlot];
  int32_t iTarget = 0;
  if (!kPacket.Pop(kSlot.kName) || !kPacket.Pop(kSlot.iItemA) || !kPacket.Pop(kSlot.iBagGroup) ||
      !kPacket.Pop(iTarget) || !kPacket.Pop(kSlot.iItemB)) {
    return;
  }
  const QdPilot* pkPilot = QdPilotMan::Get().FindPilotByName(kSlot.kName, false);
  XUI::CXUI_Wnd* pkResult = ActiveResult();
  if (pkPilot == nullptr) return;
  // The own slot number and the roulette target are remembered here; the slide and the roulette
  // use them later. Targets of other members are read but not kept.
  if (QdPilotMan::Get().IsMyPlayer(pkPilot->GetGuid())) {
    m_iOwnSlot = static_cast<int32_t>(uiSlot);
    m_iRouletteTarget = iTarget;
    if (XUI::CXUI_Wnd* pkName = Child(pkResult, L"FRM_MY_ID")) pkName->VSetText(kSlot.kName);
    return;
  }
  const std::wstring kRow = std::to_wstring(iMember);
  if (XUI::CXUI_Wnd* pkName = Child(pkResult, (L"FRM_MY_PARTY_MEMBER" + kRow).c_str())) pkName->VSetText(kSlot.kName);
  // The trailing 0 is the first reward column of the row; later rewards are placed by
  // OnRewardResult.
  if (XUI::CXUI_Wnd* pkIcon = Child(pkResult, (L"ICON_ITEM_PARTY_MEMBER" + kRow + L"0").c_str())) {
    SetIconItem(pkIcon, kSlot.iItemB);
  }
  ++iMember;
}

// Enters a state and runs its entry work. States 1 and 6 are passed through: each calls this
// method again, so the caller finds state 2 or kResultReady on return.
void QdConstellationEnterUIMgr::SetResultState(int32_t iState) {
  m_iResultState = iState;
  switch (iState) {
    case 1:
      ResetResult(true);
      m_usSlideStep = 0;
      ClearResultWindow();
      m_iRouletteStep = 0;
      SetResultState(2);
      break;
    case kResultReady:
      // The three bonus values are filled before the panel that is updated next.
      m_bBonusPossible = CalcBonusCashItem(m_iBonusItem, m_iBonusNeed, m_iBonusHave);
      UpdateBonusPanel();
      break;
    case 4:
      UpdateBonusPanel();
      // Step 0 makes TurnRoulette take a new start time, so a further turn does not inherit the
      // last one's.
      m_iRouletteStep = 0;
      break;
    case 6:
      // The server is told of the stop before the ready state lets OnRewardResult accept another
      // turn.
      constellationui::SendEmpty(PT_C_M_NFY_CONSTELLATION_ROULETTE_STOP);
      SetResultState(kResultReady);
      break;
    default:
      break;
  }
}

// Does nothing when bReset is false. Otherwise it empties the slots and counters; the candidates
// and reveal index are set anew by step 0 of the slide.
void QdConstellationEnterUIMgr::ResetResult(bool bReset) {
  if (!bReset) return;
  m_iResultState = 0;
  m_iRouletteStep = 0;
  for (SConstellationResultSlot& kSlot : m_akResultSlots) kSlot = SConstellationResultSlot();
  m_uiResultSlotCount = 0;
  m_iOwnSlot = 0;
  ResetBonus();
}

void QdConstellationEnterUIMgr::ClearResultWindow() {
  XUI::CXUI_Wnd* pkResult = ActiveResult();
  if (pkResult == nullptr) return;
  const int32_t iSlots = BuilderCells(pkResult, L"BLD_SLOT");
  for (int32_t i = 0; i < iSlots; ++i) {
    constellationui::ShowChild(Child(pkResult, (L"FRM_C_RESULT_SLOT" + std::to_wstring(i)).c_str()), L"IMG_SELECT_ANI",
                               false);
  }
  // Only the board icons can have been greyed by MarkSelectedItem, so only they have it removed.
  ClearIcons(pkResult, L"BLD_SECLECT_ICON", L"ICON_SECLECT_ITEM", true);
  ClearIcons(pkResult, L"BLD_MY_ICON", L"ICON_MY_ITEM", false);
  // Every row prefix is cleared with each builder's cell count. Clearing a cell again changes
  // nothing.
  for (const wchar_t* pcBuilder : {L"BLD_PARTY_ICON1", L"BLD_PARTY_ICON2", L"BLD_PARTY_ICON3"}) {
    for (const wchar_t* pcRow : {L"ICON_ITEM_PARTY_MEMBER0", L"ICON_ITEM_PARTY_MEMBER1", L"ICON_ITEM_PARTY_MEMBER2"}) {
      ClearIcons(pkResult, pcBuilder, pcRow, false);
    }
  }
  for (const wchar_t* pcId : {L"FRM_MY_ID", L"FRM_MY_PARTY_MEMBER0", L"FRM_MY_PARTY_MEMBER1", L"FRM_MY_PARTY_MEMBER2"}) {
    if (XUI::CXUI_Wnd* pkName = Child(pkResult, pcId)) pkName->VSetText(std::wstring());
  }
  if (auto* pkClose = dynamic_cast<XUI::CXUI_Button*>(Child(pkResult, L"BTN_CANCLE"))) pkClose->VDisable(false);
}

// The states are tested one after the other, so a slide that ends by setting state 4 starts the
// roulette in the same call. Delayed member icons are served in whatever state the window is.
void QdConstellationEnterUIMgr::UpdateResult() {
  float fNow = 0.0f;
  if (!ResultNow(fNow)) return;
  if (m_iResultState == 2) UpdateResultSlide(fNow);
  if (m_iResultState == 4) TurnRoulette(fNow);
  ShowDelayedIcon(fNow);
}

// One member icon a frame, once its time has come.
void QdConstellationEnterUIMgr::ShowDelayedIcon(float fNow) {
  // Icons are queued in order of arrival, so the front one is always the earliest and the only one
  // that needs checking.
  if (m_kDelayedIcons.empty() || fNow - m_kDelayedIcons.front().fTime < kMemberIconDelay) return;
  const SDelayedIcon& kIcon = m_kDelayedIcons.front();
  if (XUI::CXUI_Wnd* pkIcon = Child(ActiveResult(), kIcon.kIconId.c_str())) SetIconItem(pkIcon, kIcon.iItemNo);
  // The entry leaves the queue even if its icon was not found. It must go last, since kIcon refers
  // to it.
  m_kDelayedIcons.pop_front();
}

// Runs one step of the slide per call. A false return leaves m_usSlideStep unchanged, so the next
// call tries the same step again; UpdateResult ignores the value.
bool QdConstellationEnterUIMgr::UpdateResultSlide(float fNow) {
  XUI::CXUI_Manager* pkWindows = constellationui::Windows();
  XUI::CXUI_Wnd* pkResult = ActiveResult();
  // A window that was closed during the slide is opened again.
  if (pkResult == nullptr && pkWindows != nullptr) pkResult = pkWindows->Activate(kResultWnd, false, std::wstring());
  if (pkResult == nullptr) return false;
  switch (m_usSlideStep) {
    case 0: {
      const QdPilot* pkPilot = QdPilotMan::Get().GetPlayerPilot();
      const CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
      if (pkUnit == nullptr) return false;
      QdItemBag kBag;
      const CItemBagMgr& kBags = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemBagMgr();
      // The candidates come from the own slot's bag group and the player's level. A result other
      // than 0 counts as failure, and the step is repeated.
      if (kBags.GetItemBag(m_akResultSlots[m_iOwnSlot].iBagGroup, pkUnit->GetLevel(), kBag) != 0) return false;
      m_kCandidates = kBag.GetElements();
      m_fNextRevealTime = fNow + kRevealStep;
      m_uiRevealIndex = 0;
      if (!CallScriptBool("InitConstellationResultSlide", lwUIWnd(pkResult))) return false;
      m_usSlideStep = 1;
      return true;
    }
    case 1:
      // The script decides when its part of the slide is over by returning true.
      if (CallScriptBool("UpdateConstellationResultSlide", lwUIWnd(pkResult), fNow)) m_usSlideStep = 2;
      return true;
    case 2:
      // Before the next reveal time this only waits; after it, one icon is shown per call.
      return fNow < m_fNextRevealTime || RevealNext(*pkResult, fNow);
    case 3: {
      if (fNow < m_fNextRevealTime) return true;
      XUI::CXUI_Wnd* pkFirst = Child(pkResult, L"ICON_MY_ITEM0");
      if (pkFirst == nullptr) return false;
      // The player's first reward is iItemA of the own slot, while member rows show iItemB.
      SetIconItem(pkFirst, m_akResultSlots[m_iOwnSlot].iItemA);
      PlayUISound(L"inchant-change-steppass");
      m_fNextRevealTime = fNow + kRevealPause;
      m_usSlideStep = 4;
      return true;
    }
    default:
      SetResultState(4);
      return true;
  }
}

// A board with fewer candidates than icons stops at the first missing one
// and never reaches the roulette.
bool QdConstellationEnterUIMgr::RevealNext(XUI::CXUI_Wnd& kResult, float fNow) {
  if (m_uiRevealIndex >= m_kCandidates.size()) return false;
  const tagItemBagElement& kEntry = m_kCandidates[m_uiRevealIndex];
  // An icon missing from the window is passed over silently, and the index still moves on.
  if (XUI::CXUI_Icon* pkIcon = IconOf(&kResult, L"ICON_SECLECT_ITEM" + std::to_wstring(m_uiRevealIndex))) {
    SetIconItem(pkIcon, kEntry.iItemNo);
    SetIconCount(*pkIcon, kEntry.nCount);
    PlayUISound(L"roulette_tick");
  }
  const uint32_t uiShown = m_uiRevealIndex++;
  // After the icon with index 9, 9 + 1 reaches 10 and the board is done; the longer pause follows.
  const bool bDone = uiShown + 1 >= static_cast<uint32_t>(kBoardIcons);
  m_fNextRevealTime = fNow + (bDone ? kRevealPause : kRevealStep);
  if (bDone) m_usSlideStep = 3;
  return true;
}

// Step 0 notes the start, 1 waits for kSpinDelay, 2 and 3 lead into the spin at 4, and 5 awards
// the prize. Step 2 becomes 3 and then 4 within one call, so the first highlight can follow at
// once.
void QdConstellationEnterUIMgr::TurnRoulette(float fNow) {
  switch (m_iRouletteStep) {
    case 0:
      m_fRouletteStart = fNow;
      m_fLastTick = fNow;
      m_fExtraDelay = 0.0f;
      m_iLastHighlight = kNoHighlight;
      m_iRouletteStep = 1;
      break;
    case 1:
      if (fNow - m_fRouletteStart > kSpinDelay) m_iRouletteStep = 2;
      break;
    case 2:
      m_iRouletteStep = 3;
      break;
    case 4:
      // The pause is updated before the highlight check below, which uses it in the same call.
      m_fExtraDelay = SlowDown(static_cast<int32_t>((fNow - m_fRouletteStart) / kSpinLength * 100.0f), m_fExtraDelay);
      break;
    case 5:
      // Without an open window the step stays at 5, so the prize and the notice to the server wait
      // until it is open.
      if (XUI::CXUI_Wnd* pkResult = ActiveResult()) {
        XUI::CXUI_Icon* pkWon = IconOf(pkResult, L"ICON_SECLECT_ITEM" + std::to_wstring(m_iRouletteTarget));
        const int32_t iWon = pkWon != nullptr ? IconItem(*pkWon) : 0;
        // The lowest two bits pick one of four own icons: turn 1 gives 1, turn 3 gives 3 and turn
        // 4 gives 0.
        XUI::CXUI_Icon* pkMine = IconOf(pkResult, L"ICON_MY_ITEM" + std::to_wstring(m_iRewardTurn & 3));
        if (iWon > 0 && pkMine != nullptr) {
          SetIconItem(pkMine, iWon);
          SetIconCount(*pkMine, IconCount(*pkWon));
        }
        PlayUISound(L"inchant-change-success");
        // The state moves on even when no prize could be read from the board, so the server still
        // gets its stop notice.
        SetResultState(6);
      }
      return;
    default:
      break;
  }
  if (m_iRouletteStep == 3) {
    m_iRouletteStep = 4;
  } else if (m_iRouletteStep != 4) {
    return;
  }
  XUI::CXUI_Wnd* pkResult = ActiveResult();
  if (pkResult == nullptr) {
    // A closed window ends the spin early and goes straight to the award step.
    m_iRouletteStep = 5;
    return;
  }
  const float fFill = std::min(100.0f, (fNow - m_fRouletteStart) / kSpinDelay * 100.0f);
  int32_t iSlot = Kt::RandomInRange(0, kLastCandidateSlot);
  // Highlights are at least 0.05 plus the extra pause apart: at 60 percent of the spin that is
  // 0.13.
  bool bDue = static_cast<int32_t>(fFill) == 100 && fNow - m_fLastTick > kHighlightStep + m_fExtraDelay;
  if (bDue) m_fLastTick = fNow;
  if (fNow - m_fRouletteStart > kSpinStop) {
    // The random slot gives way to the server's choice. bDue is forced so that this last highlight
    // is shown whatever the time since the previous one.
    iSlot = m_iRouletteTarget;
    MarkSelectedItem(pkResult, iSlot);
    bDue = true;
    m_iRouletteStep = 5;
  }
  if (!bDue) return;
  // The old highlight goes off before the new one goes on, so drawing the same slot twice still
  // leaves it lit.
  if (m_iLastHighlight != kNoHighlight) SetSlotHighlight(pkResult, m_iLastHighlight, false);
  SetSlotHighlight(pkResult, iSlot, true);
  PlayUISound(L"inchant-change-ing");
  m_iLastHighlight = iSlot;
}

// Switches the slot frame and its animation together; a slot that does not exist is ignored.
void QdConstellationEnterUIMgr::SetSlotHighlight(XUI::CXUI_Wnd* pkResult, int32_t iSlot, bool bOn) {
  XUI::CXUI_Wnd* pkSlot = Child(pkResult, (L"FRM_C_RESULT_SLOT" + std::to_wstring(iSlot)).c_str());
  if (pkSlot == nullptr) return;
  pkSlot->VVisible(bOn);
  constellationui::ShowChild(pkSlot, L"IMG_SELECT_ANI", bOn);
}

void QdConstellationEnterUIMgr::MarkSelectedItem(XUI::CXUI_Wnd* pkResult, int32_t iSlot) {
  if (XUI::CXUI_Wnd* pkIcon = Child(pkResult, (L"ICON_SECLECT_ITEM" + std::to_wstring(iSlot)).c_str())) {
    pkIcon->SetGrayScale(true);
  }
}

// Handles a further reward of the player or of a member, told apart by name. A short body, a
// closed window or item number 0 is ignored.
void QdConstellationEnterUIMgr::OnRewardResult(Kt::Stream& kPacket) {
  std::wstring kName;
  int32_t iTurn = 0;
  int32_t iTarget = 0;
  int32_t iItemNo = 0;
  if (!kPacket.Pop(kName) || !kPacket.Pop(iTurn) || !kPacket.Pop(iTarget) || !kPacket.Pop(iItemNo)) return;
  XUI::CXUI_Wnd* pkResult = ActiveResult();
  const QdPilot* pkPlayer = QdPilotMan::Get().GetPlayerPilot();
  if (pkResult == nullptr || iItemNo == 0 || pkPlayer == nullptr) return;
  if (kName == pkPlayer->GetName()) {
    // A turn is taken only in the ready state; otherwise it would change the target of a roulette
    // that is still running. The prize shown later is read from the board icon at iTarget, not
    // from iItemNo.
    if (m_iResultState != kResultReady) return;
    m_iRewardTurn = iTurn;
    m_iRouletteTarget = iTarget;
    SetResultState(4);
    return;
  }
  for (int32_t iMember = 0; iMember < 3; ++iMember) {
    XUI::CXUI_Wnd* pkName = Child(pkResult, (L"FRM_MY_PARTY_MEMBER" + std::to_wstring(iMember)).c_str());
    // Members are found by the name that ReadResultSlot wrote into their row.
    if (pkName == nullptr || pkName->Text() != kName) continue;
    // Turns 1, 2, 3 and 4 give columns 0, 1, 2 and 0. Adding 3 keeps the result from being
    // negative: turn 0 gives 2.
    const int32_t iColumn = ((iTurn - 1) % 3 + 3) % 3;
    float fNow = 0.0f;
    if (ResultNow(fNow)) {
      // The arrival time is stored with the icon, and ShowDelayedIcon shows it kMemberIconDelay
      // later.
      m_kDelayedIcons.push_back(
          {fNow, L"ICON_ITEM_PARTY_MEMBER" + std::to_wstring(iMember) + std::to_wstring(iColumn), iItemNo});
    }
    return;
  }
}
