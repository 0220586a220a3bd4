// The room's option panel, the room and entry changes the server sends,
// and the entry marks of the team room.
#include <string>

#include "base/text/InOrderRead.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/PvPGrounds.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// Shows myRoom_ and roomOption_ in the option panel and applies the changes the server sends to
// them. RecvRoomChanged replaces the stored data first and redraws afterwards, through RefreshRoom
// when the members came along. The entry methods work on the team window only: ResetEntryButtons
// hides the marks and frees the buttons, RefreshTakenEntries blocks the numbers already held by
// the player's team, and RecvEntryChanged adjusts a single mark and its buttons.
constexpr int32_t kEntrySeats = 5;
const wchar_t kDefaultPreview[] = L"../Data/6_UI/pvp/pvMapBg.tga";

XUI::CXUI_Manager& OptionWindows() { return XUI::CXUI_Manager::Instance(); }

// The panel's text and the visibility of its edit button.
void SetTab(XUI::CXUI_Wnd* panel, const wchar_t* tab, const std::wstring& text, const wchar_t* button, bool editable) {
  if (XUI::CXUI_Wnd* control = panel->GetControl(tab)) control->VSetText(text);
  if (XUI::CXUI_Wnd* edit = panel->GetControl(button)) edit->VVisible(editable);
}

std::wstring TimeLimitText(const SPvPRoomInfo& room) {
  // The type is tested as bits and the first match wins. Type 2 with 30 game points shows 30,
  // types 1 and 4 show the game time, and a type with none of these bits leaves the text empty.
  if ((room.pvpType & 2) != 0) return std::to_wstring(static_cast<int32_t>(room.gamePoint));
  if ((room.pvpType & (1 | 4)) != 0) return std::to_wstring(static_cast<int32_t>(room.gameTime));
  if ((room.pvpType & 128) != 0) return TTW(3331);
  return std::wstring();
}

}  // namespace

void QdPvPGame::UpdateRoomOption(XUI::CXUI_Wnd* panel) {
  if (panel == nullptr) return;
  const bool editable = CanEditRoomOption();
  const bool exercise = lobbyId_ == kExerciseLobby;
  const auto ground = static_cast<int32_t>(myRoom_.ground);
  // Outside the exercise lobby the ground is not named: a fixed text and the default preview stand
  // in its place.
  SetTab(panel, L"SFRM_TAB_MAPNAME", exercise ? GetPvPGroundName(ground) : TTW(450259), L"CBTN_MAPNAME", editable);
  if (XUI::CXUI_Wnd* map = panel->GetControl(L"SFRM_TAB_MAPNAME")) map->SetCustomData(&ground, sizeof(ground));
  if (XUI::CXUI_Wnd* preview = panel->GetControl(L"IMG_PREVIEW")) {
    preview->SetDefaultImgName(exercise ? GetPreviewImgPath(ground) : kDefaultPreview);
  }
  // A mode can be picked only for type 1, matching the check in SetRoomKind.
  SetTab(panel, L"SFRM_TAB_GAMEMODE", TTW(CallScriptInt("GetPvPModeTextTable", myRoom_.kind)), L"CBTN_GAMEMODE",
         editable && myRoom_.pvpType == 1);
  SetTab(panel, L"SFRM_TAB_GAMETYPE", TTW(CallScriptInt("GetPvPTypeTextTable", myRoom_.pvpType)),
         L"CBTN_GAMETYPE", editable);
  SetTab(panel, L"SFRM_TAB_TIMELIMIT", TimeLimitText(myRoom_), L"CBTN_TIMELIMIT",
         editable && (myRoom_.pvpType & 128) == 0);
  SetTab(panel, L"SFRM_TAB_LEVELLIMIT",
         myRoom_.IsLevelLimited() ? FormatTTW(450257, 256, static_cast<int32_t>(myRoom_.MinLevel()),
                                              static_cast<int32_t>(myRoom_.MaxLevel()))
                                  : TTW(3331),
         L"CBTN_LEVELLIMIT", editable);
  // Types 1 and 2 show their round count but offer no button to change it.
  SetTab(panel, L"SFRM_TAB_ROUNDCOUNT", std::to_wstring(roomOption_.rounds), L"CBTN_ROUNDCOUNT",
         editable && myRoom_.pvpType != 1 && myRoom_.pvpType != 2);
  if (XUI::CXUI_Wnd* options = panel->GetControl(L"SFRM_OPTION")) {
    struct Box {
      const wchar_t* id;
      uint8_t bit;
    };
    for (const Box& box : {Box{L"CBTN_HANDYCAP", SPvPRoomOption::kHandicap}, Box{L"CBTN_USE_ITEM", SPvPRoomOption::kUseItem},
                           Box{L"CBTN_DISABLE_DASHJUMP", SPvPRoomOption::kNoDashJump},
                           Box{L"CBTN_USE_BATTLELEVEL", SPvPRoomOption::kBattleLevel}}) {
      auto* check = dynamic_cast<XUI::CXUI_CheckButton*>(options->GetControl(box.id));
      if (check == nullptr) continue;
      check->SetCheckState((roomOption_.bits & box.bit) != 0);
      // Everyone sees the boxes as the room has them, but only a player who may edit can click
      // them.
      check->SetClickLock(!editable);
    }
  }
  // The script gets the values just drawn, so its copy of the room follows each update of the
  // panel.
  CallScript("SetRoomBaseInfo", myRoom_.kind, myRoom_.pvpType, myRoom_.ground, myRoom_.gamePoint, myRoom_.gameTime,
             myRoom_.maxUsers);
}

