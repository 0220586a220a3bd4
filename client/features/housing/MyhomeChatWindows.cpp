/*
 * Fills the all-chat and room-chat windows from the rooms in QdHomeRenew, adds the lines said in
 * them and serves the script calls of their menus. A window knows its room only by its owner GUID,
 * which FillChatWindow sets and GetShownChatRoomGuid reads back, so a window must be filled before
 * anything can find its room. QdHomeRenew's all-chat flag decides which of the two windows
 * RefreshMyhomeChatMembers uses. Requests go out through MyhomeChatPackets, while typed lines go
 * through QdChatMgrClient. Clearing and leaving first ask a yes/no question, and
 * ClearMyhomeChatLines and ExitMyhomeChatRoom carry out the answers.
 */
#include "client/features/housing/MyhomeChatWindows.h"

#include <cstdio>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/MyhomeChatPackets.h"
#include "client/features/housing/QdHomeRenew.h"
#include "client/net/ports/SChatLog.h"
#include "client/net/records/SItemLinkList.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/player/QdMyHome.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/StyleMarkup.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_Edit_MultiLine.h"
#include "xui/widgets/CXUI_List.h"

namespace MyhomeChatWindows {

namespace {

constexpr const wchar_t* kAllChatId = L"SFRM_MYHOME_CHAT_ALL_CHAT";
constexpr const wchar_t* kRoomChatId = L"SFRM_MYHOME_CHAT_ROOM_CHAT";
// Past this count AddMyhomeChatLine drops lines from the front of the list, so the oldest go
// first.
constexpr int32_t kMaxChatLines = 500;
// A line's row is at least this high; a text that measures less is moved to kShortLineTextY inside
// it.
constexpr int32_t kMinLineHeight = 25;
constexpr int32_t kShortLineTextY = 4;
// The box types tell the clear question from the leave question, so the two values must differ.
constexpr int32_t kClearBoxType = 58;
constexpr int32_t kExitBoxType = 59;
constexpr uint16_t kAbilLevel = 1;
constexpr uint16_t kAbilClass = 2;
constexpr uint8_t kChatMode = 33;

QdHomeRenew& Renew() { return QdHomeRenew::Instance(); }

bool IsMe(const Kt::GUID& kGuid) { return Kt::TSingleton<QdPilotMan>::Instance().IsMyPlayer(kGuid); }

// The all-chat window wins if both are open; null means neither is.
XUI::CXUI_Wnd* ShownChatWindow() {
  XUI::CXUI_Wnd* pkWindow = FindOpenHomeWindow(kAllChatId);
  return pkWindow != nullptr ? pkWindow : FindOpenHomeWindow(kRoomChatId);
}

// Null both when no chat window is open and when QdHomeRenew no longer has the window's room.
SMyhomeChatRoom* ShownRoom() {
  Kt::GUID kRoom;
  return GetShownChatRoomGuid(kRoom) ? Renew().FindChatRoom(kRoom) : nullptr;
}

// The list is looked up inside its named panel, and a missing parent, panel or list all come back
// as null.
XUI::CXUI_List* ListIn(XUI::CXUI_Wnd* pkParent, const wchar_t* pcPanel, const wchar_t* pcList) {
  XUI::CXUI_Wnd* pkPanel = pkParent != nullptr ? pkParent->GetControl(pcPanel) : nullptr;
  return pkPanel != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkPanel->GetControl(pcList)) : nullptr;
}

// Three members with a limit of 10 give "3/10"; the all chat gives just "3".
std::wstring MemberCount(const SMyhomeChatRoom& kRoom) {
  const std::wstring kCount = std::to_wstring(kRoom.members.size());
  return kRoom.IsAllChat() ? kCount : kCount + L"/" + std::to_wstring(kRoom.memberLimit);
}

// Without a player unit the icon and name stay as they were, but the member count and list are
// still brought up to date.
void ShowRightPanel(XUI::CXUI_Wnd& kWindow, const SMyhomeChatRoom& kRoom) {
  XUI::CXUI_Wnd* pkPanel = kWindow.GetControl(L"FRM_RIGHT_BG");
  if (pkPanel == nullptr) return;
  if (const CUnit* pkPlayer = HomeChecks::PlayerUnit()) {
    UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(pkPanel->GetControl(L"IMG_CLASS")), pkPlayer->GetAbil(kAbilClass));
    if (XUI::CXUI_Wnd* pkName = pkPanel->GetControl(L"FRM_NAME")) {
      const std::wstring kLevel = std::to_wstring(pkPlayer->GetAbil(kAbilLevel));
      // The finished text is set as plain text, so markup in the player's name is not read as
      // such.
      pkName->SetPlainText(HomeTexts::WithMarks(201766, kLevel, pkPlayer->GetName()));
    }
  }
  SetChildText(pkPanel, L"FRM_TEXT2", HomeTexts::WithMarks(201769, MemberCount(kRoom)));
  if (auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkPanel->GetControl(L"LST_MEMBER"))) {
    FillMyhomeChatMemberList(kRoom, *pkList);
  }
}

