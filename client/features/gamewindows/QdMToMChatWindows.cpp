/*
 * Opens, swaps, arranges and closes the two window forms of a person-to-person chat: the full
 * dialog and the small button. The chat manager holds the lasting state (partner, kind, window id,
 * and whether the dialog form is open), while a window carries only the partner as owner GUID and
 * the kind as custom data. A chat has one window id at a time, and the two forms draw theirs from
 * different pools, so an id must be released before the other form opens. ChangeState does that
 * swap, and ReopenAll rebuilds the windows from the manager's list.
 */
#include "client/features/gamewindows/QdMToMChatWindows.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/util/NeutralRegistry.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/gamewindows/MToMEmporiaNotice.h"
#include "client/features/trade/QdMToMChatMgr.h"
#include "client/features/trade/tagMToMChatLine.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr wchar_t kDialogTemplate[] = L"SFRM_MTOM_CHAT_DLG";
constexpr wchar_t kMiniTemplate[] = L"FRM_MTOM_CHAT_MINI";
constexpr wchar_t kGuildWarBoard[] = L"FRM_GUILDWAR";
constexpr int32_t kScreenBaseHeight = 768;
// The small buttons' first row; further rows stack above it.
const POINT2 kMiniOrigin(634, 660);
const POINT2 kMiniOriginOnFieldGround(424, 730);
constexpr int32_t kFieldGroundAttr = 0x80;
constexpr int32_t kNoQuestionGroundAttr = 0xA0;
constexpr int32_t kNoReopenedQuestionGroundAttr = 0x20;

// A function-local static is built on first use, so the callback can be set during static
// initialisation, whatever the order.
std::function<void()>& GuildWarBoard() {
  static std::function<void()> s_fnPrepare;
  return s_fnPrepare;
}

XUI::CXUI_Manager* Manager() { return XUI::Globals().manager; }
QdMToMChatMgr& Chats() { return QdMToMChatMgr::Instance(); }

// Only the success of the call matters; the time it reads is dropped.
bool HasWorld() {
  float fSeconds = 0.0f;
  return UIScriptServices().WorldTime(fSeconds);
}

int32_t GroundAttr() { return UIScriptServices().GroundAttr(); }

void MarkWindow(XUI::CXUI_Wnd& kWindow, const Kt::GUID& kPartner, uint8_t byKind) {
  kWindow.SetOwnerGuid(kPartner);
  // Kind 0 leaves no custom data, so KindOf gives such a window its caller's default.
  if (byKind != 0) kWindow.SetCustomData(&byKind, sizeof(byKind));
}

}  // namespace

QdMToMChatWindows& QdMToMChatWindows::Instance() {
  static QdMToMChatWindows s_kInstance;
  return s_kInstance;
}

void QdMToMChatWindows::SetGuildWarBoard(std::function<void()> fnPrepare) { GuildWarBoard() = std::move(fnPrepare); }

uint8_t QdMToMChatWindows::KindOf(const XUI::CXUI_Wnd& kWindow, uint8_t byDefault) {
  uint8_t byKind = byDefault;
  if (kWindow.GetCustomDataSize() >= sizeof(byKind)) kWindow.CopyCustomDataTo(&byKind, sizeof(byKind));
  return byKind;
}

// An id the chat already holds wins; a new one is assigned only when there is none. A stale id
// would therefore be used again unless it was released.
bool QdMToMChatWindows::WindowId(const Kt::GUID& kPartner, std::wstring& kId) {
  return Chats().GetWindowId(kPartner, kId) || Chats().AssignWindowId(kPartner, kId);
}