// Hides the entry marks of both teams, then enables all the number buttons, but only if this room
// uses entries.
void QdPvPGame::ResetEntryButtons() {
  XUI::CXUI_Wnd* slots = OptionWindows().FindActive(L"FRM_PVP_ROOM_TEAM");
  if (slots == nullptr) return;
  for (int32_t team : {1, 2}) {
    for (int32_t slot = 0; slot < kEntrySeats; ++slot) {
      XUI::CXUI_Wnd* seat = FindSlot(slots, slot, team);
      if (XUI::CXUI_Wnd* entry = seat != nullptr ? seat->GetControl(L"IMG_ENTRY") : nullptr) entry->VVisible(false);
    }
  }
  XUI::CXUI_Wnd* panel = slots->GetControl(L"FRM_ENTRY_BG");
  if (panel == nullptr) return;
  panel->VVisible(UsesEntries());
  // Asked again after VVisible, so the buttons are touched only when the panel really is on show.
  if (!panel->VIsVisible()) return;
  for (int32_t n = 0; n < kEntrySeats; ++n) {
    if (XUI::CXUI_Wnd* button = panel->GetControl(L"BTN_ENTRY_" + std::to_wstring(n))) button->SetEnable(true);
  }
}

// Only ever disables buttons; freeing them is left to ResetEntryButtons and RecvEntryChanged.
void QdPvPGame::RefreshTakenEntries(XUI::CXUI_Wnd* slots) {
  XUI::CXUI_Wnd* panel = slots->GetControl(L"FRM_ENTRY_BG");
  if (panel == nullptr || QdPilotMan::Get().GetPlayerPilot() == nullptr) return;
  panel->VVisible(UsesEntries());
  const SPvPRoomUser* me = FindMember(QdPilotMan::Get().GetPlayerUnitGuid());
  if (!panel->VIsVisible() || me == nullptr) return;
  for (const auto& [character, member] : members_) {
    // Numbers are taken per team, so the other team's choices block nothing here. A teammate with
    // entry 3 disables BTN_ENTRY_3, and entry 0 counts as no choice.
    if (member.team != me->team || member.entry == 0) continue;
    if (XUI::CXUI_Wnd* button = panel->GetControl(L"BTN_ENTRY_" + std::to_wstring(member.entry))) {
      button->SetEnable(false);
    }
  }
}

