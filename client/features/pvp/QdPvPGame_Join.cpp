// Joining PvP rooms: a chosen or random room of the lobby, the default
// room when none suits, and the master's hand-over and kick boxes.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/util/Random.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/ServiceRegionOf.h"
#include "client/features/pvp/PvPGrounds.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/objects/ClientServices.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Turns the player's choices about rooms into request packets: join a given room, join a random
// open one, or make a default room when none suits. Joins go by the room map kept in the class;
// its entry supplies the join key that the packet carries. Handing over the master's place and
// kicking a member first open a box whose OK button holds what the later send needs, so the first
// call sends nothing. The two receivers at the end take the ranking list and a notice from the
// server and put them on screen.
constexpr uint16_t kQuickRoomRequest = 30707;
constexpr uint16_t kJoinRoom = 30709;
constexpr uint16_t kKick = 30721;
constexpr uint16_t kEntrustMaster = 30728;
constexpr uint16_t kRequestEntry = 30726;
constexpr uint16_t kQuickRoomType = 4;
constexpr int32_t kQuickRoomTitles = 4;
constexpr uint8_t kQuickRoomUsers = 8;
constexpr uint8_t kQuickRoomRounds = 9;
constexpr int32_t kMessageUnits = 260;
// Regions where a ready member is kicked without the warning.
constexpr int32_t kQuietKickRegions[] = {4, 9, 13, 15, 16, 25};

XUI::CXUI_Manager& JoinWindows() { return XUI::CXUI_Manager::Instance(); }

// Pushes key, password and flag in the order they go into the packet, so the order is part of the
// protocol. JoinRoomByNumber passes 1 for chosen and RandomJoinRoom passes 0.
void SendJoin(uint32_t joinKey, const std::string& password, uint8_t chosen) {
  Kt::Stream request(kJoinRoom);
  request.Push(joinKey);
  request.Push(password);
  request.Push(chosen);
  client::SendPacket(request);
}

// A box of the member's name in the text, in front.
XUI::CXUI_Wnd* AskAboutMember(const wchar_t* box, int32_t text, const std::wstring& name) {
  // The box is returned even when it has no message control, so callers can still reach its
  // buttons. Null means that the box itself could not be opened, and callers then give up.
  XUI::CXUI_Wnd* window = JoinWindows().Call(box, true, L"");
  if (window == nullptr) return nullptr;
  if (XUI::CXUI_Wnd* message = window->GetControl(L"FRM_MESSAGE")) {
    message->VSetText(FormatTTW(text, kMessageUnits, name.c_str()));
  }
  return window;
}

bool IsQuietKickRegion() {
  const int32_t region = CurrentServiceRegion();
  for (int32_t quiet : kQuietKickRegions) {
    if (region == quiet) return true;
  }
  return false;
}

}  // namespace

// A nonzero number names the room directly. Zero means the room marked in the lobby window, whose
// number is kept as custom data on the click frame. Without an open lobby window nothing happens,
// even for a given number.
void QdPvPGame::JoinRoom(const std::string& password, uint32_t number) {
  XUI::CXUI_Wnd* lobby = JoinWindows().FindActive(L"FRM_PVP_LOBBY");
  if (lobby == nullptr) return;
  XUI::CXUI_Wnd* click = lobby->GetControl(L"FRM_CLICK_FRAME");
  if (number == 0) {
    if (click == nullptr) return;
    // A failed copy is turned into 0, so that missing data and a stored 0 both count as no room
    // selected.
    if (!click->CopyCustomDataTo(&number, sizeof(number))) number = 0;
    // The frame can be hidden while it still holds a number, so visibility is tested as well.
    // Either case shows a message and has the script reset the frame instead of joining.
    if (!click->VIsVisible() || number == 0) {
      CallScript("CommonMsgBox", MB(TTW(400411)).c_str(), 1);
      CallScript("InitPvP_LobbyRoomFrame", lwUIWnd(click));
      return;
    }
  }
  // The mark is reset only once a join was sent. When the password box opens or the room is gone,
  // JoinRoomByNumber returns false and the selection stays. With a given number the frame may be
  // null, hence the second test.
  if (JoinRoomByNumber(number, password) && click != nullptr) CallScript("InitPvP_LobbyRoomFrame", lwUIWnd(click));
}

