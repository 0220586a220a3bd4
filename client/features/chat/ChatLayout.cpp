// The chat bar and the two output windows laid out for a size preset.
#include <algorithm>
#include <utility>
#include <vector>

#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/uiscript/UIConfigGlobals.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// The chat station in which the output window gets the caller's height and the lists and
// background get the fixed heights below.
constexpr int32_t kCashShopStation = 2;
constexpr int32_t kCashShopListHeight = 52;
constexpr int32_t kCashShopBackgroundHeight = 63;
constexpr int32_t kSysChatGap = 5;

const wchar_t* const kTabLists[] = {L"LIST_CHAT_NORMAL", L"LIST_CHAT_GUILD", L"LIST_CHAT_PARTY", L"LIST_CHAT_TRADE",
                                    L"LIST_CHAT_WHISPER"};

// Keeps the height. The window must not be null, unlike in MoveX, which skips a missing control
// and so suits the optional ones.
void SetWidth(XUI::CXUI_Wnd* pkWnd, int32_t iWidth) { pkWnd->SetSize(iWidth, pkWnd->Height(), true); }

void MoveX(XUI::CXUI_Wnd* pkWnd, int32_t x) {
  if (pkWnd != nullptr) pkWnd->VSetLocation(x, pkWnd->Location().y, true);
}

// The system output shows or hides by the station and the player's option.
void ApplySystemOutput(QdChatMgrClient& kChat, XUI::CXUI_Wnd* pkSystem) {
  // Stations 1 and 2 hide the window whatever the option says. Elsewhere only option value 2 shows
  // it; with any other value both the window and the hide flag stay as they were.
  const int32_t iStation = kChat.GetChatStation();
  if (iStation == 1 || iStation == kCashShopStation) {
    pkSystem->VVisible(false);
    kChat.SetSysOutHide(true);
  } else if (lwConfig_GetValue("SYSTEMOUT_OPTION", "SYSTEMOUT_WINDOW") == 2) {
    pkSystem->VVisible(true);
    kChat.SetSysOutHide(false);
  }
}

// False means that a required control is missing, and the caller then stops. By that time the bar
// itself has already been sized and, if asked, moved.
bool LayOutBar(XUI::CXUI_Wnd* pkBar, int32_t x, int32_t y, int32_t iWidth, bool bMove) {
  SetWidth(pkBar, iWidth);
  if (bMove) pkBar->VSetLocation(x, y, true);
  if (XUI::CXUI_Wnd* pkBack = pkBar->GetControl(L"SFRM_BAR_BG")) pkBack->SetSize(pkBar->Width(), pkBar->Height(), true);
  XUI::CXUI_Wnd* pkHead = pkBar->GetControl(L"FRM_HEAD");
  XUI::CXUI_Wnd* pkEdit = pkBar->GetControl(L"EDT_CHAT");
  if (pkHead == nullptr || pkEdit == nullptr || pkBar->GetControl(L"BTN_TELL_TYPE") == nullptr) return false;
  // The offsets are fixed, so the controls at the right edge keep their distance from it. A width
  // of 500 gives head and edit box 342, their backgrounds 344, the toggle button x 470 and its
  // mark x 471.
  SetWidth(pkHead, iWidth - 158);
  SetWidth(pkEdit, iWidth - 158);
  if (XUI::CXUI_Wnd* pkEditBack = pkBar->GetControl(L"SFRM_EDT_BG")) {
    SetWidth(pkEditBack, iWidth - 156);
    if (XUI::CXUI_Wnd* pkShadow = pkEditBack->GetControl(L"SFRM_EDT_BG_SHADOW")) SetWidth(pkShadow, iWidth - 156);
  }
  XUI::CXUI_Wnd* pkToggle = pkBar->GetControl(L"BTN_TOGGLECHAT");
  // The toggle button is optional: a bar without one still counts as laid out.
  if (pkToggle == nullptr) return true;
  MoveX(pkToggle, iWidth - 30);
  if (XUI::CXUI_Wnd* pkMark = pkBar->GetControl(L"FRM_TOGGLECHAT"))
    pkMark->VSetLocation3(iWidth - 29, pkToggle->Location().y + 1, pkToggle->Location().z, true);
  return true;
}

bool LayOutBackground(XUI::CXUI_Wnd* pkBack, int32_t iWidth, bool bCashShop) {
  XUI::CXUI_Wnd* pkFrame = pkBack->GetControl(L"SFRM_CHATOUT_BG");
  const std::vector<std::pair<const wchar_t*, int32_t>> kButtons = {
      {L"BTN_FILTER_OPTION", 118}, {L"BTN_TEXT_COLOR", 95}, {L"BTN_EMOTICON", 71}, {L"BTN_EMOTION", 48}};
  // All required controls are checked before the first change, so a false result leaves the
  // background as it was.
  for (const auto& kButton : kButtons) {
    if (pkBack->GetControl(kButton.first) == nullptr) return false;
  }
  if (pkFrame == nullptr) return false;
  // Outside the cash shop each of the two windows keeps its own height, which is why it is read
  // inside the loop.
  for (XUI::CXUI_Wnd* pkWnd : {pkBack, pkFrame})
    pkWnd->SetSize(iWidth, bCashShop ? kCashShopBackgroundHeight : pkWnd->Height(), true);
  // Each number is the distance from the right edge to the button's left side: at a width of 500
  // the filter button stands at 382 and the emotion button at 452.
  for (const auto& kButton : kButtons) MoveX(pkBack->GetControl(kButton.first), iWidth - kButton.second);
  MoveX(pkBack->GetControl(L"BTN_CALL_CHAT_DLG"), iWidth - 25);
  return true;
}

