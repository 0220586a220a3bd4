// The PvP lobby: its rooms as the server lists them, and the lobby window
// with its lobby buttons, room pages, room items and the player's ranking.
#include <string>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/PvPGrounds.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "rules/player/QdPlayer.h"
#include "rules/player/tagPvPReport.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// Keeps the ordinary lobby's rooms in step with the server and draws them. A lobby packet replaces
// the whole map, later packets erase or change single rooms, and each then redraws through
// UpdateLobbyRoomList. That redraw settles page_ first, because the number of listed rooms may
// have shrunk, and fills the room items from the resulting start. The selection mark follows its
// room by number, not by its place on the page. The league lobby shares the entry, the room
// changes and the ranking part.
constexpr uint32_t kPageButtons = 5;
constexpr uint32_t kCurrentPageColour = 0xFFFFFF00u;
constexpr uint32_t kPageColour = 0xFFFFFFFFu;

XUI::CXUI_Manager& LobbyWindows() { return XUI::CXUI_Manager::Instance(); }

// The fallback comes back both for a missing window and for data that cannot be copied.
uint32_t CustomU32(const XUI::CXUI_Wnd* window, uint32_t none) {
  uint32_t value = none;
  if (window != nullptr && !window->CopyCustomDataTo(&value, sizeof(value))) value = none;
  return value;
}

void SetCustomU32(XUI::CXUI_Wnd* window, uint32_t value) {
  if (window != nullptr) window->SetCustomData(&value, sizeof(value));
}

void SetClosed(XUI::CXUI_Wnd* window, bool closed) {
  if (window != nullptr) window->SetClosed(closed);
}

// The last page of a list of n rooms: a full last page is not followed by
// an empty one.
uint32_t LastPageOf(uint32_t rooms) {
  if (rooms == 0) return 0;
  const uint32_t last = rooms / QdPvPGame::kRoomsPerPage;
  // With R rooms to a page, R rooms end on page 0 and R + 1 rooms on page 1. The empty list is
  // handled before this, since 0 - 1 would wrap to a huge page.
  return rooms % QdPvPGame::kRoomsPerPage == 0 ? last - 1 : last;
}

// Digit controls "<prefix>0", "<prefix>1" ... from the units up, each
// showing its digit as the cell after it.
void DrawDigits(XUI::CXUI_Wnd* parent, const std::wstring& prefix, uint32_t value, bool visible) {
  if (parent == nullptr) return;
  // Runs until a digit control is missing. 305 shows 5, 0, 3 as cells 6, 1, 4, and further
  // controls show leading zeros as cell 1. Digits beyond the last control are not shown.
  for (uint32_t n = 0;; ++n, value /= 10) {
    XUI::CXUI_Wnd* digit = parent->GetControl(prefix + std::to_wstring(n));
    if (digit == nullptr) return;
    digit->SetUVIndex(static_cast<int32_t>(value % 10) + 1);
    digit->VVisible(visible);
  }
}

void DrawLobbyButtons(XUI::CXUI_Wnd* lobby, uint32_t lobbyId) {
  // The window remembers which lobby it was last drawn for; this must be read before the new id is
  // stored, or a change could not be noticed.
  const uint32_t drawnFor = CustomU32(lobby, 0);
  SetCustomU32(lobby, lobbyId);
  for (uint32_t i = 1;; ++i) {
    auto* button = dynamic_cast<XUI::CXUI_CheckButton*>(lobby->GetControl(L"CBTN_LOBBYID_" + std::to_wstring(i)));
    // The buttons are numbered without gaps from 1, so the first missing one ends the loop.
    if (button == nullptr) return;
    button->SetCheckState(lobbyId == i);
    button->SetEnable(lobbyId != i);
    // Only a change of lobby locks the buttons against clicks. A mere redraw of the same lobby
    // leaves a lock as it is.
    if (lobbyId != drawnFor) {
      button->SetClickLock(true);
      SetCustomU32(button, 10);
    }
  }
}