void ShowNotice(XUI::CXUI_Wnd& kWindow, const SMyhomeChatRoom& kRoom) {
  if (XUI::CXUI_Wnd* pkNotice = kWindow.GetControl(L"SFRM_AU_BOX")) pkNotice->SetPlainText(kRoom.notice);
}

// Owner GUID, notice, right panel and member list.
void FillChatWindow(XUI::CXUI_Wnd& kWindow, const SMyhomeChatRoom& kRoom) {
  // Later lookups of the shown room, such as ShownRoom and the list's change window, depend on
  // this GUID.
  kWindow.SetOwnerGuid(kRoom.guid);
  ShowNotice(kWindow, kRoom);
  ShowRightPanel(kWindow, kRoom);
}

// The caller passes in bMaster because opening and refreshing find it in different ways. Only the
// master sees the box that tells whether the room has a password.
void ShowRoomChat(XUI::CXUI_Wnd& kWindow, const SMyhomeChatRoom& kRoom, bool bMaster) {
  FillChatWindow(kWindow, kRoom);
  XUI::CXUI_Wnd* pkTitle = kWindow.GetControl(L"SFRM_TITLE_BG");
  if (pkTitle == nullptr) return;
  if (XUI::CXUI_Wnd* pkText = pkTitle->GetControl(L"FRM_ROOM_TITLE")) pkText->SetPlainText(kRoom.title);
  if (XUI::CXUI_Wnd* pkLock = pkTitle->GetControl(L"SFRM_AU_BOX")) {
    pkLock->VVisible(bMaster);
    if (bMaster) pkLock->VSetText(TTW(kRoom.password.empty() ? 201751 : 201752));
  }
}

// Finds the player's own member entry by GUID and reads its master mark. Someone who is not in the
// member list is not the master.
bool IsPlayerMasterIn(SMyhomeChatRoom& kRoom) {
  const CUnit* pkPlayer = HomeChecks::PlayerUnit();
  const SMyhomeChatMember* pkMe = pkPlayer != nullptr ? QdHomeRenew::FindRoomMember(kRoom, pkPlayer->GetID()) : nullptr;
  return pkMe != nullptr && pkMe->roomMaster != 0;
}

// Goes the other way round from IsPlayerMasterIn: it takes the room's master first and then asks
// whether that is the own player.
bool IsMasterShown(const SMyhomeChatRoom& kRoom) {
  const SMyhomeChatMember* pkMaster = QdHomeRenew::GetChatRoomMaster(kRoom);
  return pkMaster != nullptr && IsMe(pkMaster->guid);
}

void ScrollToEnd(XUI::CXUI_List& kList) {
  // The end is the content height less the visible height: 700 of lines in a list 300 high scrolls
  // to 400.
  kList.SetScrollValue(kList.VGetTotalItemHeight() - kList.Height());
  kList.VAdjustMiddleBtnPos();
}

// While the home is up for bidding a message box takes the place of the popup.
void OpenMyhomeChatPopup() {
  if (HomeChecks::IsHomeBidding()) {
    CallScript("CommonMsgBoxByTextTable", 201799, 1);
    return;
  }
  ActivateHomeWindow(L"SFRM_MYHOME_CHAT_POPUP");
}

void MyhomeChatPopupEnter(lwUIWnd kWnd) {
  if (QdHomeRenew::GetHomeUnit() == nullptr) return;
  kWnd.Close();
  // Set before the request, so that a member refresh opens the all-chat window and not the room
  // window.
  Renew().SetEnterAllChat(true);
  MyhomeChatPackets::SendEnter(Kt::GUID(), std::wstring());
}