void SizeList(XUI::CXUI_Wnd* pkWnd, int32_t iWidth, bool bCashShop) {
  pkWnd->SetSize(iWidth, bCashShop ? kCashShopListHeight : pkWnd->Height(), true);
}

void LayOutLists(XUI::CXUI_Wnd* pkChatOut, int32_t iWidth, bool bCashShop) {
  std::vector<XUI::CXUI_Wnd*> kLists;
  for (const wchar_t* pcId : kTabLists) kLists.push_back(pkChatOut->GetControl(pcId));
  XUI::CXUI_Wnd* pkDummy = pkChatOut->GetControl(L"DMY_CHAT");
  for (XUI::CXUI_Wnd* pkWnd : kLists) {
    // One missing list ends the work before any list is touched, so the tabs never get different
    // sizes.
    if (pkWnd == nullptr) return;
  }
  if (pkDummy == nullptr) return;
  for (XUI::CXUI_Wnd* pkWnd : kLists) {
    // Sizing comes first, because the scroll value below is worked out from the list's new height.
    SizeList(pkWnd, iWidth, bCashShop);
    const std::vector<std::pair<const wchar_t*, POINT2>> kParts = {
        {L"ScrUp", POINT2(iWidth - 21, -5)}, {L"ScrDown", POINT2(iWidth - 21, 40)}, {L"ScrMiddle", POINT2(iWidth - 19, -5)}};
    for (const auto& kPart : kParts) {
      if (XUI::CXUI_Wnd* pkScroll = pkWnd->GetControl(kPart.first)) pkScroll->VSetLocation(kPart.second, true);
    }
    if (auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWnd)) {
      // Scrolls to the newest line at the bottom: items 300 high in a list of 52 give 248, and
      // items that fit give 0. The buttons and the bar are adjusted afterwards, to follow the new
      // value.
      pkList->SetScrollValue(std::max(0, pkList->VGetTotalItemHeight() - pkList->Height()));
      pkList->VAdjustDownBtnPos();
      pkList->VAdjustBarPos();
      pkList->VAdjustMiddleBtnPos();
    }
  }
  for (size_t i = 1; i < kLists.size(); ++i) SizeList(kLists[i], iWidth, bCashShop);
  SizeList(pkDummy, iWidth, bCashShop);
}

}  // namespace

// Here x and y are the top left corner of the chat bar, and the output windows are placed from it.
// iHeight counts only in the cash shop station. With bMove false the bar and the chat output
// change size but stay in place.
void QdChatMgrUtil::LayoutChatWindows(int32_t x, int32_t y, int32_t iWidth, int32_t iHeight, bool bMove) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  XUI::CXUI_Wnd* pkBar = pkManager->Call(L"ChatBar", false, L"");
  XUI::CXUI_Wnd* pkChatOut = pkManager->Call(L"ChatOut", false, L"");
  XUI::CXUI_Wnd* pkSystem = pkManager->Call(L"SysChatOut", false, L"");
  if (pkBar == nullptr || pkChatOut == nullptr || pkSystem == nullptr) return;
  QdChatMgrClient& kChat = QdChatMgrClient::Instance();
  const bool bCashShop = kChat.GetChatStation() == kCashShopStation;
  ApplySystemOutput(kChat, pkSystem);
  if (!LayOutBar(pkBar, x, y, iWidth, bMove)) return;
  // A chat output of height 0 keeps that height even in the cash shop, so the layout does not
  // unfold it.
  const int32_t iOutHeight = bCashShop && pkChatOut->Height() > 0 ? iHeight : pkChatOut->Height();
  pkChatOut->SetSize(iWidth, iOutHeight, true);
  // Has to follow the sizing, since the window's height decides its top: with y 700 and height 150
  // it starts at 550 and ends where the bar begins.
  if (bMove) pkChatOut->VSetLocation(x - 1, y - pkChatOut->Height(), true);
  // A snapped system output is placed last because it hangs on the chat output's final position:
  // above a top of 550, a height of 100 gives 550 - 100 - 5 = 445.
  if (kChat.IsSysChatOutSnap())
    pkSystem->VSetLocation(pkChatOut->Location().x, pkChatOut->Location().y - pkSystem->Height() - kSysChatGap, true);
  // A chat output without a background still gets its lists laid out; a background lacking one of
  // its required controls ends the layout here.
  if (XUI::CXUI_Wnd* pkBack = pkChatOut->GetControl(L"CHAT_BG")) {
    if (!LayOutBackground(pkBack, iWidth, bCashShop)) return;
  }
  LayOutLists(pkChatOut, iWidth, bCashShop);
}
