// The couple search windows, the sweethearts' play time and wedding
// screens, and the sweetheart notices (50302).
#include <algorithm>
#include <string>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientSwitches.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/couple/ICoupleWorld.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/net/ports/SChatLog.h"
#include "client/net/state/MapName.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/ui/FitTextToWnd.h"
#include "platform/crt/Format.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Both row counts must match the controls the windows hold: DrawRows looks for FRM_INFO_0 to
// FRM_INFO_4 in the auto match window and 0 to 9 in the find window.
constexpr int32_t kAutoMatchRows = 5;
constexpr int32_t kFindRows = 10;
constexpr int32_t kFitMargin = 10;
constexpr int32_t kLastPageText = 450064;
constexpr int32_t kFirstPageText = 450065;
// The limit is in 16-bit units, not bytes: 1024 / 2 gives 512.
constexpr size_t kPageTextUnits = 1024 / sizeof(char16_t);
constexpr int64_t kMoneyUnit = 10000;
constexpr uint8_t kChatSystem = 11;
constexpr const wchar_t* kSweetHeartWnd = L"SFRM_SWEETHEART_IF";
constexpr const wchar_t* kPlayTimeWnd = L"FRM_SWEETHEART_PLAYTIME";
constexpr const wchar_t* kWeddingWnd = L"FRM_SWEETHEART_PLAY";
constexpr const wchar_t* kWeddingEndWnd = L"FRM_SWEETHEART_PLAYEND";

// Null before the window library is up (or after it is gone): no window
// opens or closes then.
XUI::CXUI_Manager* Windows() { return XUI::Globals().manager; }

// Callers must test the result: it is null without a window manager, and also when Activate gives
// no window. An open window is reused, so its old contents stay until the caller draws over them.
XUI::CXUI_Wnd* ActiveOrActivated(const std::wstring& kId) {
  XUI::CXUI_Manager* pkWindows = Windows();
  if (pkWindows == nullptr) return nullptr;
  XUI::CXUI_Wnd* pkWnd = pkWindows->FindActive(kId);
  return pkWnd != nullptr ? pkWnd : pkWindows->Activate(kId, false, std::wstring());
}

// Opens the window unless one of its id is open already.
void OpenOnce(const std::wstring& kId) {
  XUI::CXUI_Manager* pkWindows = Windows();
  XUI::CXUI_Wnd* pkWnd = nullptr;
  if (pkWindows != nullptr && !pkWindows->IsActivate(kId, pkWnd)) pkWindows->Activate(kId, false, std::wstring());
}

void Close(const wchar_t* pcId) {
  if (XUI::CXUI_Manager* pkWindows = Windows()) pkWindows->Close(pcId);
}

// Asks the window itself first, then goes down into each child in turn. A match deep under an
// earlier child therefore wins over a nearer one under a later child. Null when the whole tree has
// none.
XUI::CXUI_Wnd* FindInside(const XUI::CXUI_Wnd& kWnd, const std::wstring& kId) {
  if (XUI::CXUI_Wnd* pkChild = kWnd.GetControl(kId)) return pkChild;
  for (size_t i = 0; i < kWnd.GetChildCount(); ++i) {
    if (XUI::CXUI_Wnd* pkFound = FindInside(*kWnd.GetChildAt(i), kId)) return pkFound;
  }
  return nullptr;
}

std::wstring LocationText(int32_t iMapNo) {
  // Maps 1 to 3 take their names from texts 113 to 115 (map 2 gives 112 + 2 = 114); other numbers
  // go to the map name table.
  if (iMapNo >= 1 && iMapNo <= 3) return TTW(112 + iMapNo);
  std::wstring kName;
  GetMapName(iMapNo, kName);
  return kName;
}

void FitText(XUI::CXUI_Wnd* pkRow, const wchar_t* pcId, const std::wstring& kText) {
  XUI::CXUI_Wnd* pkText = pkRow->GetControl(pcId);
  // The text gets the control's width less 10, so a control 100 wide leaves 90 before the dots are
  // needed.
  if (pkText != nullptr) SetFitTextToWnd(pkText, kText, L"...", pkText->Width() - kFitMargin);
}