void QdPvPGame::RecvRoomChanged(Kt::Stream& packet) {
  // Room, options and members are replaced in that order, as far as the
  // body goes.
  Kt::InOrderRead read(packet);
  uint8_t roomFlag = 0;
  read.Pop(roomFlag);
  // Without a room in the packet the options follow directly, with no flag of their own. With a
  // room, the options flag is read after it and a members flag comes last.
  uint8_t optionsFlag = roomFlag == 1 ? 0 : 1;
  uint8_t membersFlag = 0;
  if (roomFlag == 1) {
    read.Then([this](Kt::Stream& body) { return myRoom_.ReadFromPacket(body); });
    read.Pop(optionsFlag);
  }
  if (optionsFlag == 1) read.Then([this](Kt::Stream& body) { return roomOption_.ReadFromPacket(body); });
  if (roomFlag == 1) read.Pop(membersFlag);
  if (membersFlag == 1) {
    // The old members go before the new map is read, so nobody who has left remains in it.
    members_.clear();
    CONT_PVP_OPEN_SLOTS open;
    read.Then([this, &open](Kt::Stream& body) { return ReadMemberMap(body, members_, open); });
    // A change of room kind swaps the slot window.
    OptionWindows().Close(L"FRM_PVP_ROOM_TEAM");
    OptionWindows().Close(L"FRM_PVP_ROOM_PERSONAL");
    // Opens the slot window that fits myRoom_.kind, which is why the room had to be read before
    // the members.
    RefreshRoom(&open);
  }
  // Covers packets that brought no members, for which RefreshRoom did not run. A closed panel
  // gives null, which UpdateRoomOption accepts.
  UpdateRoomOption(OptionWindows().FindActive(L"FRM_PVP_ROOM_ATTR"));
}

void QdPvPGame::RecvEntryChanged(Kt::Stream& packet) {
  int32_t team = 0;
  int32_t slot = 0;
  uint8_t oldEntry[2] = {};
  uint8_t newEntry[2] = {};
  // All four values are read before anything is drawn, so a packet cut short changes nothing.
  if (!packet.Pop(team) || !packet.Pop(slot) || !packet.Pop(oldEntry, 2) || !packet.Pop(newEntry, 2)) return;
  const SPvPRoomUser* me = FindMember(QdPilotMan::Get().GetPlayerUnitGuid());
  // Entry choices matter only in a team room and are shown only for the player's own team.
  if (myRoom_.kind != 0 || me == nullptr || me->team != team) return;
  XUI::CXUI_Wnd* slots = OptionWindows().FindActive(L"FRM_PVP_ROOM_TEAM");
  if (slots == nullptr) return;
  XUI::CXUI_Wnd* seat = FindSlot(slots, slot, oldEntry[0]);
  if (XUI::CXUI_Wnd* entry = seat != nullptr ? seat->GetControl(L"IMG_ENTRY") : nullptr) {
    entry->VVisible(true);
    entry->VSetText(std::to_wstring(newEntry[1]));
  }
  XUI::CXUI_Wnd* panel = slots->GetControl(L"FRM_ENTRY_BG");
  if (panel == nullptr) return;
  panel->VVisible(UsesEntries());
  if (!panel->VIsVisible()) return;
  // The old number is freed before the new one is blocked, so if both are the same, the button
  // ends up disabled, as it should be for a number in use.
  if (XUI::CXUI_Wnd* freed = panel->GetControl(L"BTN_ENTRY_" + std::to_wstring(oldEntry[1]))) freed->SetEnable(true);
  if (XUI::CXUI_Wnd* taken = panel->GetControl(L"BTN_ENTRY_" + std::to_wstring(newEntry[1]))) taken->SetEnable(false);
}
