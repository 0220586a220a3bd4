// The seats of the PvP room window: how a seat is found, emptied and
// filled with its member, the room's title, and the seat packets.
#include <cwctype>
#include <string>

#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IDispatchReport.h"
#include "client/world/objects/ClientServices.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

// In a personal room every seat counts as its own team: seat n is addressed as team 101 + n, so
// seat 3 is team 104. ResetRoomSlots uses this both to look a seat up among the open ones and to
// stamp its address.
constexpr int32_t kPersonalTeamBase = 101;
constexpr uint32_t kLocalColour = 0xFFFFFF00u;
constexpr uint32_t kOtherColour = 0xFFFFFFFFu;
// RefreshSlot and ResetSlot act in this status and in kMatchStatus only; each of the two has its
// own windows and its own way of storing a seat's owner.
constexpr int32_t kRoomStatus = 2;
constexpr uint8_t kPvPChatMode = 11;
constexpr uint16_t kSeatOpenClose = 30724;
// Upper bounds for the slot number of a clicked seat, counted from 0: 0 to 9 in the exercise
// lobby, 0 to 3 elsewhere.
constexpr uint8_t kExerciseSeats = 10;
constexpr uint8_t kSeats = 4;

XUI::CXUI_Manager& SeatWindows() { return XUI::CXUI_Manager::Instance(); }

// A layout without the control is left as it is, so one routine serves seats with different sets
// of marks.
void Show(XUI::CXUI_Wnd* seat, const wchar_t* id, bool visible) {
  if (XUI::CXUI_Wnd* control = seat->GetControl(id)) control->VVisible(visible);
}

void Write(XUI::CXUI_Wnd* seat, const wchar_t* id, const std::wstring& text, uint32_t colour) {
  XUI::CXUI_Wnd* control = seat->GetControl(id);
  if (control == nullptr) return;
  control->SetFontColor(colour);
  control->VSetText(text);
}

constexpr int32_t kMatchStatus = 5;

// Packets and custom data hold the slot in one byte, hence the narrowing. The seat must not be
// null, because SlotIndexOf reads its id.
uint8_t IndexOfSeat(const XUI::CXUI_Wnd* seat) { return static_cast<uint8_t>(QdPvPGame::SlotIndexOf(seat)); }

// Null both for a missing control and for one that is not a bar; SetBar accepts either.
XUI::CXUI_AniBar* SeatBarOf(XUI::CXUI_Wnd* seat, const wchar_t* id) {
  return dynamic_cast<XUI::CXUI_AniBar*>(seat->GetControl(id));
}

void SetBar(XUI::CXUI_AniBar* bar, int32_t maximum, int32_t value) {
  if (bar == nullptr) return;
  bar->SetMax(maximum);
  bar->SetNow(value);
}

// The HP bars of two seats whose players traded places, each seat drawn
// dead or alive by the bar it ends with.
void SwapHpBars(XUI::CXUI_Wnd* seat, XUI::CXUI_Wnd* other) {
  // Both bars are needed before anything is written, otherwise one player's values would be lost
  // halfway through the trade.
  XUI::CXUI_AniBar* mine = SeatBarOf(seat, L"BAR_HP");
  XUI::CXUI_AniBar* theirs = SeatBarOf(other, L"BAR_HP");
  if (mine == nullptr || theirs == nullptr) return;
  // Saved first because the next SetBar overwrites them. With 300 of 1000 here and 0 of 800 there,
  // this seat ends at 0 of 800 and is drawn dead, the other at 300 of 1000 and alive.
  const int32_t maximum = mine->Max();
  const int32_t value = mine->Now();
  SetBar(mine, theirs->Max(), theirs->Now());
  SetBar(theirs, maximum, value);
  QdPvPGame::SetDieUserSlot(seat, mine->Now() <= 0);
  QdPvPGame::SetDieUserSlot(other, theirs->Now() <= 0);
}

bool IsShown(XUI::CXUI_Wnd* seat, const wchar_t* id) {
  XUI::CXUI_Wnd* control = seat != nullptr ? seat->GetControl(id) : nullptr;
  return control != nullptr && control->VIsVisible();
}

// The occupant is recorded on the OVER_SLOT control, not on the seat itself. A missing seat or
// overlay counts as empty.
bool IsEmpty(XUI::CXUI_Wnd* seat) {
  XUI::CXUI_Wnd* over = seat != nullptr ? seat->GetControl(L"OVER_SLOT") : nullptr;
  return over == nullptr || over->OwnerGuid().IsNull();
}