void DrawRows(XUI::CXUI_Wnd& kWnd, const std::vector<SCoupleCandidate>& kList, size_t uiFirst, int32_t iRows) {
  // Stands in for the rows past the list's end. Those rows must still be drawn, or a short last
  // page would keep candidates of the page before: with 13 entries and uiFirst 10, rows 0 to 2
  // show entries 10 to 12 and rows 3 to 9 go blank.
  const SCoupleCandidate kEmpty;
  for (int32_t i = 0; i < iRows; ++i) {
    const size_t uiAt = uiFirst + static_cast<size_t>(i);
    const SCoupleCandidate& kCandidate = uiAt < kList.size() ? kList[uiAt] : kEmpty;
    QdClientCoupleMgr::DrawCandidateRow(kWnd.GetControl(L"FRM_INFO_" + std::to_wstring(i)), kCandidate);
    QdClientCoupleMgr::DrawCandidateButton(kWnd.GetControl(L"BTN_INFO_BTN_" + std::to_wstring(i)), kCandidate);
  }
}

void SystemLine(int32_t iTextNo, const std::wstring& kName1, const std::wstring& kName2) {
  const std::wstring kText = FormatTTWOrEmpty(iTextNo, 0, kName1, kName2);
  // An empty result means there is nothing to show, for instance a text that will not take the
  // names, so no blank line enters the log.
  if (kText.empty()) return;
  SChatLog kLine(kChatSystem);
  QdChatMgrClient::Instance().AddLogMessage(kLine, kText, true, 0, 1, 0, 0);
}

}  // namespace

void QdClientCoupleMgr::ShowAutoMatch(const std::vector<SCoupleCandidate>& kList) {
  if (!ClientSwitches().bUseCoupleUI) return;
  XUI::CXUI_Wnd* pkWnd = ActiveOrActivated(L"SFRM_COUPLE_AUTO_MATCH");
  if (pkWnd != nullptr) DrawRows(*pkWnd, kList, 0, kAutoMatchRows);
}

void QdClientCoupleMgr::ShowFindPage(const std::vector<SCoupleCandidate>& kList, int32_t iPage) {
  if (!ClientSwitches().bUseCoupleUI) return;
  XUI::CXUI_Wnd* pkWnd = ActiveOrActivated(L"SFRM_COUPLE_FIND");
  if (pkWnd == nullptr) return;
  // The page counts from 0. A negative page is raised to 0 before the cast, which would otherwise
  // turn it into a huge index and blank every row.
  DrawRows(*pkWnd, kList, static_cast<size_t>(std::max(iPage, 0)) * kFindRows, kFindRows);
  XUI::CXUI_Wnd* pkPage = pkWnd->GetControl(L"SFRM_PAGE_NO");
  if (pkPage == nullptr) return;
  std::wstring kText = crt::Format(L"{C=0xFFA0410D/}%d{C=0xFF4D3413/}/%d", iPage + 1,
                                   static_cast<int32_t>(kList.size() / kFindRows + 1));
  FitTextBuffer(kText, kPageTextUnits);
  pkPage->VSetText(kText);
}

// An empty candidate clears all three texts instead of leaving them alone, since the same row
// controls serve every page. A missing row or text control is skipped.
void QdClientCoupleMgr::DrawCandidateRow(XUI::CXUI_Wnd* pkRow, const SCoupleCandidate& kCandidate) {
  if (pkRow == nullptr) return;
  const bool bEmpty = kCandidate.IsEmpty();
  FitText(pkRow, L"SFRM_LOCATION", bEmpty ? std::wstring() : LocationText(kCandidate.iMapNo));
  FitText(pkRow, L"SFRM_NAME", bEmpty ? std::wstring() : kCandidate.kName);
  if (XUI::CXUI_Wnd* pkLevel = pkRow->GetControl(L"SFRM_LEVEL")) {
    pkLevel->VSetText(bEmpty ? std::wstring() : std::to_wstring(kCandidate.usLevel));
  }
}

void QdClientCoupleMgr::DrawCandidateButton(XUI::CXUI_Wnd* pkButton, const SCoupleCandidate& kCandidate) {
  if (pkButton == nullptr) return;
  // The GUID is set even when the button is about to be hidden, so a row past the list's end does
  // not keep the GUID of the candidate drawn there before.
  pkButton->SetOwnerGuid(kCandidate.kCharGuid);
  pkButton->VVisible(!kCandidate.IsEmpty());
}

void QdClientCoupleMgr::FindNextPage() {
  // Asks whether the next page has a first entry. With 25 candidates, page 1 gives 10 + 10 = 20 <
  // 25 and moves on; page 2 gives 30 and shows the last page notice. The page must not be negative
  // here because of the cast.
  if (static_cast<size_t>(m_iCandidatePage) * kFindRows + kFindRows < m_kCandidates.size()) {
    // The page number moves before the window is drawn, so it stays moved even when ShowFindPage
    // returns early.
    ShowFindPage(m_kCandidates, ++m_iCandidatePage);
  } else {
    QdChatMgrClient::Instance().ShowMsgBoxLogTT(kLastPageText);
  }
}