void DrawPageButtons(XUI::CXUI_Wnd* control, uint32_t page, uint32_t lastPage) {
  SetClosed(control->GetControl(L"BTN_TO_FIRST"), page == 0);
  XUI::CXUI_Wnd* previous = control->GetControl(L"BTN_TO_PREV");
  SetClosed(previous, page == 0);
  // Where no page lies before the current one the button is closed and keeps its old target; page
  // - 1 would wrap at page 0.
  if (page != 0) SetCustomU32(previous, page - 1);
  XUI::CXUI_Wnd* next = control->GetControl(L"BTN_TO_NEXT");
  SetClosed(next, page == lastPage);
  if (page != lastPage) SetCustomU32(next, page + 1);
  XUI::CXUI_Wnd* end = control->GetControl(L"BTN_TO_END");
  SetClosed(end, page == lastPage);
  SetCustomU32(end, lastPage);
  // The numbers come in blocks of five. Page 7 gives 7 / 5 * 5 = 5, so the buttons stand for pages
  // 5 to 9 and are labelled 6 to 10; with last page 7 the final two are hidden.
  const uint32_t first = page / kPageButtons * kPageButtons;
  for (uint32_t k = 0; k < kPageButtons; ++k) {
    XUI::CXUI_Wnd* number = control->GetControl(L"BTN_NUM_" + std::to_wstring(k));
    if (number == nullptr) continue;
    const uint32_t shown = first + k;
    number->VVisible(shown <= lastPage);
    number->VSetText(std::to_wstring(shown + 1));
    number->SetFontColor(shown == page ? kCurrentPageColour : kPageColour);
    number->SetClosed(shown == page);
    // The current page's button is closed and so needs no target.
    if (shown != page) SetCustomU32(number, shown);
  }
}

// Only the low byte of the type is passed to the script: 0x0104 is looked up as 4.
std::wstring PvPTypeText(uint16_t pvpType) { return TTW(CallScriptInt("GetPvPTypeTextTable", pvpType & 0xFF)); }

}  // namespace

bool QdPvPGame::EnterLobby(Kt::Stream& packet, uint8_t& notice) {
  uint32_t rank = 0;
  uint32_t lobbyId = 0;
  CONT_PVP_ROOM rooms;
  // The three header values are read before anything changes, so a packet cut short here leaves
  // rank, lobby, rooms and windows untouched.
  if (!packet.Pop(rank) || !packet.Pop(lobbyId) || !packet.Pop(notice)) return false;
  ReadPvPRoomMap(packet, rooms);
  myRank_ = rank;
  lobbyId_ = lobbyId;
  // Closing the windows and setting the status come before the caller's redraw, which opens the
  // lobby again and draws only in status 1.
  UIWindowGlobals::CloseAllUI(true);
  SetStatus(1);
  rooms_ = std::move(rooms);
  return true;
}

void QdPvPGame::RecvLobbyEnter(Kt::Stream& packet) {
  // The lists' rows outlive the closing of every window when the lobby
  // stays the same; the lobby id follows the rank.
  const uint32_t start = packet.RdPos();
  uint32_t rank = 0;
  uint32_t lobbyId = 0;
  // The comparison has to happen now, because EnterLobby overwrites lobbyId_.
  const bool sameLobby = packet.Pop(rank) && packet.Pop(lobbyId) && lobbyId == lobbyId_;
  // The look ahead is undone so that EnterLobby reads the packet from its beginning.
  packet.RdPos(start);
  CONT_COMMUNITY_LISTS saved;
  // Detached before EnterLobby closes the windows that hold the lists, and attached again only
  // after the lobby window has been redrawn.
  if (sameLobby) DetachCommunityLists(saved);
  uint8_t notice = 0;
  if (!EnterLobby(packet, notice)) {
    // The lists were taken out before the packet was known to be whole, so they must go back on
    // this path as well.
    if (sameLobby) AttachCommunityLists(saved);
    return;
  }
  UpdateLobbyRoomList();
  if (sameLobby) AttachCommunityLists(saved);
  if (notice != 0) CallScript("CommonMsgBoxByTextTable", 400343, 1);
}

void QdPvPGame::RecvRoomRemoved(Kt::Stream& packet) {
  uint32_t number = 0;
  if (GetStatus() != 1 || !packet.Pop(number)) return;
  // A number that is not in the map erases nothing; the redraw still follows.
  rooms_.erase(number);
  UpdateLobbyRoomList();
}