// The small button's id is of the buttons' pool: the dialog takes a
// dialog's id, and the button goes.
void QdMToMChatWindows::CloseMiniOf(const Kt::GUID& kPartner) {
  std::wstring kId;
  // rfind with position 0 is a prefix test: only ids that begin with the small button's template
  // name go on, so an open dialog keeps its id.
  if (!Chats().GetWindowId(kPartner, kId) || kId.rfind(kMiniTemplate, 0) != 0) return;
  Chats().ReleaseWindowId(kPartner);
  if (XUI::CXUI_Wnd* pkMini = Manager() != nullptr ? Manager()->FindActive(kId) : nullptr) pkMini->VClose();
}

// Drops the manager's record only; the window on screen is left for the caller to close.
void QdMToMChatWindows::ForgetChat(const Kt::GUID& kPartner) {
  Chats().ReleaseWindowId(kPartner);
  Chats().RemoveChat(kPartner);
}

XUI::CXUI_Wnd* QdMToMChatWindows::OpenMToMChatDlg(const Kt::GUID& kPartner, uint8_t byKind) {
  std::wstring kName;
  // The name is looked up first, so a partner who cannot be named leaves no chat behind.
  if (!QdChatMgrClient::Instance().GuidToName(kPartner, kName)) return nullptr;
  Chats().CreateChat(kPartner, kName, byKind);
  Chats().SetDialogOpen(kPartner, true);
  // Has to come before WindowId, which would otherwise hand the button's id to the dialog.
  CloseMiniOf(kPartner);
  std::wstring kId;
  if (!WindowId(kPartner, kId) || Manager() == nullptr) return nullptr;
  XUI::CXUI_Wnd* pkDialog = Manager()->Call(kDialogTemplate, false, kId);
  if (pkDialog == nullptr) return nullptr;
  MarkWindow(*pkDialog, kPartner, byKind);
  if (XUI::CXUI_Wnd* pkName = pkDialog->GetControl(L"FRM_NAME_TEXT")) pkName->VSetText(kName);
  return pkDialog;
}

XUI::CXUI_Wnd* QdMToMChatWindows::OpenMToMChatMini(const Kt::GUID& kPartner, uint8_t byKind) {
  if (byKind == kQuestionKind) {
    // 0xA0 is 0x80 and 0x20 together. On such ground the button is held back but the chat is kept,
    // so ReopenAll can bring it up later; a question that has closed is forgotten instead.
    if (HasWorld() && (GroundAttr() & kNoQuestionGroundAttr) != 0) return nullptr;
    if (!MToMEmporiaNotice::IsQuestionOpen()) {
      ForgetChat(kPartner);
      return nullptr;
    }
  }
  if (byKind == kGuildWarKind && (GroundAttr() & kFieldGroundAttr) != 0) return nullptr;
  Chats().SetDialogOpen(kPartner, false);
  std::wstring kId;
  if (!WindowId(kPartner, kId) || Manager() == nullptr) return nullptr;
  XUI::CXUI_Wnd* pkMini = Manager()->Call(kMiniTemplate, false, kId);
  if (pkMini == nullptr) return nullptr;
  pkMini->SetOwnerGuid(kPartner);
  if (byKind != 0) {
    // The kind doubles as the image cell of the button; an ordinary chat keeps the template's own
    // cell.
    pkMini->SetUVIndex(byKind);
    MarkWindow(*pkMini, kPartner, byKind);
  }
  ArrangeMToMMiniWindows();
  return pkMini;
}

void QdMToMChatWindows::ArrangeMToMMiniWindows() {
  if (Manager() == nullptr) return;
  std::vector<std::wstring> kIds;
  Chats().GetWindowIds(false, kIds);
  const POINT2 kOrigin = (GroundAttr() & kFieldGroundAttr) != 0 ? kMiniOriginOnFieldGround : kMiniOrigin;
  // Shifts the layout from a 768-pixel screen to the real one: at height 1080 it is 312, so the
  // first row stands at 660 + 312 = 972.
  const int32_t iDown = XUI::Globals().screenSize.y - kScreenBaseHeight;
  int32_t iShown = 0;
  for (const std::wstring& kId : kIds) {
    XUI::CXUI_Wnd* pkMini = Manager()->FindActive(kId);
    // Ids without an active window do not count towards iShown, so the row has no gaps.
    if (pkMini == nullptr) continue;
    const int32_t x = kOrigin.x + (iShown % kMinisPerRow) * pkMini->Width();
    const int32_t y = kOrigin.y - (iShown / kMinisPerRow) * pkMini->Height() + iDown;
    pkMini->VSetLocation(x, y, true);
    ++iShown;
  }
}