// Only sends the request: the open flag, then team and slot in the order the seat's custom data
// holds them. The window changes when RecvSeatsOpenClose handles a packet.
void SendSeatOpenClose(bool open, const uint8_t (&address)[2]) {
  Kt::Stream request(kSeatOpenClose);
  request.Push(static_cast<uint8_t>(open ? 1 : 0));
  request.Push(address[0]);
  request.Push(address[1]);
  client::SendPacket(request);
}

}  // namespace

// The master's click on a seat's overlay, whose parent is the seat. With info set it opens the
// window about the occupant; otherwise it asks to open or close the seat. True is returned only
// when the info window was opened.
bool QdPvPGame::OnClickRoomSlot(XUI::CXUI_Wnd* over, bool info) {
  XUI::CXUI_Wnd* seat = over != nullptr ? over->Parent() : nullptr;
  if (seat == nullptr || !AmIMaster()) return false;
  if (info) {
    const Kt::GUID owner = over->OwnerGuid();
    // No info window for an empty seat, for the player's own seat, or for one marked closed or
    // ready.
    if (owner.IsNull() || owner == QdPilotMan::Get().GetPlayerUnitGuid() || IsShown(seat, L"IMG_CLOSE") ||
        IsShown(seat, L"IMG_READY")) {
      return false;
    }
    XUI::CXUI_Wnd* window = SeatWindows().Call(L"FRM_PVP_INROOM_INFO", false, L"");
    if (window == nullptr) return false;
    window->SetOwnerGuid(owner);
    const POINT3INT mouse = XUI::Globals().mousePos;
    window->VSetLocation(mouse.x, mouse.y, true);
    return true;
  }
  // Team and slot as ResetSlot or RefreshSlot stored them on the overlay. A seat that has not been
  // through either has no address to send, so the click ends here.
  uint8_t address[2] = {};
  if (!over->CopyCustomDataTo(address, sizeof(address))) return false;
  const bool exercise = lobbyId_ == kExerciseLobby;
  if (address[1] >= (exercise ? kExerciseSeats : kSeats)) return false;
  XUI::CXUI_Wnd* slots = SeatWindows().FindActive(myRoom_.kind == 0 ? L"FRM_PVP_ROOM_TEAM" : L"FRM_PVP_ROOM_PERSONAL");
  // Team rooms outside the exercise lobby pair their seats across teams.
  const bool mirrored = myRoom_.kind == 0 && !exercise;
  // The mirror is the same slot number in the other team: team 1, slot 2 is paired with team 2,
  // slot 2.
  XUI::CXUI_Wnd* mirror =
      mirrored && slots != nullptr ? FindSlot(slots, address[1], address[0] == 1 ? 2 : 1) : nullptr;
  // Without a mirror this is true, so in personal and exercise rooms only the clicked seat itself
  // decides.
  const bool mirrorEmpty = mirror == nullptr || IsEmpty(mirror);
  // A closed seat is asked to open and an empty open one to close, in both cases only while the
  // mirror is empty. An occupied seat matches neither branch and sends nothing.
  if (IsShown(seat, L"IMG_CLOSE")) {
    if (mirrorEmpty) SendSeatOpenClose(true, address);
  } else if (IsEmpty(seat) && mirrorEmpty) {
    if (mirror != nullptr && IndexOfSeat(mirror) == 1) {
      AddWarnDataByTextNo(200157, 3, false);
      return false;
    }
    SendSeatOpenClose(false, address);
  }
  if (IDispatchReport* report = Ports().report) report->PlayUISound(L"button_UI_PVP");
  return false;
}

// SlotIndexOf is the reverse of this, so the number has to stay at the end of the name.
std::wstring QdPvPGame::SlotControlName(int32_t slot) { return L"SLOT_PVP_" + std::to_wstring(slot); }

// Reads the number at the end of the control's id: for SLOT_PVP_12 the scan stops after the
// underscore and gives 12. An id without a number gives 0, which is also the first seat's index.
int32_t QdPvPGame::SlotIndexOf(const XUI::CXUI_Wnd* seat) {
  const std::wstring& id = seat->ID();
  size_t digits = id.size();
  while (digits > 0 && std::iswdigit(id[digits - 1]) != 0) --digits;
  // A run of digits too long for a seat number is no seat number.
  if (digits == id.size() || id.size() - digits > 9) return 0;
  // At most nine digits get here, so the value is no more than 999999999 and fits both long and
  // int32_t.
  return static_cast<int32_t>(std::stol(id.substr(digits)));
}