void MyhomeChatPopupList(lwUIWnd kWnd) {
  if (QdHomeRenew::GetHomeUnit() == nullptr) return;
  kWnd.Close();
  MyhomeChatPackets::SendRoomListRequest();
}

bool IsMyRoomMasterChatRoom() {
  SMyhomeChatRoom* pkRoom = HomeChecks::PlayerUnit() != nullptr ? ShownRoom() : nullptr;
  return pkRoom != nullptr && IsMasterShown(*pkRoom);
}

// A missing window or tick box reads as not ticked.
bool FirstTick(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkWindow = kWnd.GetWnd();
  XUI::CXUI_Wnd* pkChild = pkWindow != nullptr ? pkWindow->GetControl(L"CBTN_BTN1") : nullptr;
  auto* pkTick = dynamic_cast<XUI::CXUI_CheckButton*>(pkChild);
  return pkTick != nullptr && pkTick->GetCheckState();
}

void MyhomeChatEnablePrivateMsg(lwUIWnd kWnd) { MyhomeChatPackets::SendMemberOption(FirstTick(kWnd)); }

// Sends the same option as MyhomeChatEnablePrivateMsg but turned round: a tick sends true there
// and false here.
void MyhomeChatNotStanding(lwUIWnd kWnd) { MyhomeChatPackets::SendMemberOption(!FirstTick(kWnd)); }

// Only asks; the lines stay until ClearMyhomeChatLines is called.
void MyhomeChatClean(lwUIWnd) { ShowYesNoMsgBox(TTW(201778), Kt::GUID(), kClearBoxType, 0, false); }

// Picks the question by what leaving means: 201777 for an ordinary member, 201806 for a master
// alone in the room, 201802 for a master with others still in it. A master whose room is not found
// also gets 201802.
void MyhomeChatExit(lwUIWnd) {
  int32_t iText = 201777;
  const CUnit* pkPlayer = HomeChecks::PlayerUnit();
  const SMyhomeChatMember* pkMe = pkPlayer != nullptr ? Renew().FindChatMember(pkPlayer->GetID()) : nullptr;
  if (pkMe != nullptr && pkMe->roomMaster != 0) {
    const SMyhomeChatRoom* pkRoom = Renew().FindMemberChatRoom(pkPlayer->GetID());
    iText = pkRoom != nullptr && pkRoom->members.size() == 1 ? 201806 : 201802;
  }
  ShowYesNoMsgBox(TTW(iText), Kt::GUID(), kExitBoxType, 0, false);
}

void SetMyhomeChatFontColor(uint32_t dwColor) { Renew().SetChatFontColor(dwColor); }

uint32_t GetMyhomeChatFontColor() { return Renew().GetChatFontColor(); }

// The typed line of the chat window, sent in the house chat mode, with what
// the input method still composes; a line of nothing but a line break is
// dropped, one before the text cut off. Without the chat font there is no
// line to build.
void MyhomeChatSend(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkBody = kWnd.GetWnd() != nullptr ? kWnd.GetWnd()->GetControl(L"SFRM_BODY_SHD2") : nullptr;
  auto* pkEdit = pkBody != nullptr ? dynamic_cast<XUI::CXUI_Edit*>(pkBody->GetControl(L"MEDT_COMMENT_WRITE")) : nullptr;
  if (pkEdit == nullptr || XUI::CXUI_FontManager::Instance().GetFont(L"Font_Chat") == nullptr) return;
  // Must come before the text is read, or the part still being composed would be missing from the
  // line.
  if (auto* pkMulti = dynamic_cast<XUI::CXUI_Edit_MultiLine*>(pkEdit)) pkMulti->CommitComposition();
  // Leading breaks are cut pairwise, so two breaks before "hi" leave "hi"; breaks inside or after
  // the text stay.
  std::wstring kLine = pkEdit->EditText();
  while (kLine.compare(0, 2, L"\r\n") == 0) kLine.erase(0, 2);
  if (kLine.empty()) {
    pkEdit->SetEditText(std::wstring(), false);
    return;
  }
  QdChatMgrClient& kChat = QdChatMgrClient::Instance();
  // Logged before the spam check, so a line held back as spam is still in the input log. The edit
  // is emptied in both cases.
  kChat.AddInputLog(kLine);
  if (!kChat.CheckSpamChat(kLine)) kChat.SendChat_Message(kChatMode, kLine, SItemLinkList(), std::wstring());
  pkEdit->SetEditText(std::wstring(), false);
}

}  // namespace

