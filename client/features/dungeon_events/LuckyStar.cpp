/*
 * Runs the client side of the lucky star event: packets change one shared state, and popups are
 * shown from it. LuckyStarProcessPacket takes the lock, lets one handler update the current record
 * and queue a popup, then refreshes the icon through AfterPacket. The front of the queue is the
 * popup to show; it stays there while its window is filled and leaves when the script reports the
 * window closed, which can open the next one. The lock is entered again by the same thread on
 * these paths, so it has to be re-entrant. Lua drives the windows through the functions bound in
 * RegisterLuckyStarEvent.
 */
#include "client/features/dungeon_events/LuckyStar.h"

#include <deque>

#include "base/memory/CAutoLock.h"
#include "base/memory/CCriticalSection.h"
#include "base/text/GUID.h"
#include "base/util/Clock.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/party/PartyChat.h"
#include "client/net/DispatchLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/feature/ManagerGlobals.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"
#include "platform/crt/Format.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace LuckyStar {

namespace {

constexpr const wchar_t* kIcon = L"BTN_LUCKYSTAR_ICON";
constexpr size_t kTextLength = 260;
constexpr int32_t kStarTexts = 2358;
constexpr int32_t kErrorTexts = 2329;
constexpr int32_t kWaitCode = 9;
constexpr int32_t kMsPerMinute = 60000;

// The event as far as it is known. Each packet carries only some of the fields, so a handler
// chooses whether to start from a blank record or from a copy of the current one.
struct SLuckyStarEventInfo {
  void Clear() { *this = SLuckyStarEventInfo(); }