void QdMToMChatWindows::AddMToMChatLine(XUI::CXUI_Wnd* pkDialog, const tagMToMChatLine& kLine) {
  auto* pkList = pkDialog != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkDialog->GetControl(L"LIST_CHAT_MSG")) : nullptr;
  if (pkList == nullptr) return;
  XUI::tagListItem* pkItem = pkList->AddItem(std::wstring(), 0);
  if (pkItem == nullptr || pkItem->pWnd == nullptr) return;
  XUI::CXUI_Wnd* pkLine = pkItem->pWnd;
  pkLine->VSetText(L"[" + kLine.m_kName + L"] : " + kLine.m_kText);
  pkLine->SetFontColor(static_cast<uint32_t>(kLine.m_iColor));
  // The line is made as tall as its text, plus one pixel, before the list's total height is read
  // below.
  pkLine->SetSize(pkLine->Width(), pkLine->StyleTextSize().y + 1, true);
  while (pkList->VGetItemCount() > static_cast<int32_t>(kMaxListLines)) pkList->DeleteItem(pkList->FirstItem());
  // Scrolls to the end once old lines are gone: a total of 500 in a list 200 high gives 300, and a
  // list that is not full gives 0.
  pkList->SetScrollValue(std::max(0, pkList->VGetTotalItemHeight() - pkList->Height()));
  pkList->VAdjustMiddleBtnPos();
}

void QdMToMChatWindows::ClearMToMChatLines(XUI::CXUI_Wnd* pkDialog) {
  auto* pkList = pkDialog != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkDialog->GetControl(L"LIST_CHAT_MSG")) : nullptr;
  if (pkList != nullptr) pkList->ClearList();
}

void QdMToMChatWindows::OpenDialogWithLog(const Kt::GUID& kPartner, uint8_t byKind) {
  OpenMToMChatDlg(kPartner, byKind);
  // Comes after the opening, because AddLine and ClearLines reach only a window that is already
  // active.
  Chats().RefreshChatLog(kPartner);
}

void QdMToMChatWindows::ChangeState(XUI::CXUI_Wnd& kWindow) {
  const Kt::GUID kPartner = kWindow.OwnerGuid();
  if (kPartner.IsNull()) return;
  // Read while the window still exists; partner and kind are both local copies, so closing the
  // window later does not affect them.
  const uint8_t byKind = KindOf(kWindow, 1);
  // Frees the old form's id, so that WindowId assigns a new one to the form opened below.
  Chats().ReleaseWindowId(kPartner);
  if (byKind == kQuestionKind && !MToMEmporiaNotice::IsQuestionOpen()) {
    kWindow.VClose();
    ForgetChat(kPartner);
    return;
  }
  if (byKind == kGuildWarKind) {
    // A guild war chat has no dialog form: its button brings up the board, unless that is already
    // active, and the chat is then forgotten.
    if (Manager() != nullptr && Manager()->FindActive(kGuildWarBoard) == nullptr) {
      if (GuildWarBoard()) GuildWarBoard()();
      Manager()->Activate(kGuildWarBoard, false, L"");
    }
    Close(kWindow);
    return;
  }
  if (Chats().IsDialogOpen(kPartner)) {
    // Clears the unread mark before the button appears, or MiniFlash would blink for lines the
    // player has just had open.
    Chats().SetNewMessage(kPartner, false);
    OpenMToMChatMini(kPartner, byKind);
  } else if (byKind == kQuestionKind) {
    MToMEmporiaNotice::OpenQuestionDialog(kPartner, byKind);
  } else {
    OpenDialogWithLog(kPartner, byKind);
  }
  kWindow.VClose();
}