// kRoom is left untouched when the result is false.
bool GetShownChatRoomGuid(Kt::GUID& kRoom) {
  XUI::CXUI_Wnd* pkWindow = ShownChatWindow();
  if (pkWindow == nullptr) return false;
  kRoom = pkWindow->OwnerGuid();
  return true;
}

void OpenMyhomeAllChat(const SMyhomeChatRoom& kRoom) {
  if (XUI::CXUI_Wnd* pkWindow = ActivateHomeWindow(kAllChatId)) FillChatWindow(*pkWindow, kRoom);
}

void OpenMyhomeRoomChat(const SMyhomeChatRoom& kRoom) {
  XUI::CXUI_Wnd* pkWindow = ActivateHomeWindow(kRoomChatId);
  // Whether the player is master is read from the room kept in QdHomeRenew, not from the one
  // passed in; a room not kept there shows no master box.
  SMyhomeChatRoom* pkKept = Renew().FindChatRoom(kRoom.guid);
  if (pkWindow != nullptr) ShowRoomChat(*pkWindow, kRoom, pkKept != nullptr && IsPlayerMasterIn(*pkKept));
}

void RefreshMyhomeRoomChat(const SMyhomeChatRoom& kRoom) {
  if (XUI::CXUI_Wnd* pkWindow = FindOpenHomeWindow(kRoomChatId)) ShowRoomChat(*pkWindow, kRoom, IsMasterShown(kRoom));
}

// The room comes from the window's owner GUID, and an unknown one leaves the window unfilled. The
// title and master box are not touched here; RefreshMyhomeRoomChat redraws those.
void RefreshMyhomeChatMembers() {
  const wchar_t* pcId = Renew().IsEnterAllChat() ? kAllChatId : kRoomChatId;
  XUI::CXUI_Wnd* pkWindow = FindOpenHomeWindow(pcId);
  if (pkWindow == nullptr) pkWindow = ActivateHomeWindow(pcId);
  SMyhomeChatRoom* pkRoom = pkWindow != nullptr ? Renew().FindChatRoom(pkWindow->OwnerGuid()) : nullptr;
  if (pkRoom != nullptr) FillChatWindow(*pkWindow, *pkRoom);
}

void RefreshMyhomeChatRoomTitle(const SMyhomeChatRoom& kRoom) { RefreshMyhomeRoomChat(kRoom); }

// Rebuilds the list from nothing, so members who left vanish without being searched for. Each row
// gets its member's GUID as owner.
void FillMyhomeChatMemberList(const SMyhomeChatRoom& kRoom, XUI::CXUI_List& kList) {
  kList.ClearList();
  for (const auto& [kGuid, kMember] : kRoom.members) {
    XUI::tagListItem* pkItem = kList.AddItem(std::wstring(), 0);
    if (pkItem == nullptr || pkItem->pWnd == nullptr) continue;
    XUI::CXUI_Wnd& kRow = *pkItem->pWnd;
    kRow.SetOwnerGuid(kGuid);
    if (XUI::CXUI_Wnd* pkMark = kRow.GetControl(L"IMG_ROOM_MASTER_BG")) pkMark->VVisible(kMember.roomMaster != 0);
    if (XUI::CXUI_Wnd* pkIcon = kRow.GetControl(L"IMG_ICON_BG")) pkIcon->SetUVIndex(kMember.classIcon);
    if (XUI::CXUI_Wnd* pkName = kRow.GetControl(L"FRM_NAME")) {
      // VSetText reads markup, so the name is escaped on its own before the mark from the text
      // table is added; escaping the joined text would also change the mark.
      pkName->VSetText(XUI::EscapeMarkup(kMember.name) + (kMember.nameMark != 0 ? TTW(201796) : std::wstring()));
    }
  }
}