void QdClientCoupleMgr::FindPrevPage() {
  if (m_iCandidatePage > 0) {
    ShowFindPage(m_kCandidates, --m_iCandidatePage);
  } else {
    QdChatMgrClient::Instance().ShowMsgBoxLogTT(kFirstPageText);
  }
}

void QdClientCoupleMgr::SetQuestTimer(bool bOn) {
  // The reference is the second from which play time is counted. Switching off sets it to 0, which
  // CheckSweetHeartQuestTime also takes as not counting.
  m_kInfo.i64PlayTimeRef = bOn ? World().NowSeconds() : 0;
  m_bPlayTimeCounting = bOn;
}

void QdClientCoupleMgr::CheckSweetHeartQuestTime() {
  if (!m_bPlayTimeCounting || !IamHaveCouple() || m_kInfo.i64PlayTimeRef <= 0) return;
  const int64_t i64Now = World().NowSeconds();
  // A clock that went back gives 0 here. Nothing is then taken off and the old reference stays.
  const int64_t i64Elapsed = std::max<int64_t>(i64Now - m_kInfo.i64PlayTimeRef, 0);
  if (i64Elapsed > 0) UpdateQuestTime(i64Now, i64Elapsed);
}

void QdClientCoupleMgr::UpdateQuestTime(int64_t i64Now, int64_t i64Elapsed) {
  // The first two tests repeat those of CheckSweetHeartQuestTime, so the method also holds when
  // called by itself; the partner's GUID is tested only here.
  if (!m_bPlayTimeCounting || !IamHaveCouple() || m_kInfo.kPartnerGuid.IsNull()) return;
  // The time left stops at 0. With 600 left, a reference of 1000 and now 1005, 595 remain and the
  // reference becomes 1005; without moving it, the next call would take the same 5 seconds again.
  m_kInfo.i64PlayTime = std::max<int64_t>(m_kInfo.i64PlayTime - std::max<int64_t>(i64Elapsed, 0), 0);
  m_kInfo.i64PlayTimeRef = i64Now;
}

void QdClientCoupleMgr::CoupleSweetHeartUI() const {
  Close(kSweetHeartWnd);
  // A negative time closes the play time window and a positive one opens it; exactly 0 leaves it
  // as it is.
  if (m_kInfo.i64PlayTime < 0) {
    Close(kPlayTimeWnd);
  } else if (m_kInfo.i64PlayTime > 0) {
    OpenOnce(kPlayTimeWnd);
  }
}

bool QdClientCoupleMgr::OnPlayTime(uint8_t byResult, Kt::Stream& kPacket) {
  int64_t i64PlayTime = 0;
  // The time is read before the result is looked at, so a packet without it fails for unknown
  // results too.
  if (!kPacket.Pop(i64PlayTime)) return false;
  switch (byResult) {
    case 0: case 13:
      // Results 0 and 13 keep the time sent but stop the count and close both windows.
      m_kInfo.i64PlayTime = i64PlayTime;
      SetQuestTimer(false);
      Close(kSweetHeartWnd);
      Close(kPlayTimeWnd);
      break;
    case 1:
      m_kInfo.i64PlayTime = i64PlayTime;
      SetQuestTimer(true);
      Close(kSweetHeartWnd);
      OpenOnce(kPlayTimeWnd);
      break;
    // The count stops here as well, but the play time window is opened to show the time, and the
    // sweetheart window is not touched.
    case 5:
      m_kInfo.i64PlayTime = i64PlayTime;
      SetQuestTimer(false);
      OpenOnce(kPlayTimeWnd);
      break;
    default:
      break;
  }
  return true;
}

bool QdClientCoupleMgr::ReadWedding(Kt::Stream& kPacket, std::wstring& kName1, int32_t& iOrder,
                                    std::wstring& kName2) {
  int32_t iValue = 0;
  // The last number is read only so that a packet without it fails; its value goes no further.
  // Reading stops at the first part missing, and the earlier outputs may be filled by then.
  return kPacket.Pop(kName1) && kPacket.Pop(iOrder) && kPacket.Pop(kName2) && kPacket.Pop(iValue);
}