// Team rooms have one frame per team, such as FRM_PVP_SLOT_2; other rooms share a single frame and
// ignore the team. With a parent the frame is one of its controls, without one it is a window
// obtained from the manager, as RefreshMatchSlot needs.
XUI::CXUI_Wnd* QdPvPGame::FindSlotFrame(XUI::CXUI_Wnd* parent, int32_t team) const {
  const std::wstring id = myRoom_.kind == 0 ? L"FRM_PVP_SLOT_" + std::to_wstring(team) : std::wstring(L"FRM_PVP_SLOT");
  return parent != nullptr ? parent->GetControl(id) : SeatWindows().Call(id, false, L"");
}

XUI::CXUI_Wnd* QdPvPGame::FindSlot(XUI::CXUI_Wnd* parent, int32_t slot, int32_t team) const {
  XUI::CXUI_Wnd* frame = FindSlotFrame(parent, team);
  return frame != nullptr ? frame->GetControl(SlotControlName(slot)) : nullptr;
}

// Empties every seat and marks as closed those whose team and slot are not in the open set. A null
// set closes them all.
void QdPvPGame::ResetRoomSlots(XUI::CXUI_Wnd* slots, const CONT_PVP_OPEN_SLOTS* open) {
  const auto closed = [open](int32_t team, int32_t slot) {
    return open == nullptr || open->count({static_cast<uint8_t>(team), static_cast<uint8_t>(slot)}) == 0;
  };
  if (myRoom_.kind != 0) {
    // No seat count is kept: the first number without a control ends the loop. Seat controls must
    // therefore be numbered from 0 without a gap, or those behind the gap are not reset.
    for (int32_t n = 0;; ++n) {
      XUI::CXUI_Wnd* seat = FindSlot(slots, n, 1);
      if (seat == nullptr) return;
      ResetSlot(seat, closed(kPersonalTeamBase + n, n), kPersonalTeamBase + n);
    }
  }
  for (int32_t team : {1, 2}) {
    for (int32_t n = 0;; ++n) {
      XUI::CXUI_Wnd* seat = FindSlot(slots, n, team);
      // Leaves only this team's loop, so that team 2 is still reset after team 1 runs out of
      // seats.
      if (seat == nullptr) break;
      ResetSlot(seat, closed(team, n), team);
    }
  }
}

void QdPvPGame::ResetSlot(XUI::CXUI_Wnd* seat, bool closed, int32_t team) {
  // In a match an unused seat is hidden, and the closed flag plays no part.
  if (seat != nullptr && GetStatus() == kMatchStatus) {
    // One of one gives a full bar, so the next occupant does not start with the last one's values.
    SetBar(SeatBarOf(seat, L"BAR_HP"), 1, 1);
    SetBar(SeatBarOf(seat, L"BAR_MP"), 1, 1);
    seat->SetOwnerGuid(Kt::GUID());
    seat->ClearCustomData();
    seat->VVisible(false);
    return;
  }
  if (seat == nullptr || GetStatus() != kRoomStatus) return;
  for (const wchar_t* text : {L"FRM_NAME", L"FRM_LEVEL", L"FRM_BATTLERECORD"}) Write(seat, text, L"", kOtherColour);
  for (const wchar_t* mark : {L"IMG_ENTRY", L"IMG_CLASS", L"IMG_MASTER", L"IMG_READY"}) Show(seat, mark, false);
  if (XUI::CXUI_Wnd* over = seat->GetControl(L"OVER_SLOT")) {
    // A kick box about whoever sat here closes.
    if (AmIMaster()) CallScript("ClosePvP_ExileBox", lwGUID(over->OwnerGuid()));
    // An empty seat keeps its address, which is what lets the master click it open or closed
    // later.
    const uint8_t address[2] = {static_cast<uint8_t>(team), IndexOfSeat(seat)};
    over->SetCustomData(address, sizeof(address));
    over->SetOwnerGuid(Kt::GUID());
  }
  Show(seat, L"IMG_CLOSE", closed);
}