void QdMToMChatWindows::Close(XUI::CXUI_Wnd& kWindow) {
  const Kt::GUID kPartner = kWindow.OwnerGuid();
  if (kPartner.IsNull()) return;
  ForgetChat(kPartner);
  kWindow.VClose();
}

void QdMToMChatWindows::PostNotice(const Kt::GUID& kPartner, const std::wstring& kText, uint8_t byKind,
                                   const std::wstring& kTitle, int32_t iColor) {
  tagMToMChatLine kLine;
  kLine.m_kName = kTitle;
  kLine.m_kText = kText;
  kLine.m_iColor = iColor;
  // The title serves both as the partner's name and as the speaker of the line.
  Chats().ReceiveChatLine(kPartner, kTitle, byKind, kLine, false);
}

void QdMToMChatWindows::RemoveNotices(const Kt::GUID& kPartner) {
  // The id has to be read and the window closed before ForgetChat, which releases the id needed to
  // find it.
  std::wstring kId;
  if (Chats().GetWindowId(kPartner, kId) && Manager() != nullptr) {
    if (XUI::CXUI_Wnd* pkWindow = Manager()->FindActive(kId)) pkWindow->VClose();
  }
  ForgetChat(kPartner);
}

void QdMToMChatWindows::ReopenAll() {
  std::vector<std::pair<Kt::GUID, uint8_t>> kChats;
  // The loop works on its own list, since opening a button or a closed question can remove chats
  // from the manager.
  Chats().GetChatList(kChats);
  for (const auto& [kPartner, byKind] : kChats) {
    if (!Chats().IsDialogOpen(kPartner)) {
      OpenMToMChatMini(kPartner, byKind);
    } else if (byKind != kQuestionKind) {
      OpenDialogWithLog(kPartner, byKind);
    } else if (HasWorld() && (GroundAttr() & kNoReopenedQuestionGroundAttr) == 0) {
      if (MToMEmporiaNotice::IsQuestionOpen()) {
        MToMEmporiaNotice::OpenQuestionDialog(kPartner, byKind);
      } else {
        ForgetChat(kPartner);
      }
    }
  }
}

bool QdMToMChatWindows::AddLine(const std::wstring& kWindowId, const tagMToMChatLine& kLine) {
  XUI::CXUI_Wnd* pkDialog = Manager() != nullptr ? Manager()->FindActive(kWindowId) : nullptr;
  if (pkDialog == nullptr) return false;
  AddMToMChatLine(pkDialog, kLine);
  return true;
}

void QdMToMChatWindows::ClearLines(const std::wstring& kWindowId) {
  // FindActive may give null, which ClearMToMChatLines accepts.
  if (Manager() != nullptr) ClearMToMChatLines(Manager()->FindActive(kWindowId));
}

bool QdMToMChatWindows::OpenMini(const Kt::GUID& kPartner, uint8_t byKind) {
  return OpenMToMChatMini(kPartner, byKind) != nullptr;
}

void QdMToMChatWindows::SwitchToDialog(const Kt::GUID& kPartner) {
  std::wstring kId;
  XUI::CXUI_Wnd* pkMini = Chats().GetWindowId(kPartner, kId) && Manager() != nullptr ? Manager()->FindActive(kId) : nullptr;
  // ChangeState goes by the manager's flag, not by the window's form, so a dialog opens only while
  // the chat is marked as not open.
  if (pkMini != nullptr) ChangeState(*pkMini);
}

// The lambda reports whether a board callback has been set; ChangeState also checks this before
// calling it.
NEUTRAL_HOOK(QdMToMChatWindows, SetGuildWarBoard, [] { return static_cast<bool>(GuildWarBoard()); });