  Kt::GUID m_kEventGuid;
  int32_t m_iCost = 0;
  int32_t m_iDrawNo = 0;
  int32_t m_iReserved = 0;
  int32_t m_iWaitTime = 0;
  int32_t m_iLuckyStar = 0;
  int32_t m_iLuckyStar2 = 0;
  int32_t m_iLuckyUserCount = 0;
  int32_t m_iTotalUserCount = 0;
  uint8_t m_byCustomKind = 0;
  int32_t m_iCustomValue = 0;
  int32_t m_iSelectedStar = 0;
  int32_t m_iBonus = 0;
};

enum ELuckyStarPopupKind : int32_t { LSP_SELECT = 1, LSP_RESULT = 2, LSP_CUSTOM_RESULT = 3, LSP_INFO = 4 };

// A waiting popup with its own copy of the record, so it still shows the values of its draw after
// the current record has moved on.
struct SLuckyStarPopup {
  int32_t iKind = LSP_SELECT;
  SLuckyStarEventInfo kInfo;
};

// uiRemainMs is the time left as measured at uiStampMs, so the two are set together; a remainder
// of 0 means no countdown. bJoined is kept apart from the record and outlives its replacement.
struct LuckyStarState {
  Kt::CCriticalSection kLock;
  SLuckyStarEventInfo kInfo;
  std::deque<SLuckyStarPopup> kQueue;
  bool bJoined = false;
  bool bAutoPopup = true;
  uint32_t uiRemainMs = 0;
  uint32_t uiStampMs = 0;
};

LuckyStarState& State() {
  static LuckyStarState s_kState;
  return s_kState;
}

// Limits a text to 260 characters; a shorter one passes unchanged.
std::wstring Cut(std::wstring kText) {
  if (kText.size() > kTextLength) kText.resize(kTextLength);
  return kText;
}

template <typename... A>
std::wstring FormatTT(int32_t iTextNo, const A&... args) {
  return Cut(crt::Format(TTW(iTextNo).c_str(), args...));
}

void ChatLine(const std::wstring& kText) { PartyChat::Log(kText); }
void Warn(const std::wstring& kText, int32_t iLevel) { QdChatMgrClient::Instance().AddWarnData(kText, iLevel, 0); }

XUI::CXUI_Manager* Manager() { return XUI::Globals().manager; }

XUI::CXUI_Wnd* CallWindow(const wchar_t* pcId) {
  return Manager() != nullptr ? Manager()->Call(pcId, false, std::wstring()) : nullptr;
}

void CloseWindow(const std::wstring& kId) {
  if (Manager() != nullptr) Manager()->Close(kId);
}

// Takes a null parent and returns null for it, so lookups can be nested and checked once at the
// end.
XUI::CXUI_Wnd* Child(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
  return pkParent != nullptr ? pkParent->GetControl(pcId) : nullptr;
}

void SetCost(XUI::CXUI_Wnd* pkPopup, int32_t iCost) {
  if (XUI::CXUI_Wnd* pkCost = Child(pkPopup, L"SFRM_LS_COSTMONEY")) pkCost->SetCustomData(&iCost, sizeof(iCost));
}

// The Lua interface decides whether the event may be shown at all.
bool IsVisible() { return CallScriptBool("LuckyStarUI_Visible"); }

// Shows the front popup without removing it; LuaPopupClose does that. With an empty queue it falls
// back to the info window for a player who has joined, or to the star selection while an event is
// known.
void LuckyStarPopupOpen() {
  LuckyStarState& kState = State();
  Kt::CAutoLock kLock(kState.kLock);
  if (!IsVisible()) return;
  if (kState.kQueue.empty()) {
    if (kState.bJoined) {
      CallWindow(L"SFRM_LS_INFOPOP");
    } else if (kState.kInfo.m_kEventGuid.IsNotNull()) {
      SetCost(CallWindow(L"SFRM_LS_SELECTPOP"), kState.kInfo.m_iCost);
    }
    return;
  }
  const SLuckyStarPopup& kFront = kState.kQueue.front();
  switch (kFront.iKind) {
    case LSP_SELECT: SetCost(CallWindow(L"SFRM_LS_SELECTPOP"), kFront.kInfo.m_iCost); return;
    // A second star other than 0 selects the window with two star images.
    case LSP_RESULT: CallWindow(kFront.kInfo.m_iLuckyStar2 != 0 ? L"SFRM_LS_RESULT_2" : L"SFRM_LS_RESULT_1"); return;
    case LSP_CUSTOM_RESULT: CallWindow(L"SFRM_LS_RESULT_CUSTOM"); return;
    default: return;
  }
}

void LuckyStarTryAutoPopup() {
  // During a map change nothing is opened; the popup stays queued and LuaEventUI can open it
  // later.
  if (!ManagerGlobals::IsMapMoving() && State().bAutoPopup) LuckyStarPopupOpen();
}

// Copies the record as it is now, so handlers must store their new values before they call this.
void Push(int32_t iKind) {
  LuckyStarState& kState = State();
  kState.kQueue.push_back({iKind, kState.kInfo});
}

// Returns true only for code 0. Code 9 gives the waiting time in minutes, so 180000 ms reads as 3.
// Another code picks its text by offset: code 1 shows text 2330 in a message box and in the chat.
bool LuckyStarCheckResult(int32_t iCode) {
  if (iCode == 0) return true;
  if (iCode == kWaitCode) {
    Warn(FormatTT(2358, State().kInfo.m_iWaitTime / kMsPerMinute), 1);
  } else {
    CallScript("CommonMsgBoxByTextTable", kErrorTexts + iCode, 1);
    ChatLine(TTW(kErrorTexts + iCode));
  }
  return false;
}

// Clears the joined flag and the current record but leaves the queue alone: results still waiting
// have their own copies and can be shown after the end.
void LuckyStarEventEnd() {
  LuckyStarState& kState = State();
  Kt::CAutoLock kLock(kState.kLock);
  kState.bJoined = false;
  kState.kInfo.Clear();
  if (kState.kQueue.empty() || (kState.kQueue.size() == 1 && kState.kQueue.front().iKind == LSP_SELECT)) {
    CloseWindow(kIcon);
  }
}

// Logs a packet that is too short. The false result lets RecvEvent leave at once, which also skips
// AfterPacket; the other handlers discard it and AfterPacket still runs.
bool Dropped(uint16_t usType) {
  DispatchDebugLine("lucky star packet %u ends early: dropped", static_cast<unsigned>(usType));
  return false;
}

// False for a notice of no event: nothing more is done then.
bool RecvEvent(Kt::Stream& kPacket) {
  LuckyStarState& kState = State();
  // Read into a local record first, so a packet that ends early leaves state and queue untouched.
  SLuckyStarEventInfo kInfo;
  uint8_t bySuppress = 0;
  if (!kPacket.Pop(kInfo.m_kEventGuid) || !kPacket.Pop(kInfo.m_iDrawNo) || !kPacket.Pop(kInfo.m_iReserved) ||
      !kPacket.Pop(kInfo.m_iWaitTime) || !kPacket.Pop(kInfo.m_iCost) || !kPacket.Pop(kInfo.m_iBonus) ||
      !kPacket.Pop(kInfo.m_iBonus) || !kPacket.Pop(bySuppress)) {
    return Dropped(PT_A_C_NFY_LUCKYSTAR_EVENT);
  }
  // A new notice replaces whatever was waiting, even when it names no event.
  kState.kQueue.clear();
  kState.kInfo = kInfo;
  if (kInfo.m_kEventGuid.IsNull()) return false;
  Push(LSP_SELECT);
  // A nonzero flag only holds back the automatic opening; the selection stays queued.
  if (bySuppress == 0) LuckyStarTryAutoPopup();
  return true;
}

void RecvJoin(Kt::Stream& kPacket) {
  int32_t iCode = 0;
  if (!kPacket.Pop(iCode)) return static_cast<void>(Dropped(PT_A_C_ANS_LUCKYSTAR_JOIN));
  if (!LuckyStarCheckResult(iCode)) return;
  State().bJoined = true;
  Warn(TTW(2356), 0);
}

void RecvChangeStar(Kt::Stream& kPacket) {
  int32_t iCode = 0;
  int32_t iStar = 0;
  // The star follows only after code 0, so a refusal is complete without it.
  if (!kPacket.Pop(iCode) || (iCode == 0 && !kPacket.Pop(iStar))) {
    return static_cast<void>(Dropped(PT_A_C_ANS_LUCKYSTAR_CHANGE_STAR));
  }
  if (!LuckyStarCheckResult(iCode)) return;
  // The old star is kept for the message before it is overwritten. If none was chosen, its name is
  // empty.
  const int32_t iOld = State().kInfo.m_iSelectedStar;
  State().kInfo.m_iSelectedStar = iStar;
  Warn(FormatTT(2355, LuckyStarName(iOld), LuckyStarName(iStar)), 0);
}

void RecvMyInfo(Kt::Stream& kPacket) {
  // Starts blank, unlike the results: fields this packet does not carry, such as the cost, go back
  // to 0.
  SLuckyStarEventInfo kInfo;
  uint32_t uiRemain = 0;
  if (!kPacket.Pop(kInfo.m_kEventGuid) || !kPacket.Pop(kInfo.m_iDrawNo) || !kPacket.Pop(kInfo.m_iReserved) ||
      !kPacket.Pop(kInfo.m_iWaitTime) || !kPacket.Pop(kInfo.m_iBonus) || !kPacket.Pop(uiRemain) ||
      !kPacket.Pop(kInfo.m_iSelectedStar) || !kPacket.Pop(kInfo.m_iCustomValue)) {
    return static_cast<void>(Dropped(PT_A_C_NFY_LUCKYSTAR_MY_INFO));
  }
  LuckyStarState& kState = State();
  kState.kInfo = kInfo;
  kState.uiRemainMs = uiRemain;
  kState.uiStampMs = Kt::TimeGetTime();
  // Having own event data implies having joined, so the flag is restored here without a join
  // answer.
  kState.bJoined = true;
}

void RecvResult(Kt::Stream& kPacket) {
  // Starts from the current record, so the event guid and the selected star survive the result.
  SLuckyStarEventInfo kInfo = State().kInfo;
  uint32_t uiRemain = 0;
  // The second star comes before the first in the packet, so the order of these reads matters.
  if (!kPacket.Pop(kInfo.m_iDrawNo) || !kPacket.Pop(kInfo.m_iLuckyStar2) || !kPacket.Pop(kInfo.m_iLuckyStar) ||
      !kPacket.Pop(kInfo.m_iLuckyUserCount) || !kPacket.Pop(kInfo.m_iTotalUserCount) || !kPacket.Pop(uiRemain)) {
    return static_cast<void>(Dropped(PT_A_C_NFY_LUCKYSTAR_RESULT));
  }
  LuckyStarState& kState = State();
  kState.kInfo = kInfo;
  kState.uiRemainMs = uiRemain;
  kState.uiStampMs = Kt::TimeGetTime();
  ChatLine(FormatTT(2375, kInfo.m_iDrawNo, LuckyStarName(kInfo.m_iLuckyStar)));
  ChatLine(Cut(crt::Format(L"%s / %s : %d / %d", TTW(2371), TTW(2372), kInfo.m_iLuckyUserCount,
                           kInfo.m_iTotalUserCount)));
  Push(LSP_RESULT);
  // Done after Push on purpose of order: for draw 5 the queued result keeps 5 while the current
  // record moves on to 6.
  ++kState.kInfo.m_iDrawNo;
  LuckyStarTryAutoPopup();
}

void RecvCustomResult(Kt::Stream& kPacket) {
  SLuckyStarEventInfo kInfo = State().kInfo;
  if (!kPacket.Pop(kInfo.m_byCustomKind) || !kPacket.Pop(kInfo.m_iDrawNo) || !kPacket.Pop(kInfo.m_iCustomValue)) {
    return static_cast<void>(Dropped(PT_A_C_NFY_LUCKYSTAR_CUSTOM_RESULT));
  }
  LuckyStarState& kState = State();
  kState.kInfo = kInfo;
  // Kind 1 has its own text; every other kind shares the second one.
  ChatLine(FormatTT(kInfo.m_byCustomKind == 1 ? 2376 : 2377, kInfo.m_iDrawNo));
  ChatLine(Cut(crt::Format(L"%s : +%d", TTW(2350), kInfo.m_iBonus)));
  ChatLine(Cut(crt::Format(L"%s : %d", TTW(2351), kInfo.m_iCustomValue)));
  Push(LSP_CUSTOM_RESULT);
  // As with the normal result, the queued copy keeps the number of the finished draw.
  ++kState.kInfo.m_iDrawNo;
  LuckyStarTryAutoPopup();
}

void RecvEnd(Kt::Stream& kPacket) {
  Kt::GUID kEvent;
  std::wstring kMessage;
  if (!kPacket.Pop(kEvent) || !kPacket.Pop(kMessage)) return static_cast<void>(Dropped(PT_A_C_NFY_LUCKYSTAR_END));
  LuckyStarEventEnd();
  // The server's message is preferred; an empty one is replaced by a fixed text.
  ChatLine(kMessage.empty() ? TTW(2340) : kMessage);
}

// Runs after a handled packet. The icon is called up only if there is something to open, the
// interface is visible and no popup is open already.
void AfterPacket() {
  LuckyStarState& kState = State();
  if (kState.kInfo.m_iDrawNo < 1) kState.kInfo.m_iDrawNo = 0;
  if ((!kState.kQueue.empty() || kState.bJoined) && IsVisible() && !CallScriptBool("LuckyStarUI_IsOpenPopup")) {
    CallWindow(kIcon);
  }
  CallScript("LuckyStarUI_Animation");
}

}  // namespace