void QdPvPGame::RecvRoomChanges(Kt::Stream& packet) {
  if (GetStatus() != 1 || !ApplyRoomChanges(packet)) return;
  UpdateLobbyRoomList();
}

// Shared with the league lobby. True says only that the count was read; changes that arrived
// before a cut are kept and redrawn.
bool QdPvPGame::ApplyRoomChanges(Kt::Stream& packet) {
  uint32_t count = 0;
  if (!packet.Pop(count)) return false;
  ReadPvPRoomPairs(packet, count, [this](uint32_t number, const SPvPRoomInfo& room) {
    // Status 0 marks a removed room. Other states add the room or replace the whole record under
    // its number.
    if (room.status == 0) {
      rooms_.erase(number);
    } else {
      rooms_[number] = room;
    }
  });
  return true;
}

// Brings page_ into range, draws the page buttons and returns where the page's rooms begin.
// Without a page control it neither clamps page_ nor skips rooms, and the list starts at the first
// room.
CONT_PVP_ROOM::const_iterator QdPvPGame::DrawPageControl(XUI::CXUI_Wnd* lobby) {
  XUI::CXUI_Wnd* background = lobby->GetControl(L"SFRM_MAIN_BG");
  XUI::CXUI_Wnd* control = background != nullptr ? background->GetControl(L"FRM_PAGE_CONTROL") : nullptr;
  if (control == nullptr) return rooms_.begin();
  uint32_t listed = 0;
  for (const auto& [number, room] : rooms_) listed += IsListed(room) ? 1 : 0;
  const uint32_t lastPage = LastPageOf(listed);
  // If rooms closed while the player was on the last page, page 3 of a list now ending at page 1
  // becomes page 1.
  if (page_ > lastPage) page_ = lastPage;
  DrawPageButtons(control, page_, lastPage);
  auto start = rooms_.begin();
  for (uint32_t skipped = 0; start != rooms_.end() && skipped < page_ * kRoomsPerPage; ++start) {
    // Rooms that are not listed are passed without being counted. The returned place may itself be
    // such a room, so the caller skips those too.
    skipped += IsListed(start->second) ? 1 : 0;
  }
  return start;
}

// Draws the whole lobby anew from the stored state, which makes it fit to call after every kind of
// change.
void QdPvPGame::UpdateLobbyRoomList() {
  if (GetStatus() != 1) return;
  LobbyWindows().Call(L"FRM_PVP_BACKGROUND", false, L"");
  XUI::CXUI_Wnd* lobby = LobbyWindows().Call(L"FRM_PVP_LOBBY", false, L"");
  LobbyWindows().SetGlobalHotKeyBlocked(true);
  if (lobby == nullptr) return;
  DrawLobbyButtons(lobby, lobbyId_);
  XUI::CXUI_Wnd* click = lobby->GetControl(L"FRM_CLICK_FRAME");
  // The selection lives in the window: a visible click frame together with its stored room number.
  // It is read before the items are filled, since the rooms may move to other items.
  const bool selected = click != nullptr && click->VIsVisible();
  const uint32_t selectedRoom = selected ? CustomU32(click, 0) : 0;
  bool selectedShown = false;
  auto room = DrawPageControl(lobby);
  for (uint32_t i = 1;; ++i) {
    XUI::CXUI_Wnd* item = lobby->GetControl(L"FRM_ROOMITEM_" + std::to_wstring(i));
    if (item == nullptr) break;
    while (room != rooms_.end() && !IsListed(room->second)) ++room;
    item->VVisible(room != rooms_.end());
    // The loop goes on after the rooms run out, so that the remaining items of the page are hidden
    // too.
    if (room == rooms_.end()) continue;
    const auto& [number, info] = *room;
    if (XUI::CXUI_Wnd* dummy = item->GetControl(L"FRM_DUMMY")) {
      SetCustomU32(dummy, number);
      if (selected && number == selectedRoom) {
        // The mark is moved to wherever the selected room now stands.
        click->VSetLocation3(item->TotalLocation(), true);
        selectedShown = true;
      }
    }
    if (XUI::CXUI_Wnd* text = item->GetControl(L"FRM_ROOM_NO")) text->VSetText(std::to_wstring(number));
    if (XUI::CXUI_Wnd* title = item->GetControl(L"FRM_ROOM_TITLE")) {
      XUI::CXUI_Wnd* lock = title->GetControl(L"FRM_LOCK");
      if (lock != nullptr) lock->VVisible(info.locked != 0);
      // The leading blanks leave room for the lock picture in front of the title.
      title->SetPlainText(info.locked != 0 ? L"       " + info.title : info.title);
    }
    if (XUI::CXUI_Wnd* text = item->GetControl(L"FRM_ROOM_USERCOUNT")) {
      text->VSetText(std::to_wstring(info.users) + L" / " + std::to_wstring(info.maxUsers));
    }
    if (XUI::CXUI_Wnd* text = item->GetControl(L"FRM_ROOM_MODE")) {
      // Lobby 2 shows the type here and the ground in the map field. Other lobbies show the level
      // range here and the type in the map field.
      text->VSetText(lobbyId_ == 2 ? PvPTypeText(info.pvpType)
                                   : FormatTTW(450257, 256, static_cast<int32_t>(info.MinLevel()),
                                               static_cast<int32_t>(info.MaxLevel())));
    }
    // The exercise lobby names the ground there, from the ground table.
    if (XUI::CXUI_Wnd* text = item->GetControl(L"FRM_ROOM_MAP")) {
      text->VSetText(lobbyId_ == 2 ? GetPvPGroundName(static_cast<int32_t>(info.ground)) : PvPTypeText(info.pvpType));
    }
    if (XUI::CXUI_Wnd* text = item->GetControl(L"FRM_ROOM_STATE")) text->VSetText(TTW(info.status == 1 ? 200001 : 200002));
    ++room;
  }
  // A selected room that was removed or lies on another page has no item here, so the script
  // resets the mark instead of leaving it over a different room.
  if (selected && !selectedShown) CallScript("InitPvP_LobbyRoomFrame", lwUIWnd(click));
  if (auto* player = dynamic_cast<QdPlayer*>(QdPilotMan::Get().GetPlayerUnit())) UpdateMyRanking(player);
}

