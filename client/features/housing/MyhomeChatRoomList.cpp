/*
 * Draws one page of the rooms kept in QdHomeRenew into the list window and turns script calls into
 * requests through MyhomeChatPackets. The windows carry the state between calls: a slot and the
 * password box hold their room as owner GUID, and the make window holds its mode as custom data,
 * which MyhomeChatMakeOK reads to choose between making and changing a room. The page functions
 * hand on Refill as the redraw step for slots and number strip. The all-chat flag in QdHomeRenew
 * is set before an enter or make request goes out, because RefreshMyhomeChatMembers picks its
 * window by it.
 */
#include "client/features/housing/MyhomeChatRoomList.h"

#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomePaging.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/MyhomeChatPackets.h"
#include "client/features/housing/MyhomeChatWindows.h"
#include "client/features/housing/QdHomeRenew.h"
#include "client/features/housing/TownBoardWindow.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "platform/crt/Integer.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace MyhomeChatRoomList {

namespace {

constexpr const wchar_t* kListId = L"SFRM_MYHOME_CHAT_ROOM_LIST";
constexpr const wchar_t* kPasswordBoxId = L"FRM_MYHOME_CHAT_ROOM_LIST_MSG_BOX";
constexpr const wchar_t* kMakeId = L"SFRM_MYHOME_CHAT_MAKE";
constexpr const wchar_t* kDropDownId = L"SFRM_MYHOME_CHAT_MAKE_DROPDOWN";
// The two modes are stored in the make window by address and size, so their type must stay the
// int32_t that MyhomeChatMakeOK copies back.
constexpr int32_t kModeChange = 0;
constexpr int32_t kModeMake = 1;
constexpr int32_t kMinMembers = 2;
constexpr int32_t kMaxMembers = 10;

QdHomeRenew& Renew() { return QdHomeRenew::Instance(); }

void ShowBox(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

// Takes a null parent and passes null on, so lookups can be nested and checked once at the end.
XUI::CXUI_Wnd* ChildOf(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
  return pkParent != nullptr ? pkParent->GetControl(pcId) : nullptr;
}

// Null when the control is missing and also when it is of another widget type.
XUI::CXUI_Edit* EditOf(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
  return dynamic_cast<XUI::CXUI_Edit*>(ChildOf(pkParent, pcId));
}

XUI::CXUI_CheckButton* TickOf(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
  return dynamic_cast<XUI::CXUI_CheckButton*>(ChildOf(pkParent, pcId));
}

// A missing tick box counts as not ticked.
bool IsTicked(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
  const XUI::CXUI_CheckButton* pkTick = TickOf(pkParent, pcId);
  return pkTick != nullptr && pkTick->GetCheckState();
}

// Slots are used again for other rooms as the page changes, so a text that does not apply has to
// be emptied and not just skipped.
void SetRoomSlot(XUI::CXUI_Wnd& kSlot, const SMyhomeChatRoom& kRoom, int32_t iNumber) {
  // A room with a null GUID hides its slot. The owner GUID set next is how a slot tells which room
  // it stands for.
  kSlot.VVisible(kRoom.guid.IsNotNull());
  kSlot.SetOwnerGuid(kRoom.guid);
  SetChildText(&kSlot, L"SFRM_ITEM_BG1", std::to_wstring(iNumber));
  if (XUI::CXUI_Wnd* pkTitle = kSlot.GetControl(L"SFRM_ITEM_BG2")) {
    if (kRoom.IsAllChat()) {
      pkTitle->VSetText(TTW(201772));
    } else {
      // A title typed by a player goes in as plain text, while the all chat gets its name from the
      // text table.
      pkTitle->SetPlainText(kRoom.title);
    }
  }
  // The condition groups as (no password or all chat), so the all chat shows 201751 even if it had
  // a password.
  SetChildText(&kSlot, L"SFRM_ITEM_BG3", TTW(kRoom.password.empty() || kRoom.IsAllChat() ? 201751 : 201752));
  if (kRoom.IsAllChat()) {
    SetChildText(&kSlot, L"SFRM_ITEM_BG4", std::wstring());
    SetChildText(&kSlot, L"SFRM_ITEM_BG5", std::to_wstring(kRoom.members.size()));
    return;
  }
  // Without a master the last texts stay, as the list always showed them.
  const SMyhomeChatMember* pkMaster = QdHomeRenew::GetChatRoomMaster(kRoom);
  if (pkMaster == nullptr) return;
  if (XUI::CXUI_Wnd* pkName = kSlot.GetControl(L"SFRM_ITEM_BG4")) pkName->SetPlainText(pkMaster->name);
  // With 3 members and a limit of 10 this reads "3/10"; the all chat above shows just "3", without
  // a limit.
  SetChildText(&kSlot, L"SFRM_ITEM_BG5",
               std::to_wstring(kRoom.members.size()) + L"/" + std::to_wstring(kRoom.memberLimit));
}

void FillRoomPage(XUI::CXUI_Wnd* pkPanel) {
  std::vector<SMyhomeChatRoom> kRooms;
  Renew().GetChatRoomPageRooms(kRooms);
  if (XUI::CXUI_Wnd* pkEmpty = ChildOf(pkPanel, L"FRM_HIDE_TEXT")) pkEmpty->VVisible(kRooms.empty());
  // Pages count from 0 and room numbers from 1: page 0 starts at 1, and page 2 at twice
  // kChatRoomsPerPage plus 1.
  const int32_t iFirst = Renew().ChatRoomPage().GetCurrentPage() * QdHomeRenew::kChatRoomsPerPage + 1;
  FillPageSlots(pkPanel, kRooms, iFirst, &SetRoomSlot);
}

// Draws the slots and the number strip together from the same page control, so the strip cannot
// point at another page than the one shown. It is also the callback of the paging helpers, which
// fixes its signature.
void Refill(XUI::CXUI_Wnd* pkWindow) {
  XUI::CXUI_Wnd* pkPanel = ChildOf(pkWindow, L"SFRM_BODY_SHD");
  FillRoomPage(pkPanel);
  if (XUI::CXUI_Wnd* pkStrip = ChildOf(pkPanel, L"FRM_PAGE")) {
    TownBoardWindow::BuildPageNumbers(pkStrip, Renew().ChatRoomPage());
  }
}

// The move is a pointer to a QdPageControl method, so the six... functions below differ only in
// the step they name.
void MovePage(lwUIWnd kWnd, HomePaging::Move move) {
  HomePaging::MovePage(Renew().ChatRoomPage(), kWnd.GetWnd(), move, &Refill);
}

void PageFirst(lwUIWnd kWnd) { MovePage(kWnd, &QdPageControl::First); }
void PageJumpPrev(lwUIWnd kWnd) { MovePage(kWnd, &QdPageControl::PrevGroup); }
void PagePrev(lwUIWnd kWnd) { MovePage(kWnd, &QdPageControl::Prev); }
void PageNext(lwUIWnd kWnd) { MovePage(kWnd, &QdPageControl::Next); }
void PageJumpNext(lwUIWnd kWnd) { MovePage(kWnd, &QdPageControl::NextGroup); }
void PageEnd(lwUIWnd kWnd) { MovePage(kWnd, &QdPageControl::End); }
void PageNum(lwUIWnd kWnd) { HomePaging::GoToNumber(Renew().ChatRoomPage(), kWnd.GetWnd(), &Refill); }

// A room without a password is entered at once. Otherwise the password box opens with the room's
// GUID as its owner, and MyhomeChatRoomListMsgBoxOK goes on from there.
void MyhomeChatRoomListEnter(lwUIWnd kWnd) {
  if (kWnd.GetWnd() == nullptr) return;
  const Kt::GUID kRoomGuid = kWnd.GetWnd()->OwnerGuid();
  const SMyhomeChatRoom* pkRoom = Renew().FindChatRoom(kRoomGuid);
  if (pkRoom != nullptr && pkRoom->password.empty()) {
    if (QdHomeRenew::GetHomeUnit() == nullptr) return;
    // Set before the request, since RefreshMyhomeChatMembers opens the all-chat or the room window
    // by this flag.
    Renew().SetEnterAllChat(pkRoom->IsAllChat());
    MyhomeChatPackets::SendEnter(kRoomGuid, std::wstring());
    return;
  }
  XUI::CXUI_Wnd* pkBox = ActivateHomeWindow(kPasswordBoxId);
  if (pkBox == nullptr) return;
  // The box keeps only the GUID, not a pointer, so the room is looked up afresh when OK is
  // pressed.
  pkBox->SetOwnerGuid(kRoomGuid);
  SetChildText(pkBox, L"FRM_MESSAGE", TTW(201779));
}

void MyhomeChatRoomListMsgBoxOK(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkBox = kWnd.GetWnd();
  XUI::CXUI_Edit* pkEdit = EditOf(pkBox, L"EDT_PW");
  const SMyhomeChatRoom* pkRoom = pkBox != nullptr ? Renew().FindChatRoom(pkBox->OwnerGuid()) : nullptr;
  if (pkEdit == nullptr || pkRoom == nullptr) return;
  const std::wstring kTyped = pkEdit->EditText();
  // The comparison is exact, so case and blanks count. On a mismatch the box stays open with
  // another message and an emptied edit, ready for the next try.
  if (kTyped != pkRoom->password) {
    SetChildText(pkBox, L"FRM_MESSAGE", TTW(201780));
    pkEdit->SetEditText(std::wstring(), false);
    return;
  }
  if (QdHomeRenew::GetHomeUnit() == nullptr) return;
  // The all chat is entered without this box, so the flag is cleared for whatever room is entered
  // here.
  Renew().SetEnterAllChat(false);
  MyhomeChatPackets::SendEnter(pkRoom->guid, kTyped);
  CloseHomeWindow(kPasswordBoxId);
}

// A player without a home address gets box 201781 and the list stays open. Otherwise the list
// closes first and the make window opens in make mode.
void MyhomeChatRoomListMake(lwUIWnd kWnd) {
  const CUnit* pkPlayer = HomeChecks::PlayerUnit();
  if (pkPlayer == nullptr || pkPlayer->GetHomeAddress().IsEmpty()) return ShowBox(201781);
  kWnd.Close();
  if (XUI::CXUI_Wnd* pkMake = ActivateHomeWindow(kMakeId)) pkMake->SetCustomData(&kModeMake, sizeof(kModeMake));
}

// Sets the two ticks as opposites and shows the password title and row only for a private room.
// Scripts call it directly, and MyhomeChatRoomChatChange uses it to show the state of an existing
// room.
void MyhomeChatMakePublicOpen(lwUIWnd kWnd, bool bPublic) {
  XUI::CXUI_Wnd* pkBody = ChildOf(kWnd.GetWnd(), L"SFRM_BODY_SHD");
  if (pkBody == nullptr) return;
  if (XUI::CXUI_CheckButton* pkPublic = TickOf(pkBody, L"CBTN_BTN1")) pkPublic->SetCheckState(bPublic);
  if (XUI::CXUI_CheckButton* pkPrivate = TickOf(pkBody, L"CBTN_BTN2")) pkPrivate->SetCheckState(!bPublic);
  XUI::CXUI_Wnd* pkTitle = pkBody->GetControl(L"SFRM_TITLE4");
  XUI::CXUI_Wnd* pkText = pkBody->GetControl(L"SFRM_TEXT4");
  if (pkTitle != nullptr) pkTitle->VVisible(!bPublic);
  if (pkText != nullptr) {
    pkText->VVisible(!bPublic);
    if (bPublic) pkText->VSetText(std::wstring());
  }
}

void SetEditIn(XUI::CXUI_Wnd* pkRow, const wchar_t* pcEdit, const std::wstring& kText) {
  if (XUI::CXUI_Edit* pkEdit = EditOf(pkRow, pcEdit)) pkEdit->SetEditText(kText, false);
}

// Opens the make window filled from the shown room. The room is found through the chat window's
// owner GUID, so with no chat window open the fields are left as they are.
void MyhomeChatRoomChatChange(lwUIWnd) {
  XUI::CXUI_Wnd* pkMake = ActivateHomeWindow(kMakeId);
  if (pkMake == nullptr) return;
  // Stored before the room lookup, so that leaving early still has the window in change mode; with
  // kModeMake left in it, OK would ask for a new room.
  pkMake->SetCustomData(&kModeChange, sizeof(kModeChange));
  Kt::GUID kShown;
  const SMyhomeChatRoom* pkRoom =
      MyhomeChatWindows::GetShownChatRoomGuid(kShown) ? Renew().FindChatRoom(kShown) : nullptr;
  if (pkRoom == nullptr) return;
  MyhomeChatMakePublicOpen(lwUIWnd(pkMake), pkRoom->password.empty());
  XUI::CXUI_Wnd* pkBody = pkMake->GetControl(L"SFRM_BODY_SHD");
  SetEditIn(ChildOf(pkBody, L"SFRM_TEXT1"), L"EDT_TITLE", pkRoom->title);
  // Masked whatever the layout says: the room's password is never shown.
  if (XUI::CXUI_Edit* pkPassword = EditOf(ChildOf(pkBody, L"SFRM_TEXT4"), L"EDT_PW")) {
    pkPassword->VRegistAttr(L"EDIT_IS_SECRET", L"1");
    pkPassword->SetEditText(pkRoom->password, false);
  }
  XUI::CXUI_Wnd* pkBody2 = pkMake->GetControl(L"SFRM_BODY_SHD2");
  if (XUI::CXUI_CheckButton* pkNotice = TickOf(pkBody2, L"CBTN_NOTICE")) {
    // The tick follows the stored notice. It matters on OK, where an unticked box sends an empty
    // notice whatever the edit holds.
    pkNotice->SetCheckState(!pkRoom->notice.empty());
  }
  SetEditIn(ChildOf(pkBody2, L"SFRM_TEXT"), L"EDT_NOTICE", pkRoom->notice);
}

// Builds one row for each limit from kMinMembers to kMaxMembers, 2 to 10, which makes nine rows,
// and places the list right below the control that opened it.
void MyhomeChatMakeMemberDropDown(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkControl = kWnd.GetWnd();
  XUI::CXUI_Wnd* pkDropDown = pkControl != nullptr ? ActivateHomeWindow(kDropDownId) : nullptr;
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(ChildOf(pkDropDown, L"LST_DROP"));
  if (pkList == nullptr) return;
  pkList->ClearList();
  int32_t iHeight = 0;
  for (int32_t iLimit = kMinMembers; iLimit <= kMaxMembers; ++iLimit) {
    XUI::tagListItem* pkItem = pkList->AddItem(std::wstring(), 0);
    if (pkItem == nullptr || pkItem->pWnd == nullptr) continue;
    // The row carries its limit as a number, which MyhomeChatMakeDropDownItem reads back when the
    // row is picked.
    pkItem->pWnd->SetCustomData(&iLimit, sizeof(iLimit));
    pkItem->pWnd->VSetText(std::to_wstring(iLimit));
    // Only rows that were really made add to the height. Nine rows of 20 give a list and drop-down
    // of 180 and a border of 184.
    iHeight += pkItem->pWnd->Height();
  }
  pkDropDown->VSetLocation(pkControl->Location().x, pkControl->Location().y + pkControl->Height(), true);
  pkList->SetSize(pkList->Width(), iHeight, true);
  pkDropDown->SetSize(pkDropDown->Width(), iHeight, true);
  if (XUI::CXUI_Wnd* pkBorder = pkDropDown->GetControl(L"SFRM_BORDER")) {
    pkBorder->SetSize(pkBorder->Width(), iHeight + 4, true);
  }
}

void MyhomeChatMakeDropDownItem(lwUIWnd kWnd) {
  int32_t iLimit = 0;
  if (kWnd.GetWnd() == nullptr || !kWnd.GetWnd()->CopyCustomDataTo(&iLimit, sizeof(iLimit))) return;
  // The limit is kept nowhere but in this control's text; MemberLimitOf turns it back into a
  // number on OK.
  SetChildText(ChildOf(FindOpenHomeWindow(kMakeId), L"SFRM_BODY_SHD"), L"SFRM_TEXT2", std::to_wstring(iLimit));
}

// Layouts call it; the notice is read when the room is made.
void MyhomeChatMakeNotice(lwUIWnd) {}

// Empty with its box, or emptied with the forbidden-word box; false then.
bool TakeText(XUI::CXUI_Edit& kEdit, int32_t iEmptyBox, std::wstring& kOut) {
  // Filled before the checks, so kOut can hold a refused text when the result is false. Callers
  // must then give up the settings, as MyhomeChatMakeOK does.
  kOut = kEdit.EditText();
  if (kOut.empty()) {
    ShowBox(iEmptyBox);
    return false;
  }
  // The filter works on a copy, so the text handed out stays exactly as typed. A true result from
  // it means the text is refused.
  std::wstring kChecked = kOut;
  const uint32_t uiLists = Kt::QdFilterString::kBadWords | Kt::QdFilterString::kBlockNickNames;
  if (!QdCilentFilterString::Instance().Filter(kChecked, false, uiLists)) return true;
  kEdit.SetEditText(std::wstring(), false);
  ShowBox(50513);
  return false;
}

// The limit's text as a decimal number; a text that is not one reads 0.
uint32_t MemberLimitOf(XUI::CXUI_Wnd* pkBody) {
  const XUI::CXUI_Wnd* pkText = ChildOf(pkBody, L"SFRM_TEXT2");
  return static_cast<uint32_t>(pkText != nullptr ? crt::_wtoi(pkText->Text().c_str()) : 0);
}

// Checks title, notice and password in that order and stops at the first that fails, with the
// window still open for correction. Nothing is sent until all have passed.
void MyhomeChatMakeOK(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkMake = kWnd.GetWnd();
  XUI::CXUI_Wnd* pkBody = ChildOf(pkMake, L"SFRM_BODY_SHD");
  XUI::CXUI_Wnd* pkBody2 = ChildOf(pkMake, L"SFRM_BODY_SHD2");
  if (QdHomeRenew::GetHomeUnit() == nullptr || pkBody == nullptr || pkBody2 == nullptr) return;
  MyhomeChatPackets::SRoomSettings kSettings;
  XUI::CXUI_Edit* pkTitle = EditOf(ChildOf(pkBody, L"SFRM_TEXT1"), L"EDT_TITLE");
  if (pkTitle == nullptr || !TakeText(*pkTitle, 201793, kSettings.title)) return;
  // Without the tick the notice stays empty in the settings and is not checked.
  if (IsTicked(pkBody2, L"CBTN_NOTICE")) {
    XUI::CXUI_Edit* pkNotice = EditOf(ChildOf(pkBody2, L"SFRM_TEXT"), L"EDT_NOTICE");
    if (pkNotice == nullptr || !TakeText(*pkNotice, 201795, kSettings.notice)) return;
  }
  // CBTN_BTN1 is the public tick. A public room goes out with an empty password even if the hidden
  // edit still holds one; a private room must have one.
  if (!IsTicked(pkBody, L"CBTN_BTN1")) {
    XUI::CXUI_Edit* pkPassword = EditOf(ChildOf(pkBody, L"SFRM_TEXT4"), L"EDT_PW");
    kSettings.password = pkPassword != nullptr ? pkPassword->EditText() : std::wstring();
    if (kSettings.password.empty()) return ShowBox(201794);
  }
  kSettings.memberLimit = MemberLimitOf(pkBody);
  int32_t iMode = kModeChange;
  // A window without a readable mode counts as change mode, so a new room is asked for only when
  // kModeMake was stored.
  if (!pkMake->CopyCustomDataTo(&iMode, sizeof(iMode))) iMode = kModeChange;
  // A change leaves the window open and the all-chat flag alone, since the player stays in the
  // same room.
  if (iMode != kModeMake) return MyhomeChatPackets::SendRoomSettings(MyhomeChatPackets::kChangeRoom, kSettings);
  CloseHomeWindow(kMakeId);
  // A room being made is not the all chat, so the flag is cleared before the request goes out.
  Renew().SetEnterAllChat(false);
  MyhomeChatPackets::SendRoomSettings(MyhomeChatPackets::kMakeRoom, kSettings);
}

// Adds a test room locally; a null title becomes an empty one, and bQuiet leaves the list as it
// is.
void TestAddMyhomeChatPopupList(const char* pcTitle, bool bQuiet) {
  Renew().AddTestChatRoom(UNI(pcTitle != nullptr ? pcTitle : ""));
  if (!bQuiet) OpenMyhomeChatRoomList();
}

}  // namespace

void OpenMyhomeChatRoomList() {
  XUI::CXUI_Wnd* pkList = FindOpenHomeWindow(kListId);
  // An open list is refilled in place and only a closed one is activated.
  if (pkList == nullptr) pkList = ActivateHomeWindow(kListId);
  Refill(pkList);
}

// The quoted names are what scripts call, so they must stay even if a function is renamed. The
// page functions, for example, have longer names there than here.
void Register(lua_State* L) {
  lua_tinker::def(L, "MyhomeChatRoomListEnter", &MyhomeChatRoomListEnter);
  lua_tinker::def(L, "MyhomeChatRoomListMsgBoxOK", &MyhomeChatRoomListMsgBoxOK);
  lua_tinker::def(L, "MyhomeChatRoomListPageFirst", &PageFirst);
  lua_tinker::def(L, "MyhomeChatRoomListPageJumpPrev", &PageJumpPrev);
  lua_tinker::def(L, "MyhomeChatRoomListPagePrev", &PagePrev);
  lua_tinker::def(L, "MyhomeChatRoomListPageNext", &PageNext);
  lua_tinker::def(L, "MyhomeChatRoomListPageJumpNext", &PageJumpNext);
  lua_tinker::def(L, "MyhomeChatRoomListPageEnd", &PageEnd);
  lua_tinker::def(L, "MyhomeChatRoomListPageNum", &PageNum);
  lua_tinker::def(L, "MyhomeChatRoomListMake", &MyhomeChatRoomListMake);
  lua_tinker::def(L, "MyhomeChatRoomChatChange", &MyhomeChatRoomChatChange);
  lua_tinker::def(L, "MyhomeChatMakeMemberDropDown", &MyhomeChatMakeMemberDropDown);
  lua_tinker::def(L, "MyhomeChatMakeDropDownItem", &MyhomeChatMakeDropDownItem);
  lua_tinker::def(L, "MyhomeChatMakePublicOpen", &MyhomeChatMakePublicOpen);
  lua_tinker::def(L, "MyhomeChatMakeNotice", &MyhomeChatMakeNotice);
  lua_tinker::def(L, "MyhomeChatMakeOK", &MyhomeChatMakeOK);
  lua_tinker::def(L, "Test_AddMyhomeChatPopupList", &TestAddMyhomeChatPopupList);
}

}  // namespace MyhomeChatRoomList