// True means that a join request went out, not that the server accepted it. The number is only the
// key of the local room map; the packet carries the room's joinKey.
bool QdPvPGame::JoinRoomByNumber(uint32_t number, const std::string& password) {
  const auto room = rooms_.find(number);
  if (room == rooms_.end()) return false;
  // A locked room without a password sends nothing yet. The password box opens and its OK button
  // keeps the room number, so the join can be repeated for the same room once a password is typed.
  // A password that is given is sent on as it is.
  if (room->second.locked != 0 && password.empty()) {
    XUI::CXUI_Wnd* box = JoinWindows().Call(L"FRM_PVP_JOIN_PASSWORD", true, L"");
    if (XUI::CXUI_Wnd* ok = box != nullptr ? box->GetControl(L"BTN_OK") : nullptr) {
      ok->SetCustomData(&number, sizeof(number));
    }
    return false;
  }
  SendJoin(room->second.joinKey, password, 1);
  return true;
}

// Collects the rooms that can be entered and joins one of them. True covers both a sent join and a
// sent request for a new room; false means no player unit, or no open room in the exercise lobby.
bool QdPvPGame::RandomJoinRoom() {
  const CUnit* player = QdPilotMan::Get().GetPlayerUnit();
  if (player == nullptr) return false;
  const int32_t level = player->GetAbil(1);
  std::vector<const SPvPRoomInfo*> open;
  for (const auto& [number, room] : rooms_) {
    // A candidate must have status 1, no lock and a free place: 7 of 8 users passes, 8 of 8 does
    // not.
    if (room.status != 1 || room.locked != 0 || room.users >= room.maxUsers) continue;
    // Both bounds are inclusive and read as signed 16-bit values, so a stored 0xFFFF compares as
    // -1. With limits 10 to 20, levels 10 and 20 pass while 9 and 21 are skipped.
    if (room.IsLevelLimited() && (level < static_cast<int16_t>(room.minLevel) || level > static_cast<int16_t>(room.maxLevel))) {
      continue;
    }
    open.push_back(&room);
  }
  if (open.empty()) {
    // The exercise lobby gets no default room, so the caller hears false here; MakeQuickRoom has
    // the same guard for calls that come from elsewhere.
    if (lobbyId_ == kExerciseLobby) return false;
    MakeQuickRoom();
    return true;
  }
  // Shuffled and the first taken: a uniform pick.
  const SPvPRoomInfo* picked = open[static_cast<size_t>(Kt::RandomBelow(static_cast<int32_t>(open.size())))];
  SendJoin(picked->joinKey, std::string(), 0);
  return true;
}

// Fills the player's own room record and its options with the defaults, then sends both. The
// record is overwritten before the server has answered.
void QdPvPGame::MakeQuickRoom() {
  if (lobbyId_ == kExerciseLobby) return;
  myRoom_.status = 1;
  // One of four title texts: the random part is 0 to 3, so the text number lies between 200010 and
  // 200013.
  myRoom_.title = TTW(200010 + Kt::RandomBelow(kQuickRoomTitles));
  myRoom_.locked = 0;
  myRoom_.ground = static_cast<uint32_t>(GetRandomPvPGround(false, kQuickRoomType, false, 0));
  myRoom_.pvpType = kQuickRoomType;
  myRoom_.kind = 0;
  myRoom_.gameTime = 3;
  myRoom_.maxLevel = static_cast<uint16_t>(GetRankingModeLevel());
  myRoom_.minLevel = static_cast<uint16_t>(GetRankingModeLevelMin());
  myRoom_.maxUsers = kQuickRoomUsers;
  // The options are cleared first so that nothing set for an earlier room remains beside the
  // rounds and the two bits set here.
  roomOption_.Clear();
  roomOption_.rounds = kQuickRoomRounds;
  roomOption_.bits = SPvPRoomOption::kUseItem | SPvPRoomOption::kBattleLevel;
  Kt::Stream request(kQuickRoomRequest);
  // The room goes in front of its options; both write themselves into the same stream.
  myRoom_.WriteToPacket(request);
  roomOption_.WriteToPacket(request);
  client::SendPacket(request);
}