// Stars run from 1 to 12, which gives texts 2359 to 2370; any other number gives an empty name.
std::wstring LuckyStarName(int32_t iStar) {
  if (iStar < 1 || iStar > 12) return std::wstring();
  return Cut(crt::Format(L"%s", TTW(kStarTexts + iStar)));
}

void LuckyStarProcessPacket(uint16_t usType, Kt::Stream& kPacket) {
  // Held for the whole packet, which is why the handlers use the state without locking it
  // themselves.
  Kt::CAutoLock kLock(State().kLock);
  switch (usType) {
    case PT_A_C_NFY_LUCKYSTAR_EVENT:
      if (!RecvEvent(kPacket)) return;
      break;
    case PT_A_C_ANS_LUCKYSTAR_JOIN: RecvJoin(kPacket); break;
    case PT_A_C_ANS_LUCKYSTAR_CHANGE_STAR: RecvChangeStar(kPacket); break;
    case PT_A_C_NFY_LUCKYSTAR_MY_INFO: RecvMyInfo(kPacket); break;
    case PT_A_C_NFY_LUCKYSTAR_RESULT: RecvResult(kPacket); break;
    case PT_A_C_NFY_LUCKYSTAR_CUSTOM_RESULT: RecvCustomResult(kPacket); break;
    case PT_A_C_NFY_LUCKYSTAR_END: RecvEnd(kPacket); break;
    // An unknown type leaves before AfterPacket, so neither state nor icon changes.
    default: return;
  }
  AfterPacket();
}