// Serves both lobbies by choosing the window from the lobby id. The rank comes from myRank_ and is
// drawn even without a report; points and record need one.
void QdPvPGame::UpdateMyRanking(const tagPvPReport* report) {
  XUI::CXUI_Wnd* lobby = LobbyWindows().FindActive(lobbyId_ == kLeagueLobby ? L"FRM_PVP_LEAGUE" : L"FRM_PVP_LOBBY");
  XUI::CXUI_Wnd* ranking = lobby != nullptr ? lobby->GetControl(L"FRM_RANKING") : nullptr;
  if (ranking == nullptr) return;
  // Rank 0 stands for no rank: the digits are hidden and the control for no ranking is shown in
  // their place.
  DrawDigits(ranking, L"IMG_RANKING_NUM_", myRank_, myRank_ != 0);
  if (XUI::CXUI_Wnd* none = ranking->GetControl(L"FRM_RANKING_NONE")) none->VVisible(myRank_ == 0);
  if (report == nullptr) return;
  DrawDigits(ranking, L"IMG_POINT_NUM_", static_cast<uint32_t>(report->aiCounters[10]), true);
  XUI::CXUI_Wnd* community = lobby->GetControl(L"FRM_COMMUNITY");
  if (community == nullptr) return;
  // The flag makes the report count the exercise battles in lobby 2 and the ordinary ones
  // elsewhere.
  const bool exercise = lobbyId_ == 2;
  if (XUI::CXUI_Wnd* record = community->GetControl(L"SFRM_BATTLEFIELD")) {
    record->VSetText(std::to_wstring(report->GetCount(1, exercise)) + TTW(200154) + L" " +
                     std::to_wstring(report->GetCount(2, exercise)) + TTW(200155));
  }
  if (XUI::CXUI_Wnd* cp = community->GetControl(L"SFRM_CP")) {
    const CUnit* pilot = QdPilotMan::Get().GetPlayerUnit();
    // The value comes from the player's unit, not from the report, and is ten times ability 103:
    // 57 shows as 570. Without a unit it shows 0.
    cp->VSetText(std::to_wstring(pilot != nullptr ? 10 * pilot->GetAbil(103) : 0));
  }
}