// Adds one row, sizes it to its text, trims the list and scrolls to the end. Without an open chat
// window the line is dropped.
void AddMyhomeChatLine(const SChatLog& kLine, bool bSystem) {
  XUI::CXUI_List* pkList = ListIn(ShownChatWindow(), L"SFRM_BODY_SHD", L"LST_CHAT");
  if (pkList == nullptr) return;
  XUI::tagListItem* pkItem = pkList->AddItem(std::wstring(), 0);
  if (pkItem == nullptr || pkItem->pWnd == nullptr) return;
  XUI::CXUI_Wnd& kItem = *pkItem->pWnd;
  const SMyhomeChatMember* pkSender = Renew().FindChatMember(kLine.sender);
  if (XUI::CXUI_Wnd* pkClass = kItem.GetControl(L"IMG_CLASS_BG")) {
    // A sender who is not a known member has class 0, and the icon is hidden whenever no class
    // icon could be set.
    if (!UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(pkClass), pkSender != nullptr ? pkSender->classIcon : 0)) {
      pkClass->VVisible(false);
    }
  }
  if (XUI::CXUI_Wnd* pkGender = kItem.GetControl(L"IMG_GENDER_BG")) {
    const int32_t iGender = pkSender != nullptr ? pkSender->genderIcon : 0;
    // Gender icon 0 stands for none, so it hides the picture and is not used as an index.
    if (iGender != 0) pkGender->SetUVIndex(iGender);
    pkGender->VVisible(iGender != 0);
  }
  if (XUI::CXUI_Wnd* pkText = kItem.GetControl(L"FRM_TEXT")) {
    wchar_t acColor[32];
    // The colour tag opens the text: 0xff00ff00 becomes "{C=0xff00ff00/}", 15 characters and the
    // closing null, well within the 32.
    std::swprintf(acColor, 32, L"{C=%#x/}", kLine.color);
    const std::wstring kSender = bSystem ? std::wstring() : kLine.name + L" : ";
    pkText->VSetText(acColor + kSender + kLine.text);
    // Measured only after the text is set, as the height depends on it. A text 18 high gets a row
    // of 25 and sits at y 4; one 60 high gets a row of 60 and keeps its place.
    int32_t iHeight = pkText->StyleTextSize().y;
    if (iHeight < kMinLineHeight) {
      iHeight = kMinLineHeight;
      pkText->VSetLocation(pkText->Location().x, kShortLineTextY, true);
    }
    kItem.SetSize(kItem.Width(), iHeight, true);
  }
  while (pkList->VGetItemCount() > kMaxChatLines) pkList->DeleteItem(pkList->FirstItem());
  // Scrolls last, when the new row has its final height and the old ones are gone, since both
  // change the total.
  ScrollToEnd(*pkList);
}

void ClearMyhomeChatLines() {
  // Clears only the window now shown and leaves the room's data alone.
  if (XUI::CXUI_List* pkList = ListIn(ShownChatWindow(), L"SFRM_BODY_SHD", L"LST_CHAT")) pkList->ClearList();
}

void ExitMyhomeChatRoom() { MyhomeChatPackets::SendExit(); }

void Register(lua_State* L) {
  lua_tinker::def(L, "OpenMyhomeChatPopup", &OpenMyhomeChatPopup);
  lua_tinker::def(L, "MyhomeChatPopupEnter", &MyhomeChatPopupEnter);
  lua_tinker::def(L, "MyhomeChatPopupList", &MyhomeChatPopupList);
  lua_tinker::def(L, "IsMyRoomMasterChatRoom", &IsMyRoomMasterChatRoom);
  lua_tinker::def(L, "MyhomeChatEnablePrivateMsg", &MyhomeChatEnablePrivateMsg);
  lua_tinker::def(L, "MyhomeChatNotStanding", &MyhomeChatNotStanding);
  lua_tinker::def(L, "MyhomeChatClean", &MyhomeChatClean);
  lua_tinker::def(L, "MyhomeChatExit", &MyhomeChatExit);
  lua_tinker::def(L, "SetMyhomeChatFontColor", &SetMyhomeChatFontColor);
  lua_tinker::def(L, "GetMyhomeChatFontColor", &GetMyhomeChatFontColor);
  lua_tinker::def(L, "MyhomeChatSend", &MyhomeChatSend);
}

}  // namespace MyhomeChatWindows