namespace {

void LuaEventInit() {
  {
    LuckyStarState& kState = State();
    // The inner block frees the lock before the script is called.
    Kt::CAutoLock kLock(kState.kLock);
    kState.kInfo.Clear();
    kState.kQueue.clear();
    kState.bJoined = false;
    kState.bAutoPopup = true;
    kState.uiRemainMs = 0;
    kState.uiStampMs = 0;
  }
  CallScript("LuckyStarUI_Clear");
}

void LuaEventUI() {
  LuckyStarState& kState = State();
  if (!IsVisible() || (kState.kQueue.empty() && !kState.bJoined)) return CloseWindow(kIcon);
  CallWindow(kIcon);
  // The queue is checked here because LuckyStarPopupOpen would otherwise fall back to the info
  // window for a joined player.
  if (!kState.kQueue.empty() && kState.bAutoPopup) LuckyStarPopupOpen();
}

lwGUID LuaEventGuid() { return lwGUID(State().kInfo.m_kEventGuid); }
bool LuaIsAutoPopup() { return State().bAutoPopup; }
void LuaSetAutoPopup(bool bOn) { State().bAutoPopup = bOn; }

// Moves the queue on by one, whatever window was closed. With a selection and a result waiting,
// the result becomes the front entry and opens at once if automatic popups are on.
void LuaPopupClose(lwUIWnd kWnd) {
  LuckyStarState& kState = State();
  Kt::CAutoLock kLock(kState.kLock);
  if (XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd()) CloseWindow(pkWnd->ID());
  if (!kState.kQueue.empty()) kState.kQueue.pop_front();
  CallWindow(kIcon);
  // The icon goes again when no event, popup or participation is left.
  if (kState.kInfo.m_kEventGuid.IsNull() && kState.kQueue.empty() && !kState.bJoined) CloseWindow(kIcon);
  if (!kState.kQueue.empty() && kState.bAutoPopup) LuckyStarPopupOpen();
}

void ShowStar(XUI::CXUI_Wnd& kImage, int32_t iStar) {
  // The number is padded to two digits: star 3 gives evtLsB03.tga. The plain number is kept as the
  // image's custom data.
  kImage.SetDefaultImgName(Cut(crt::Format(L"../Data/6_ui/event/evtLsB%02d.tga", iStar)));
  lwUIWnd(&kImage).SetCustomDataAsInt(iStar);
}

using PopupFiller = void (*)(XUI::CXUI_Wnd& kWnd, const SLuckyStarEventInfo& kInfo);

// The popup made visible and filled from the front entry's record, under
// the module lock; nothing for a nil window, no filling with an empty
// queue.
void ShowFront(lwUIWnd kWnd, PopupFiller pfnFill) {
  Kt::CAutoLock kLock(State().kLock);
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  if (pkWnd == nullptr) return;
  pkWnd->VVisible(true);
  if (!State().kQueue.empty()) pfnFill(*pkWnd, State().kQueue.front().kInfo);
}

void FillResult(XUI::CXUI_Wnd& kWnd, const SLuckyStarEventInfo& kInfo) {
  XUI::CXUI_Wnd* pkWnd = &kWnd;
  XUI::CXUI_Wnd* pkColor = Child(pkWnd, L"SFRM_COLORBOX");
  XUI::CXUI_Wnd* pkLine = Child(pkWnd, L"SFRM_LINEBOX");
  XUI::CXUI_Wnd* pkText = Child(pkColor, L"FRM_INFO_TEXT");
  XUI::CXUI_Wnd* pkLucky = Child(pkColor, L"SFRM_LS_LUCKYUSER_NUM");
  XUI::CXUI_Wnd* pkTotal = Child(pkColor, L"SFRM_LS_TOTALUSER_NUM");
  // pkColor needs no check of its own, since its children are null without it. Nothing is filled
  // if one of these parts is missing.
  if (pkLine == nullptr || pkText == nullptr || pkLucky == nullptr || pkTotal == nullptr) return;
  pkText->VSetText(FormatTT(2347, kInfo.m_iDrawNo, LuckyStarName(kInfo.m_iLuckyStar)));
  pkLucky->VSetText(std::to_wstring(kInfo.m_iLuckyUserCount));
  pkTotal->VSetText(std::to_wstring(kInfo.m_iTotalUserCount));
  XUI::CXUI_Wnd* pkFirst = Child(pkLine, L"FRM_I1");
  if (kInfo.m_iLuckyStar2 != 0) {
    XUI::CXUI_Wnd* pkSecond = Child(pkLine, L"FRM_I2");
    // With two stars both images must exist, or neither is set.
    if (pkFirst == nullptr || pkSecond == nullptr) return;
    ShowStar(*pkFirst, kInfo.m_iLuckyStar);
    ShowStar(*pkSecond, kInfo.m_iLuckyStar2);
  } else if (pkFirst != nullptr) {
    ShowStar(*pkFirst, kInfo.m_iLuckyStar);
  }
}

void FillCustomResult(XUI::CXUI_Wnd& kWnd, const SLuckyStarEventInfo& kInfo) {
  XUI::CXUI_Wnd* pkWnd = &kWnd;
  XUI::CXUI_Wnd* pkColor = Child(pkWnd, L"SFRM_COLORBOX");
  XUI::CXUI_Wnd* pkText = Child(pkColor, L"FRM_INFO_TEXT");
  // Both values sit in controls of the same name, so each is reached through its own parent box.
  XUI::CXUI_Wnd* pkBonus = Child(Child(pkColor, L"SFRM_COLORBOX2_1"), L"SFRM_COLORBOX3");
  XUI::CXUI_Wnd* pkValue = Child(Child(pkColor, L"SFRM_COLORBOX2_2"), L"SFRM_COLORBOX3");
  if (pkText == nullptr || pkBonus == nullptr || pkValue == nullptr) return;
  pkText->VSetText(FormatTT(kInfo.m_byCustomKind == 1 ? 2348 : 2349, kInfo.m_iDrawNo));
  pkBonus->VSetText(crt::Format(L"+%d", kInfo.m_iBonus));
  pkValue->VSetText(crt::Format(L"%d", kInfo.m_iCustomValue));
}

void LuaResultDisplay(lwUIWnd kWnd) { ShowFront(kWnd, &FillResult); }
void LuaResultCustomDisplay(lwUIWnd kWnd) { ShowFront(kWnd, &FillCustomResult); }

void LuaInfoDisplay(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  if (pkWnd == nullptr) return;
  pkWnd->VVisible(true);
  // Uses the current record, not the queue, because this window is the one opened when the queue
  // is empty. After a result the draw number is already that of the next draw.
  const SLuckyStarEventInfo& kInfo = State().kInfo;
  if (XUI::CXUI_Wnd* pkText = Child(Child(pkWnd, L"SFRM_COLORBOX"), L"FRM_INFO_TEXT")) {
    pkText->VSetText(FormatTT(2352, kInfo.m_iDrawNo, LuckyStarName(kInfo.m_iSelectedStar)));
  }
}

lwWString LuaNextEventTime() {
  LuckyStarState& kState = State();
  Kt::CAutoLock kLock(kState.kLock);
  if (kState.uiRemainMs == 0) return lwWString();
  const uint32_t uiNow = Kt::TimeGetTime();
  // Unsigned subtraction stays right when the millisecond clock wraps: a stamp of 4294967290 and a
  // time of 10 give 16.
  const uint32_t uiElapsed = uiNow - kState.uiStampMs;
  // Checked before subtracting, as the unsigned remainder would otherwise wrap to a huge value.
  // The 0 stored here ends the countdown for later calls.
  if (uiElapsed >= kState.uiRemainMs) {
    kState.uiRemainMs = 0;
    kState.uiStampMs = 0;
    return lwWString();
  }
  // Only the time since the last call is taken off, so the stamp must move along with the
  // remainder.
  kState.uiRemainMs -= uiElapsed;
  kState.uiStampMs = uiNow;
  const uint32_t uiSeconds = kState.uiRemainMs / 1000;
  // Days, hours, minutes and seconds: 90061000 ms give 1, 1, 1 and 1.
  const uint32_t auiParts[] = {kState.uiRemainMs / 86400000, uiSeconds / 3600 % 24, uiSeconds / 60 % 60,
                               uiSeconds % 60};
  std::wstring kText;
  for (size_t i = 0; i < 4; ++i) {
    // Parts of 0 are left out, and texts 174 to 177 supply the units in the same order. With less
    // than a second left the text is empty although the countdown still runs.
    if (auiParts[i] > 0) kText += crt::Format(L"%d%s ", auiParts[i], TTW(174 + static_cast<int32_t>(i)));
  }
  return lwWString(Cut(kText));
}

}  // namespace

void RegisterLuckyStarEvent(lua_State* L) {
  using lua_tinker::def;
  def(L, "LuckyStarEventInit", &LuaEventInit);
  def(L, "LuckyStarEventUI", &LuaEventUI);
  def(L, "GetLuckyStarEventGuid", &LuaEventGuid);
  def(L, "IsLuckyStarAutoPopup", &LuaIsAutoPopup);
  def(L, "LuckyStarAutoPopup", &LuaSetAutoPopup);
  def(L, "LuckyStarPopupOpen", &LuckyStarPopupOpen);
  def(L, "LuckyStarPopupClose", &LuaPopupClose);
  def(L, "LuckyStarResultDisplay", &LuaResultDisplay);
  def(L, "LuckyStarResultCustomDisplay", &LuaResultCustomDisplay);
  def(L, "LuckyStarInfoDisplay", &LuaInfoDisplay);
  def(L, "LuckyStarNextEventTime", &LuaNextEventTime);
}

}  // namespace LuckyStar