// Draws one member into their seat, in the room or match window according to the status. False
// means that the status or window does not fit, or that a match seat was not found; cameFrom
// matters only in a match.
bool QdPvPGame::RefreshSlot(const Kt::GUID& character, SPvPRoomUser& member, XUI::CXUI_Wnd* cameFrom) {
  // The control name is built once and then reused. Code that moves a member must change
  // slotControl along with slot, or the member is still drawn in the old seat.
  if (member.slotControl.empty()) member.slotControl = SlotControlName(member.slot);
  const bool local = character == QdPilotMan::Get().GetPlayerUnitGuid();
  const uint32_t colour = local ? kLocalColour : kOtherColour;
  if (GetStatus() == kMatchStatus) return RefreshMatchSlot(character, member, colour, cameFrom);
  if (GetStatus() != kRoomStatus) return false;
  XUI::CXUI_Wnd* slots = SeatWindows().FindActive(myRoom_.kind == 0 ? L"FRM_PVP_ROOM_TEAM" : L"FRM_PVP_ROOM_PERSONAL");
  if (slots == nullptr) return false;
  if (local && myRoom_.kind == 0) {
    if (XUI::CXUI_Wnd* red = slots->GetControl(L"BTN_RED")) red->SetClosed(member.team == 1);
    if (XUI::CXUI_Wnd* blue = slots->GetControl(L"BTN_BLUE")) blue->SetClosed(member.team == 2);
  }
  XUI::CXUI_Wnd* frame = FindSlotFrame(slots, member.team);
  XUI::CXUI_Wnd* seat = frame != nullptr ? frame->GetControl(member.slotControl) : nullptr;
  // Still true: the room window is there, only this seat is not.
  if (seat == nullptr) return true;
  // Entry 0 leaves the mark untouched; hiding it is the work of ResetSlot.
  if (XUI::CXUI_Wnd* entry = seat->GetControl(L"IMG_ENTRY"); entry != nullptr && UsesEntries() &&
                                                              member.entry != 0) {
    entry->VVisible(true);
    entry->VSetText(std::to_wstring(member.entry));
  }
  Write(seat, L"FRM_NAME", member.user.kName, colour);
  Write(seat, L"FRM_LEVEL", std::to_wstring(member.user.wLevel), colour);
  if (XUI::CXUI_Wnd* icon = seat->GetControl(L"IMG_CLASS")) {
    UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(icon), member.user.iClass);
  }
  if (lobbyId_ != kLeagueLobby) Show(seat, L"IMG_MASTER", (member.flags & SPvPRoomUser::kMaster) != 0);
  if (XUI::CXUI_Wnd* ready = seat->GetControl(L"IMG_READY")) {
    ready->VVisible((member.flags & SPvPRoomUser::kReady) != 0);
    if (ready->VIsVisible()) CallScript("SetReadyScaleEffect", lwUIWnd(ready));
  }
  if (XUI::CXUI_Wnd* over = seat->GetControl(L"OVER_SLOT")) {
    // Same layout as in ResetSlot, team first, because OnClickRoomSlot reads both.
    const uint8_t address[2] = {member.team, member.slot};
    over->SetCustomData(address, sizeof(address));
    over->SetOwnerGuid(character);
  }
  Show(seat, L"IMG_CLOSE", false);
  const tagPvPReport& report = member.user.kReport;
  const bool exercise = lobbyId_ == kExerciseLobby;
  Write(seat, L"FRM_BATTLERECORD",
        FormatTTW(400405, 256, report.GetCount(1, exercise), report.GetCount(0, exercise), report.GetCount(2, exercise)),
        colour);
  return true;
}

void QdPvPGame::RefreshRoomTitle(XUI::CXUI_Wnd* slots) {
  XUI::CXUI_Wnd* number = slots != nullptr ? slots->GetControl(L"FRM_ROOMNO") : nullptr;
  if (number == nullptr) return;
  SPvPLeagueBattle battle;
  SPvPLeagueTeam first;
  SPvPLeagueTeam second;
  // A league room is titled after its two teams. If the battle or either team is not found, the
  // title already stored is shown instead.
  if (lobbyId_ == kLeagueLobby && FindLeagueBattle(myRoom_.matchId, battle) && FindLeagueTeam(battle.teamA, first) &&
      FindLeagueTeam(battle.teamB, second)) {
    // Stored in the room, not just displayed, so the title remains when a later lookup fails.
    myRoom_.title = first.name + L" : " + second.name;
  }
  number->VSetText(FormatTTW(400329, 0, static_cast<int32_t>(myRoomNo_)));
  SetFitTextToWnd(number->GetControl(L"SUBJECT"), myRoom_.title, L"...", 0);
}