bool QdClientCoupleMgr::ShowWeddingPlay(const std::wstring& kName1, int32_t iOrder, const std::wstring& kName2) {
  Close(kSweetHeartWnd);
  XUI::CXUI_Manager* pkWindows = Windows();
  if (pkWindows == nullptr) return false;
  XUI::CXUI_Wnd* pkWnd = nullptr;
  // A screen already open counts as success and keeps the names it has.
  if (pkWindows->IsActivate(kWeddingWnd, pkWnd)) return true;
  pkWnd = pkWindows->Activate(kWeddingWnd, false, std::wstring());
  XUI::CXUI_Wnd* pkText1 = pkWnd != nullptr ? FindInside(*pkWnd, L"FRM_SWEETHEART_TEXT1") : nullptr;
  XUI::CXUI_Wnd* pkText2 = pkWnd != nullptr ? FindInside(*pkWnd, L"FRM_SWEETHEART_TEXT2") : nullptr;
  // False when either text control is missing, though the window itself may be open by now.
  if (pkText1 == nullptr || pkText2 == nullptr) return false;
  // Order 1 keeps the names as sent and any other value swaps them: "A", 1, "B" shows A then B,
  // while "A", 2, "B" shows B then A.
  pkText1->SetPlainText(iOrder == 1 ? kName1 : kName2);
  pkText2->SetPlainText(iOrder == 1 ? kName2 : kName1);
  return true;
}

bool QdClientCoupleMgr::OnWedding(uint8_t byResult, Kt::Stream& kPacket) {
  std::wstring kName1;
  std::wstring kName2;
  int32_t iOrder = 0;
  switch (byResult) {
    case 1:
      if (!ReadWedding(kPacket, kName1, iOrder, kName2)) return false;
      // The outcome is not passed on: the packet was read whole, and that is what the return value
      // tells.
      ShowWeddingPlay(kName1, iOrder, kName2);
      return true;
    case 7:
      if (!kPacket.Pop(kName1)) return false;
      QdChatMgrClient::Instance().ShowMsgBoxLog(FormatTTWOrEmpty(450099, 0, kName1));
      return true;
    default:
      QdChatMgrClient::Instance().ShowMsgBoxLogTT(byResult == 8 ? 450046 : 700013);
      return true;
  }
}

bool QdClientCoupleMgr::RecvSweetHeartNotify(Kt::Stream& kPacket) {
  uint8_t bySub = 0;
  if (!kPacket.Pop(bySub)) return false;
  std::wstring kText1;
  std::wstring kText2;
  uint8_t byFlag = 0;
  int32_t iValue = 0;
  int64_t i64Money = 0;
  QdChatMgrClient& kChat = QdChatMgrClient::Instance();
  switch (bySub) {
    case 1: case 12:
      if (!kPacket.Pop(kText1) || !kPacket.Pop(kText2)) return false;
      SystemLine(bySub == 1 ? 450142 : 450143, kText1, kText2);
      return true;
    case 3: case 5:
      if (!kPacket.Pop(byFlag)) return false;
      // Any flag but 1 is accepted without a notice.
      if (byFlag == 1) kChat.ShowMsgBoxLogTT(bySub == 3 ? 450123 : 450122);
      return true;
    case 6:
      if (!kPacket.Pop(iValue)) return false;
      // The text number itself comes from the server.
      kChat.ShowMsgBoxLogTT(iValue);
      return true;
    case 7:
      if (!ReadWedding(kPacket, kText1, iValue, kText2)) return false;
      // The fanfare follows only a screen that is up, including one that was open before this
      // notice.
      if (ShowWeddingPlay(kText1, iValue, kText2)) CallScript("WeddingFanfare");
      return true;
    case 8:
      Close(kSweetHeartWnd);
      OpenOnce(kWeddingEndWnd);
      CallScript("WeddingBalloon");
      return true;
    case 9:
      if (!kPacket.Pop(i64Money)) return false;
      // The division is whole and comes before the conversion, so 25999 reaches the script as 2.
      CallScript("SweetHeart_TotalMoney", static_cast<double>(i64Money / kMoneyUnit));
      return true;
    case 11:
      if (!kPacket.Pop(kText1) || !kPacket.Pop(kText2)) return false;
      // The converted strings live until the end of this statement, so the pointers hold only
      // during the call.
      CallScript("SweetHeartVillageNPC_Talk", MB(kText1).c_str(), MB(kText2).c_str());
      return true;
    default:
      // An unknown notice counts as unhandled, unlike the unknown results of OnPlayTime and
      // OnWedding, which return true.
      return false;
  }
}