// Prepares the hand-over and leaves the sending to the box. False means that the member is not in
// the room or the box did not open.
bool QdPvPGame::EntrustMaster(const Kt::GUID& member) {
  const SPvPRoomUser* found = FindMember(member);
  XUI::CXUI_Wnd* box = found != nullptr ? AskAboutMember(L"BOX_PVP_ASKOUT", 400295, found->user.kName) : nullptr;
  if (box == nullptr) return false;
  if (XUI::CXUI_Wnd* ok = box->GetControl(L"BTN_OK")) {
    // The box's script sends these bytes back as they are.
    Kt::Stream request(kEntrustMaster);
    request.Push(member);
    ok->SetCustomData(request.Data().data(), request.Size());
  }
  return true;
}

// Works in two passes. Unconfirmed, it opens the question box and ties the member to its OK
// button; confirmed, it sends the kick. The member is looked up again on each pass, so one who
// left while the box was open is not kicked.
bool QdPvPGame::KickUser(const Kt::GUID& member, bool confirmed) {
  const SPvPRoomUser* found = FindMember(member);
  if (found == nullptr) return false;
  if (!confirmed) {
    XUI::CXUI_Wnd* box = AskAboutMember(L"BOX_PVP_EXILE", 400342, found->user.kName);
    XUI::CXUI_Wnd* ok = box != nullptr ? box->GetControl(L"BTN_OK") : nullptr;
    if (ok == nullptr) return false;
    // The button carries the member's GUID, not a finished packet as in EntrustMaster, because the
    // confirmed pass still has a warning to decide on before it sends.
    ok->SetOwnerGuid(member);
    return true;
  }
  // The warning does not stop the kick: the packet follows whether or not the text was shown.
  if (!IsQuietKickRegion() && (found->flags & SPvPRoomUser::kReady) != 0) AddWarnDataByTextNo(400404, 3, false);
  Kt::Stream request(kKick);
  request.Push(member);
  client::SendPacket(request);
  return true;
}

bool QdPvPGame::RequestEntry(uint8_t entry) {
  const SPvPRoomUser* me = FindMember(QdPilotMan::Get().GetPlayerUnitGuid());
  if (QdPilotMan::Get().GetPlayerUnit() == nullptr) return false;
  Kt::Stream request(kRequestEntry);
  // Team 0 is sent when the player is not found among the room's members.
  request.Push(static_cast<uint8_t>(me != nullptr ? me->team : 0));
  request.Push(entry);
  client::SendPacket(request);
  return false;
}

void QdPvPGame::RecvRankingList(Kt::Stream& packet) {
  ranking_.ReadFromPacket(packet);
  // The player's rank is taken from the list just read, so it must follow the read and precede
  // UpdateMyRanking, which draws from myRank_.
  myRank_ = ranking_.Find(QdPilotMan::Get().GetPlayerUnitGuid(), nullptr);
  UpdateRankingList(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_PVP_RANKING"), ranking_);
  // Without a player unit the cast gives null; UpdateMyRanking then still draws the rank and
  // leaves out the parts that need the report.
  UpdateMyRanking(dynamic_cast<QdPlayer*>(QdPilotMan::Get().GetPlayerUnit()));
}

void QdPvPGame::RecvPvPNotice(Kt::Stream& packet) {
  std::wstring name;
  // A name that cannot be read drops the notice, and a text that comes out empty is not shown
  // either.
  if (!packet.Pop(name)) return;
  const std::wstring text = FormatTTW(200129, kMessageUnits, name.c_str());
  if (!text.empty()) AddWarnData(text, 3, false);
}