void QdPvPGame::RecvMemberState(Kt::Stream& packet) {
  Kt::GUID character;
  uint8_t flags = 0;
  if (!packet.Pop(character) || !packet.Pop(flags)) return;
  const auto member = members_.find(character);
  if (member == members_.end()) return;
  // The whole byte is replaced, so the master and ready marks both follow the packet. It is stored
  // before RefreshSlot, which draws from it.
  member->second.flags = flags;
  RefreshSlot(character, member->second);
  RefreshStartButton();
}

void QdPvPGame::RecvSeatsOpenClose(Kt::Stream& packet) {
  uint8_t open = 0;
  if (!packet.Pop(open)) return;
  XUI::CXUI_Wnd* slots = SeatWindows().FindActive(myRoom_.kind == 0 ? L"FRM_PVP_ROOM_TEAM" : L"FRM_PVP_ROOM_PERSONAL");
  // After the flag come pairs of team and slot, then one last byte with the room's user limit.
  // Stopping at one byte leaves that for the end: with 5 bytes left, two pairs are read and 1 byte
  // remains.
  while (packet.RemainSize() > 1) {
    uint8_t team = 0;
    uint8_t slot = 0;
    packet.Pop(team);
    packet.Pop(slot);
    // Pairs are read even when no window is open; otherwise the user limit would be taken from the
    // wrong byte.
    if (slots == nullptr) continue;
    if (XUI::CXUI_Wnd* seat = FindSlot(slots, slot, team)) ResetSlot(seat, open == 0, team);
  }
  packet.Pop(myRoom_.maxUsers);
}

void QdPvPGame::RecvMasterChanged(Kt::Stream& packet) {
  Kt::GUID newMaster;
  Kt::GUID oldMaster;
  if (!packet.Pop(newMaster) || !packet.Pop(oldMaster)) return;
  ChangeMaster(newMaster, oldMaster);
}

void QdPvPGame::ChangeMaster(const Kt::GUID& newMaster, const Kt::GUID& oldMaster) {
  if (auto found = members_.find(newMaster); found != members_.end()) {
    AddChatLine(kPvPChatMode, FormatTTW(400399, 0, found->second.user.kName));
    // The new master is no longer merely ready.
    found->second.flags = static_cast<uint8_t>((found->second.flags | SPvPRoomUser::kMaster) & ~SPvPRoomUser::kReady);
    RefreshSlot(newMaster, found->second);
  }
  // When both GUIDs are the same this step is skipped, as it would take away the master flag just
  // given.
  if (auto found = members_.find(oldMaster); found != members_.end() && oldMaster != newMaster) {
    found->second.flags = static_cast<uint8_t>(found->second.flags & ~SPvPRoomUser::kMaster);
    RefreshSlot(oldMaster, found->second);
  }
  UpdateRoomOption(SeatWindows().FindActive(L"FRM_PVP_ROOM_ATTR"));
  RefreshStartButton();
}

// Relies on RefreshSlot having filled slotControl. Unlike a room seat, a match seat carries its
// owner and custom data itself, and that data is the points rather than an address.
bool QdPvPGame::RefreshMatchSlot(const Kt::GUID& character, const SPvPRoomUser& member, uint32_t colour,
                                 XUI::CXUI_Wnd* cameFrom) {
  XUI::CXUI_Wnd* frame = FindSlotFrame(nullptr, member.team);
  XUI::CXUI_Wnd* seat = frame != nullptr ? frame->GetControl(member.slotControl) : nullptr;
  if (seat == nullptr) return false;
  seat->VVisible(true);
  // Compared before the owner is overwritten, so the change script runs for a new occupant and not
  // on every score update.
  const bool newOwner = seat->OwnerGuid() != character;
  seat->SetOwnerGuid(character);
  const int32_t points = member.score.points;
  seat->SetCustomData(&points, sizeof(points));
  if (newOwner) CallScript("OnCallPvPUserSlotChange", lwUIWnd(seat), 0.3f);
  Write(seat, L"FRM_NAME", member.user.kName, colour);
  Write(seat, L"FRM_KILL", std::to_wstring(member.score.kills), colour);
  Write(seat, L"FRM_DEATH", std::to_wstring(member.score.deaths), colour);
  Write(seat, L"FRM_TOTALPOINT", std::to_wstring(points), colour);
  // Only after a move between two different seats: HP lives in the bars, not in the member, and
  // has to follow the player.
  if (cameFrom != nullptr && cameFrom != seat) SwapHpBars(seat, cameFrom);
  return true;
}
