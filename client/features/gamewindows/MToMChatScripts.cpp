/*
 * Binds the Lua names of the person-to-person chat to small handlers in this unnamed namespace. A
 * handler unwraps the script's window handle, does nothing when there is no window behind it, and
 * passes the work to QdMToMChatWindows, the chat manager or the emporia notice. The windows carry
 * their own state: the owner GUID names the partner, and the custom data holds the kind of
 * conversation.
 */
#include "client/features/gamewindows/MToMChatScripts.h"

#include <string>

#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/QdFriendMgr.h"
#include "client/features/community/SFriendItem.h"
#include "client/features/gamewindows/MToMEmporiaNotice.h"
#include "client/features/gamewindows/QdMToMChatWindows.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/features/trade/QdMToMChatMgr.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/script/lwPoint2.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

// A friend the player may not talk to: blocked either way, or not yet a
// friend in both lists.
constexpr uint8_t kFriendCannotTalk = 0x01;
constexpr uint8_t kFriendCannotListen = 0x02;
constexpr uint8_t kFriendMutual = 0x40;
constexpr int32_t kCannotTalkText = 551002;

// Only a partner found in the friend list can be refused here; one who is not in the list goes
// straight to the dialog.
void NewDialog(lwGUID kGuid) {
  SFriendItem kFriend;
  // With flags 0x40 the dialog opens; 0x41 and 0x42 are refused because of a block bit, and 0x00
  // because the mutual bit is missing.
  const bool bRefused = QdFriendMgr::Instance().FindFriend(kGuid.GetGUID(), kFriend) &&
                        ((kFriend.flags & (kFriendCannotTalk | kFriendCannotListen)) != 0 ||
                         (kFriend.flags & kFriendMutual) == 0);
  if (bRefused) {
    CallScript("CommonMsgBoxByTextTable", kCannotTalkText, 1);
    return;
  }
  // Kind 0 is an ordinary conversation: the window is not marked with a kind, so KindOf later
  // gives its caller's default.
  QdMToMChatWindows::OpenMToMChatDlg(kGuid.GetGUID(), 0);
}

void StateChange(lwUIWnd kWindow) {
  if (XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd()) QdMToMChatWindows::ChangeState(*pkWindow);
}

void CloseChat(lwUIWnd kWindow) {
  if (XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd()) QdMToMChatWindows::Close(*pkWindow);
}

// An unread conversation's button blinks between its odd cell and the next.
void MiniFlash(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  if (pkWindow == nullptr || !QdMToMChatMgr::Instance().IsNewMessage(pkWindow->OwnerGuid())) return;
  const int32_t iIndex = pkWindow->UVInfo().Index;
  // Cells work in pairs of an odd one and the even one after it: from 3 it goes to 4, and from 4
  // back to 3, so repeated calls blink without any stored state.
  pkWindow->SetUVIndex(iIndex % 2 != 0 ? iIndex + 1 : iIndex - 1);
}

void RefreshWindow(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  // The window's kind is tested as well as the question's state, so other chat windows keep their
  // name line.
  if (pkWindow != nullptr && QdMToMChatWindows::KindOf(*pkWindow, 1) == QdMToMChatWindows::kQuestionKind &&
      MToMEmporiaNotice::IsQuestionOpen()) {
    MToMEmporiaNotice::FillEmporiaQuestionTime(pkWindow);
  }
}

void SendChatLog(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  // The cast gives null both for a missing control and for one that is not an edit box, so the
  // check below covers both.
  auto* pkEdit = pkWindow != nullptr ? dynamic_cast<XUI::CXUI_Edit*>(pkWindow->GetControl(L"EDT_CHAT_INPUT")) : nullptr;
  XUI::CXUI_Wnd* pkName = pkWindow != nullptr ? pkWindow->GetControl(L"FRM_NAME_TEXT") : nullptr;
  if (pkEdit == nullptr || pkName == nullptr) return;
  const std::wstring kText = pkEdit->EditText();
  uint32_t uiColour = 0;
  // The input is emptied only after a successful send; text that was not sent stays for the player
  // to try again.
  if (!kText.empty() && QdChatMgrClient::Instance().SendPersonalChat(kText, uiColour, pkName->Text())) {
    pkEdit->SetEditText(std::wstring(), false);
  }
}

void MiniToolTip(lwUIWnd kWindow, lwPoint2 kPoint) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  if (pkWindow == nullptr) return;
  // The default kind is 0 here, while RefreshWindow uses 1 for a window without a stored kind.
  const std::wstring kText =
      MToMEmporiaNotice::MiniToolTipText(QdMToMChatWindows::KindOf(*pkWindow, 0), pkWindow->OwnerGuid());
  CallMutableToolTipText(kText, kPoint(), 0, nullptr, false);
}

}  // namespace

void RegisterMToMChatScripts(lua_State* L) {
  lua_tinker::def(L, "MToMChatNewDlg", &NewDialog);
  lua_tinker::def(L, "MToMChatDlgStateChange", &StateChange);
  lua_tinker::def(L, "MToMChatClose", &CloseChat);
  lua_tinker::def(L, "MToMMiniFlash", &MiniFlash);
  lua_tinker::def(L, "MToMRefreshUI", &RefreshWindow);
  lua_tinker::def(L, "MToMSendChatLog", &SendChatLog);
  lua_tinker::def(L, "MToMMiniToolTip", &MiniToolTip);
  lua_tinker::def(L, "MToMMapMoveReCheck", &QdMToMChatWindows::ReopenAll);
}
