/*
 * Runs both sides of house invitations. Sending goes from the name dialog through the checks in
 * OnClickMyHomeInvitation to QdHomeRenew, and the result comes back through ProcessPacket.
 * Received invitations raise a blinking notice, while the letters themselves are kept by
 * QdHomeListMgr, whose pager decides which page is shown. OpenLetters and the page buttons all
 * redraw through Refill, so slots and page numbers change together. The script reaches the click
 * handlers by the names given in Register.
 */
#include "client/features/housing/HomeInviteWindows.h"

#include <cstdint>
#include <list>
#include <string>

#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomePaging.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/housing/QdHomeRenew.h"
#include "client/features/housing/TownBoardWindow.h"
#include "client/net/DispatchLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"

namespace HomeInviteWindows {

namespace {

constexpr const wchar_t* kLettersId = L"SFRM_RECV_HOME_INVITE_LETTER";
constexpr uint16_t kInviteAnswer = 17259;
constexpr uint16_t kInvited = 17260;
constexpr uint16_t kLetterRequest = 17261;
constexpr uint16_t kLetterList = 17263;
constexpr uint16_t kGoToHouse = 17203;
// Counted in wchar_t units: a name of 10 passes, one of 11 is refused.
constexpr size_t kMaxNameLength = 10;
constexpr uint32_t kNameFilterKind = 1;
constexpr size_t kNoticeBuffer = 260;
constexpr uint32_t kNoticeMs = 6000;
constexpr uint32_t kBlinkMs = 500;
constexpr int32_t kConfirmBoxType = 27;
constexpr int32_t kTimeLeftMask = HomeTexts::TP_DAY | HomeTexts::TP_HOUR;

void ShowBox(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

// The pager belongs to QdHomeListMgr, so the page turned to here is the one GetInvitationPage
// reads from.
QdPageControl& Pager() { return QdHomeListMgr::Instance().LetterPager(); }

void SetHomeInviteItem(XUI::CXUI_Wnd& kSlot, const SHomeInvitation& kLetter) {
  // A town or house of 0 marks an empty letter. The slot is only hidden; its former texts and
  // address stay on it until another letter is set.
  if (kLetter.home.Town == 0 || kLetter.home.House == 0) return kSlot.VVisible(false);
  kSlot.VVisible(true);
  // The address is stored on the slot itself, because OnClickOrtherHomeInvitationToGO later reads
  // the destination from there and not from the list.
  SetAddrData(kSlot, kLetter.home);
  SetChildText(&kSlot, L"SFRM_NAME", kLetter.senderName);
  const auto sTown = static_cast<int16_t>(kLetter.home.Town);
  // Apartments show one fixed text, other houses their town's name and house number.
  SetChildText(
      &kSlot, L"SFRM_ADDR",
      QdHomeListMgr::Instance().IsAptTown(sTown)
          ? TTW(201818)
          : HomeTexts::GetTownName(sTown) + L" " + FormatTTW(201004, 0, static_cast<int32_t>(kLetter.home.House)));
  SetChildText(&kSlot, L"SFRM_TIME", HomeTexts::FormatTimeText(kLetter.date, kTimeLeftMask, false));
}

void FillHomeInviteList(XUI::CXUI_Wnd* pkWindow) {
  std::list<SHomeInvitation> kPage;
  QdHomeListMgr::Instance().GetInvitationPage(kPage);
  auto kNext = kPage.begin();
  for (XUI::CXUI_Wnd* pkSlot : BuilderSlots(pkWindow, L"BLD_ITEM")) {
    // Each slot is written even when the letters run out, so a shorter page leaves no letters of
    // the former one visible. With 3 letters and 5 slots, the last 2 get a default
    // SHomeInvitation; hiding them relies on its address having a town or house of 0.
    SetHomeInviteItem(*pkSlot, kNext != kPage.end() ? *kNext++ : SHomeInvitation());
  }
}

// Doubles as the callback of the paging functions. The letters are filled in for the pager's
// current page before its numbers are rebuilt.
void Refill(XUI::CXUI_Wnd* pkWindow) {
  FillHomeInviteList(pkWindow);
  if (pkWindow != nullptr) TownBoardWindow::BuildPageNumbers(pkWindow->GetControl(L"FRM_PAGE"), Pager());
}

// The cheap checks on length come first, then the word and character filters. The dialog closes
// only after a name has been sent, so after a refusal the player can type again.
void OnClickMyHomeInvitation(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkDialog = kWnd.GetWnd();
  auto* pkEdit =
      pkDialog != nullptr ? dynamic_cast<XUI::CXUI_Edit*>(pkDialog->GetControl(L"EDT_INVITE_USER_NAME")) : nullptr;
  if (pkEdit == nullptr) return;
  const std::wstring kName = pkEdit->EditText();
  if (kName.empty()) return ShowBox(404951);
  if (kName.size() > kMaxNameLength) return ShowBox(404024);
  // The filter works on this copy; the name that is checked for bad characters and sent is the one
  // typed.
  std::wstring kChecked = kName;
  const uint32_t uiLists = Kt::QdFilterString::kBadWords | Kt::QdFilterString::kBlockNickNames;
  if (QdCilentFilterString::Instance().Filter(kChecked, false, uiLists) ||
      Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().HasBadChar(kNameFilterKind, kName)) {
    // Only a name refused by the filters is erased; one that is too long stays in the edit to be
    // shortened.
    pkEdit->SetEditText(std::wstring(), false);
    return ShowBox(50513);
  }
  QdHomeRenew::SendMyhomeInviteByName(kName);
  pkDialog->VClose();
}

// Only asks for the letters and opens nothing; the window is opened by OpenLetters, which the
// script knows as OnCallOrtherHomeInvitationUI.
void OnClickOrtherHomeInvitation() {
  Kt::Stream kPacket(kLetterRequest);
  g_kNetwork.SendPacket(kPacket);
}

void OnClickOrtherHomeInvitationToGO(lwUIWnd kWnd) {
  // The clicked control sits two levels below the slot that carries the address, so a change of
  // the layout's nesting must be followed here.
  XUI::CXUI_Wnd* pkParent = kWnd.GetWnd() != nullptr ? kWnd.GetWnd()->Parent() : nullptr;
  XUI::CXUI_Wnd* pkSlot = pkParent != nullptr ? pkParent->Parent() : nullptr;
  SHomeAddr kAddr;
  if (pkSlot != nullptr) GetAddrData(*pkSlot, kAddr);
  // The packet is complete before the question is shown and is handed to the box, not sent from
  // here.
  Kt::Stream kPacket(kGoToHouse);
  kAddr.WriteToPacket(kPacket);
  CallOkCancelBox(HomeChecks::GroupWarning() + TTW(201109), 96, 97, &kPacket, true, kConfirmBoxType, nullptr,
                        true);
}

// The page buttons differ only in the QdPageControl step they pass on; MovePage gets the pager,
// the clicked control and Refill for the redraw.
void OnClickInviteBeginPage(lwUIWnd kWnd) {
  HomePaging::MovePage(Pager(), kWnd.GetWnd(), &QdPageControl::First, &Refill);
}
void OnClickInviteEndPage(lwUIWnd kWnd) { HomePaging::MovePage(Pager(), kWnd.GetWnd(), &QdPageControl::End, &Refill); }
void OnClickInviteJumpPrevPage(lwUIWnd kWnd) {
  HomePaging::MovePage(Pager(), kWnd.GetWnd(), &QdPageControl::Prev, &Refill);
}
void OnClickInviteJumpNextPage(lwUIWnd kWnd) {
  HomePaging::MovePage(Pager(), kWnd.GetWnd(), &QdPageControl::Next, &Refill);
}

void OnClickInvitePage(lwUIWnd kWnd) { HomePaging::GoToNumber(Pager(), kWnd.GetWnd(), &Refill); }

void RecvInviteAnswer(Kt::Stream& kPacket) {
  uint32_t uiResult = 0;
  // The result comes before the name in the packet. If it is missing or CheckMyHomeResult turns it
  // down, the name is not read and no confirmation appears.
  if (!kPacket.Pop(uiResult) || !HomeTexts::CheckMyHomeResult(uiResult)) return;
  std::wstring kName;
  if (!kPacket.Pop(kName)) {
    DispatchDebugLine("invitation answer %u ends early: dropped", static_cast<unsigned>(kInviteAnswer));
    return;
  }
  CallScript("CommonMsgBox", MB(FormatTTW(201079, kNoticeBuffer, kName)), 1);
}

// The notice and the minimap button are handled apart: if one of the two windows is missing, the
// other still blinks.
void ShowHomeInviteNotice(const std::wstring& kName) {
  XUI::CXUI_Manager* pkWindows = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkNotice =
      pkWindows != nullptr ? pkWindows->Call(L"FRM_INVITE_NOTICE", false, std::wstring()) : nullptr;
  if (pkNotice != nullptr) {
    pkNotice->VSetText(FormatTTW(201108, kNoticeBuffer, kName));
    pkNotice->SetEventParam(static_cast<int32_t>(kNoticeMs));
    pkNotice->SetTwinkleTime(kNoticeMs);
    pkNotice->SetTwinkleInterval(kBlinkMs);
    pkNotice->SetTwinkle(true);
  }
  XUI::CXUI_Wnd* pkMap = FindOpenHomeWindow(L"FRM_MINIMAP");
  if (XUI::CXUI_Wnd* pkList = pkMap != nullptr ? pkMap->GetControl(L"BTN_HOME_INVITE_LIST") : nullptr) {
    // The largest possible time, about 49 days in milliseconds, keeps the list button blinking
    // long after the notice's 6 seconds are over.
    pkList->SetTwinkleTime(UINT32_MAX);
    pkList->SetTwinkleInterval(kBlinkMs);
    pkList->SetTwinkle(true);
  }
}

void RecvInvited(Kt::Stream& kPacket) {
  std::wstring kName;
  if (!kPacket.Pop(kName)) {
    DispatchDebugLine("invitation notice %u ends early: dropped", static_cast<unsigned>(kInvited));
    return;
  }
  ShowHomeInviteNotice(kName);
}

}  // namespace

void OpenLetters() {
  XUI::CXUI_Wnd* pkWindow = FindOpenHomeWindow(kLettersId);
  // An open window is used as it is and only refilled; activation is for a window that is not open
  // yet.
  if (pkWindow == nullptr) pkWindow = ActivateHomeWindow(kLettersId);
  if (pkWindow != nullptr) Refill(pkWindow);
}

// True means the type belongs here, even if the packet ended early and was dropped. For another
// type nothing has been read from the stream.
bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) {
  switch (usType) {
    case kInviteAnswer: RecvInviteAnswer(kPacket); return true;
    case kInvited: RecvInvited(kPacket); return true;
    default: return false;
  }
}

void Register(lua_State* L) {
  lua_tinker::def(L, "OnClickMyHomeInvitation", &OnClickMyHomeInvitation);
  lua_tinker::def(L, "OnClickOrtherHomeInvitation", &OnClickOrtherHomeInvitation);
  lua_tinker::def(L, "OnCallOrtherHomeInvitationUI", &OpenLetters);
  lua_tinker::def(L, "OnClickOrtherHomeInvitationToGO", &OnClickOrtherHomeInvitationToGO);
  lua_tinker::def(L, "OnClickInviteBeginPage", &OnClickInviteBeginPage);
  lua_tinker::def(L, "OnClickInviteEndPage", &OnClickInviteEndPage);
  lua_tinker::def(L, "OnClickInviteJumpPrevPage", &OnClickInviteJumpPrevPage);
  lua_tinker::def(L, "OnClickInviteJumpNextPage", &OnClickInviteJumpNextPage);
  lua_tinker::def(L, "OnClickInvitePage", &OnClickInvitePage);
}

}  // namespace HomeInviteWindows
