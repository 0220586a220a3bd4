// The PvP room: its creation and start requests, the room windows drawn
// once the player is in, and the result of a finished game.
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/ServiceRegionOf.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/pvp/IPvPWorld.h"
#include "client/features/pvp/PvPFormText.h"
#include "client/features/pvp/PvPGrounds.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIChatWindowGlobals.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/system/NiLogger.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// Takes a room from its creation form through the match and back. CreateRoom and GameStart only
// send requests; the local state changes when the server's packets arrive. RefreshRoom rebuilds
// the room windows from myRoom_ and members_, so both must be up to date before it runs. Result
// stages each actor in results_ and opens the player's own result window, saving the camera zoom
// on the way. RecvBackToRoom undoes that staging, empties results_ and draws the room again.
constexpr uint16_t kCreateRoom = 30707;
constexpr uint16_t kGameStart = 30717;
constexpr uint32_t kPasswordLength = 4;
constexpr uint32_t kStartBlinkMs = 500;
// The close view of a stronghold match's end.
constexpr float kStrongholdResultZoom = 0.15f;
// In this region StageResultActor moves nobody and leaves the camera where it is.
constexpr int32_t kInPlaceResultRegion = 6;
// The chat serves a content screen; lines typed there are still sent as said.
constexpr int32_t kContentChatStation = 1;
constexpr int32_t kFieldChatStation = 0;

XUI::CXUI_Manager& RoomWindows() { return XUI::CXUI_Manager::Instance(); }

// The ticked option boxes of the creation form set their bits.
void ReadOptionBits(XUI::CXUI_Wnd* options, uint8_t& bits) {
  struct Box {
    const wchar_t* id;
    uint8_t bit;
  };
  static constexpr Box kBoxes[] = {{L"CBTN_HANDYCAP", SPvPRoomOption::kHandicap},
                                   {L"CBTN_USE_ITEM", SPvPRoomOption::kUseItem},
                                   {L"CBTN_DISABLE_DASHJUMP", SPvPRoomOption::kNoDashJump},
                                   {L"CBTN_USE_BATTLELEVEL", SPvPRoomOption::kBattleLevel}};
  for (const Box& box : kBoxes) {
    const auto* check = dynamic_cast<const XUI::CXUI_CheckButton*>(options->GetControl(box.id));
    // A form without this box leaves the bit as the caller passed it, whereas a box that is
    // present but unticked clears it.
    if (check == nullptr) continue;
    bits = check->GetCheckState() ? static_cast<uint8_t>(bits | box.bit) : static_cast<uint8_t>(bits & ~box.bit);
  }
}

// The script's room value; false, with a log line, when the field cannot
// hold it.
template <typename T>
bool Attribute(const char* name, T& value) {
  const int64_t read = CallScriptInt("GetPvPAttribute", name);
  // The range is checked on the 64-bit value, before narrowing. For a uint8_t field, 300 is
  // refused here; the cast alone would turn it into 44.
  if (read < int64_t{std::numeric_limits<T>::min()} || read > int64_t{std::numeric_limits<T>::max()}) {
    NiLogger(8, "[QdPvPGame::CreateRoom] the room's %s %lld does not fit its field", name, static_cast<long long>(read));
    return false;
  }
  value = static_cast<T>(read);
  return true;
}

void SetRoomText(XUI::CXUI_Wnd* parent, const wchar_t* id, const std::wstring& text) {
  if (XUI::CXUI_Wnd* control = parent != nullptr ? parent->GetControl(id) : nullptr) control->VSetText(text);
}

}  // namespace

// True means that the request was sent, not that the room exists. Every refusal returns before
// anything is sent.
bool QdPvPGame::CreateRoom(XUI::CXUI_Wnd* form) {
  if (GetStatus() != 1 || form == nullptr) return false;
  SPvPRoomInfo room;
  SPvPRoomOption option;
  if (XUI::CXUI_Wnd* input = form->GetControl(L"SFRM_INPUT")) {
    // The server reads no longer title.
    room.title = PvPEditText(input, L"EDT_NAME").substr(0, SPvPRoomInfo::kMaxTitle);
    // Checked after the cut, so the name judged is exactly the one sent.
    if (!IsAllowedPvPName(room.title)) {
      ShowPvPMessage(200000);
      return false;
    }
    option.password = MB(PvPEditText(input, L"EDT_PW"));
    // An empty password makes an open room and skips the length check. Any other must be exactly
    // four characters long after conversion by MB.
    room.locked = option.password.empty() ? 0 : 1;
    if (room.locked != 0 && option.password.size() != kPasswordLength) {
      ShowPvPMessage(400406);
      return false;
    }
  }
  room.status = 1;
  // LIMITLEVEL is a distance from the player's level rather than a room field, so it is read into
  // a local and turned into bounds below.
  uint16_t span = 0;
  // The chain stops at the first value that does not fit; Attribute has logged it by then, and no
  // request is sent.
  if (!Attribute("GROUNDNO", room.ground) || !Attribute("TYPE", room.pvpType) || !Attribute("MODE", room.kind) ||
      !Attribute("GAMETIME", room.gameTime) || !Attribute("GAMEPOINT", room.gamePoint) ||
      !Attribute("LIMITLEVEL", span) || !Attribute("MAXUSER", room.maxUsers) || !Attribute("MAXROUND", option.rounds)) {
    return false;
  }
  if (const CUnit* player = QdPilotMan::Get().GetPlayerUnit()) {
    // Signed 16-bit bounds: below level 1 the lower one means none.
    const int32_t level = player->GetAbil(1);
    // Level 50 with a span of 5 gives 45 to 55. A span of 0 sets both bounds to 0.
    room.minLevel = static_cast<uint16_t>(span != 0 ? level - span : 0);
    room.maxLevel = static_cast<uint16_t>(span != 0 ? level + span : 0);
    // Only lobby 2 keeps the bounds worked out from the span; in the others they are replaced by
    // the fixed window, 1 to 100.
    if (lobbyId_ != 2) {
      room.minLevel = static_cast<uint16_t>(GetRankingModeLevelMin());
      room.maxLevel = static_cast<uint16_t>(GetRankingModeLevel());
    }
  }
  if (XUI::CXUI_Wnd* options = form->GetControl(L"SFRM_OPTION")) ReadOptionBits(options, option.bits);
  Kt::Stream request(kCreateRoom);
  // The room goes first and the options follow in the same body, so the order of these two writes
  // is part of the message format.
  room.WriteToPacket(request);
  option.WriteToPacket(request);
  client::SendPacket(request);
  return true;
}

// No table holds the lobbies' level spans around the player's level (the
// mode schedule carries only a level limit to show): the window of a lobby
// without one.
int32_t QdPvPGame::GetRankingModeLevel() const { return 100; }

int32_t QdPvPGame::GetRankingModeLevelMin() const { return 1; }

bool QdPvPGame::AmIMaster() const {
  // Before the member map has been read the player is not found, and the answer is false.
  const auto found = members_.find(QdPilotMan::Get().GetPlayerUnitGuid());
  return found != members_.end() && (found->second.flags & SPvPRoomUser::kMaster) != 0;
}

void QdPvPGame::GameStart(uint8_t pvpType) {
  // The ranked lobby's master draws the ground for the members there are.
  if (AmIMaster() && lobbyId_ == 3) {
    myRoom_.ground = static_cast<uint32_t>(
        GetRandomPvPGround(false, pvpType, true, static_cast<int32_t>(members_.size())));
  }
  Kt::Stream request(kGameStart);
  myRoom_.WriteToPacket(request);
  client::SendPacket(request);
}

void QdPvPGame::RecvBackToRoom(Kt::Stream& packet) {
  // Accepted only from status 3 or 7; in any other status the packet is dropped without touching
  // the members or windows.
  if (GetStatus() != 3 && GetStatus() != 7) return;
  // Set before the rest because GetCommunityList picks its window by status, and UpdateLobbyList
  // below needs the lists of the room window.
  SetStatus(2);
  // A member map whose count the bytes left cannot hold stays empty; one
  // cut short after that keeps the members read before the cut.
  members_.clear();
  CONT_PVP_OPEN_SLOTS open;
  static_cast<void>(ReadMemberMap(packet, members_, open));
  RoomWindows().Close(L"FRM_PVP_RESULT");
  RoomWindows().Close(L"FRM_PVP_RESULT_ITEM");
  IPvPWorld& world = IPvPWorld::Current();
  if (world.HasWorld()) {
    // The staged actors are known only from results_, so they are put back to idle before it is
    // cleared further down.
    for (const SPvPResultUser& record : results_) world.PlayAction(record.character, "a_idle", false);
    world.FollowWithCamera(nullptr);
  }
  // Only a result that was shown saved a zoom to give back.
  if (savedCameraZoom_) QdCameraMan::SetCameraZoom(*savedCameraZoom_);
  savedCameraZoom_.reset();
  results_.clear();
  // Comes before RefreshRoom so that the room windows opened there are not closed again.
  UIWindowGlobals::CloseAllUI(true);
  RestoreRoomChat();
  RefreshRoom(&open);
  // Reads on from where the member map ended in the same packet. It runs last because the lists
  // sit in FRM_PVP_ROOM_ATTR, which RefreshRoom opens.
  UpdateLobbyList(packet);
}

void QdPvPGame::RestoreRoomChat() {
  QdChatMgrClient::Instance().SetChatStation(kContentChatStation);
  UIChatWindowGlobals::CallChatWindow(1);
}

void QdPvPGame::UseMatchChat() {
  QdChatMgrClient::Instance().SetChatStation(kFieldChatStation);
  UIChatWindowGlobals::CallChatWindow(1);
}

void QdPvPGame::GiveBackFieldChat() {
  QdChatMgrClient& chat = QdChatMgrClient::Instance();
  // Only the content station is switched back; a station set to something else meanwhile is kept.
  if (chat.GetChatStation() == kContentChatStation) chat.SetChatStation(kFieldChatStation);
}

// Returns the slot window, or null if it cannot be opened. In that case the option panel, the
// start button and the round tally are left as they were.
XUI::CXUI_Wnd* QdPvPGame::RefreshRoom(const CONT_PVP_OPEN_SLOTS* open) {
  RoomWindows().Call(L"FRM_PVP_BACKGROUND", false, L"");
  XUI::CXUI_Wnd* slots =
      RoomWindows().Call(myRoom_.kind == 0 ? L"FRM_PVP_ROOM_TEAM" : L"FRM_PVP_ROOM_PERSONAL", false, L"");
  if (slots == nullptr) return nullptr;
  // The slots are reset first and then filled member by member; the other way round, the reset
  // would wipe the members just drawn.
  ResetRoomSlots(slots, open);
  for (auto& [character, member] : members_) RefreshSlot(character, member);
  RefreshTakenEntries(slots);
  RefreshRoomTitle(slots);
  UpdateRoomOption(RoomWindows().Call(L"FRM_PVP_ROOM_ATTR", false, L""));
  // RefreshStartButton looks for the active FRM_PVP_ROOM_ATTR, so it has to follow the call that
  // opens that window.
  RefreshStartButton();
  // Drawing the room anew also restarts the count of rounds and wins for the next match.
  currentRound_ = 0;
  roundWins_ = {};
  return slots;
}

bool QdPvPGame::RefreshStartButton() {
  XUI::CXUI_Wnd* attributes = RoomWindows().FindActive(L"FRM_PVP_ROOM_ATTR");
  if (attributes == nullptr) return false;
  XUI::CXUI_Wnd* buttons = attributes->GetControl(L"SFRM_BTN");
  XUI::CXUI_Wnd* start = buttons != nullptr ? buttons->GetControl(L"BTN_START") : nullptr;
  bool exitEnabled = true;
  // In lobby 4 the start button is disabled, its text and blinking are not touched, and the exit
  // stays enabled.
  if (start != nullptr && lobbyId_ == 4) {
    start->SetEnable(false);
  } else if (start != nullptr) {
    const SPvPRoomUser* me = FindMember(QdPilotMan::Get().GetPlayerUnitGuid());
    const bool ready = me != nullptr && (me->flags & SPvPRoomUser::kReady) != 0;
    const bool master = AmIMaster();
    start->VSetText(TTW(master ? 400335 : ready ? 400337 : 400336) + TTW(2200));
    // The blinking asks for a click: the master's button blinks once all others are ready and one
    // of them is on another team, and a member's blinks until he is ready.
    const bool blink = master ? OthersReadyAgainstMe() : !ready;
    // A member who has declared himself ready cannot leave until he takes it back; the master can
    // leave at any time.
    exitEnabled = master || !ready;
    start->SetTwinkle(blink);
    if (blink) {
      // The longest duration there is, so the blinking lasts until a later refresh turns it off.
      start->SetTwinkleTime(UINT32_MAX);
      start->SetTwinkleInterval(kStartBlinkMs);
    }
  }
  if (XUI::CXUI_Wnd* exit = buttons != nullptr ? buttons->GetControl(L"BTN_EXIT") : nullptr) exit->SetEnable(exitEnabled);
  return true;
}

// False for a player alone in the room, and also when everybody is ready but on the same team,
// because there would be no opponent.
bool QdPvPGame::OthersReadyAgainstMe() {
  const Kt::GUID player = QdPilotMan::Get().GetPlayerUnitGuid();
  const SPvPRoomUser* me = FindMember(player);
  if (me == nullptr) return false;
  bool anotherTeam = false;
  for (const auto& [character, member] : members_) {
    if (character == player) continue;
    if ((member.flags & SPvPRoomUser::kReady) == 0) return false;
    anotherTeam = anotherTeam || member.team != me->team;
  }
  return anotherTeam;
}

void QdPvPGame::Result(int32_t winner) {
  if (IWorld::GetCurrent() == nullptr) {
    NiLogger(16, "[ASSERT](%s-%d) g_pkWorld\n", "QdPvPGame::Result", __LINE__);
    return;
  }
  if (GetStatus() != 7) return;
  IPvPWorld& world = IPvPWorld::Current();
  // The result may be shown again by its window's script: the zoom to give
  // back is the one from before the first.
  if (!savedCameraZoom_) savedCameraZoom_ = QdCameraMan::GetCameraZoom();
  // Caps the zoom at 1.0 and leaves a smaller one alone; stronghold mode then sets its own value.
  if (QdCameraMan::GetCameraZoom() > 1.0f) QdCameraMan::SetCameraZoom(1.0f);
  if (IsStrongholdMode()) {
    world.SaveCameraPosition();
    QdCameraMan::SetCameraZoom(kStrongholdResultZoom);
  }
  SetKillStreak(0);
  RoomWindows().SetGlobalHotKeyBlocked(true);
  RoomWindows().Close(L"FRM_PVP_MAIN");
  const Kt::GUID player = QdPilotMan::Get().GetPlayerUnitGuid();
  ResultStage stage;
  for (const SPvPResultUser& record : results_) {
    const SPvPRoomUser* member = FindMember(record.character);
    // A record whose character is no longer a member is skipped, because staging and outcome both
    // need the member's data.
    if (member == nullptr) continue;
    const int32_t outcome = OutcomeOf(record, *member, winner);
    if (QdPilotMan::Get().FindActor(record.character) != nullptr) StageResultActor(record, *member, winner, outcome, stage);
    // Everyone with an actor is staged, but only the player's own record opens the result window.
    if (record.character != player) continue;
    RoomWindows().Close(L"SFRM_BIG_MAP");
    ShowMyResult(record, outcome);
  }
  ClearStrongholds();
}

// The stage is shared by all calls for one result: it holds the next free number of each spawn row
// and whether the camera has found its target.
void QdPvPGame::StageResultActor(const SPvPResultUser& record, const SPvPRoomUser& member, int32_t winner,
                                 int32_t outcome, ResultStage& stage) {
  IPvPWorld& world = IPvPWorld::Current();
  const bool player = record.character == QdPilotMan::Get().GetPlayerUnitGuid();
  // One region shows the result where everybody stands, the camera left alone.
  const bool inPlace = CurrentServiceRegion() == kInPlaceResultRegion;
  bool onWinSpawn = false;
  if (myRoom_.kind == 1) {
    // The first four stand on the winners' points whatever they scored.
    onWinSpawn = stage.winSpawn < 5;
    if (onWinSpawn && stage.winSpawn == 1 && !inPlace) world.FollowWithCamera(&record.character);
  } else {
    if (!inPlace && IsStrongholdMode()) {
      // A stronghold match shows the player himself; other team matches follow the first member of
      // the winning team that comes up.
      if (player) world.FollowWithCamera(&record.character);
    } else if (!inPlace && !stage.cameraSet && member.team == winner) {
      world.FollowWithCamera(&record.character);
      stage.cameraSet = true;
    }
    // In a draw team 1 takes the winners' points and the other team the losers', which keeps the
    // two apart.
    onWinSpawn = outcome == 1 || (outcome == 0 && member.team == 1);
  }
  int32_t& counter = onWinSpawn ? stage.winSpawn : stage.loseSpawn;
  // The counter moves on with each actor, so no two share a point of the same row: after
  // win_spawn_2 comes win_spawn_3.
  const std::string spawn = (onWinSpawn ? "win_spawn_" : "lose_spawn_") + std::to_string(counter++);
  // Where everybody stays in place, only the player's own actor plays the closing action.
  if (inPlace && !player) return;
  if (!inPlace) world.MoveToSpawn(record.character, spawn);
  world.PlayAction(record.character, outcome == 1 ? "a_pvp_win" : "a_pvp_lose", true);
}

// Gives 0 for a draw, 1 for a win and 2 for a loss. Kind 1 goes by the record's own win mark and
// ignores the winner; the other kinds compare teams, with winner 0 meaning a draw. A character
// without an actor also gets 0.
int32_t QdPvPGame::OutcomeOf(const SPvPResultUser& record, const SPvPRoomUser& member, int32_t winner) const {
  if (QdPilotMan::Get().FindActor(record.character) == nullptr) return 0;
  if (myRoom_.kind == 1) return record.win == 1 ? 1 : 2;
  if (winner == 0) return 0;
  return member.team == winner ? 1 : 2;
}

void QdPvPGame::ShowMyResult(const SPvPResultUser& record, int32_t outcome) const {
  XUI::CXUI_Wnd* window = RoomWindows().Activate(L"FRM_PVP_RESULT", false, L"");
  if (window == nullptr) return;
  for (int32_t shown = 0; shown < 3; ++shown) {
    if (XUI::CXUI_Wnd* image = window->GetControl(L"IMG_WINLOSE_" + std::to_wstring(shown))) {
      // The images are numbered like the outcomes, so exactly the matching one shows:
      // IMG_WINLOSE_2 for a loss.
      image->VVisible(shown == outcome);
    }
  }
  SetRoomText(window, L"SFRM_BATTEL_POINT", TTW(IsStrongholdMode() ? 400289 : IsLoveMode() ? 400288 : 400414));
  SetRoomText(window, L"FRM_BATTLE_POINT", std::to_wstring(record.score.points));
  SetRoomText(window, L"FRM_RANK_POINT", std::to_wstring(record.rankPoint));
  SetRoomText(window, L"FRM_WIN_POINT", std::to_wstring(record.winPoint));
  SetRoomText(window, L"FRM_SPECIAL_POINT", std::to_wstring(record.specialPoint));
  // Summed wide: four points and a bonus from the packet cannot overflow.
  int64_t total = static_cast<int64_t>(record.rankPoint) + record.score.points + record.winPoint + record.specialPoint;
  // The bonus counts toward the total only in stronghold mode; in other modes it is left out even
  // if the record carries one.
  if (IsStrongholdMode()) total += record.score.bonus;
  SetRoomText(window, L"FRM_TOTAL_POINT", std::to_wstring(total));
  // Shown as ten times the value in the record, widened before the multiplication: 250 appears as
  // 2500.
  SetRoomText(window, L"FRM_CP", std::to_wstring(static_cast<int64_t>(record.cp) * 10));
  if (!record.rewards.empty()) ShowRewards(record);
}

void QdPvPGame::ShowRewards(const SPvPResultUser& record) {
  XUI::CXUI_Wnd* window = RoomWindows().Activate(L"FRM_PVP_RESULT_ITEM", false, L"");
  if (window == nullptr) return;
  std::wstring names;
  size_t next = 0;
  for (uint32_t n = 1;; ++n) {
    XUI::CXUI_Wnd* icon = window->GetControl(L"ICON_ITEM_" + std::to_wstring(n));
    // The window decides how many icons there are: the loop ends at the first missing number, so
    // the icons must be numbered from 1 without a gap. Rewards beyond the last icon are not shown.
    if (icon == nullptr) break;
    if (next < record.rewards.size()) {
      // The icon's custom data is two 32-bit values in a row, so the pair is copied into a plain
      // array, whose layout is certain.
      const uint32_t entry[2] = {record.rewards[next].first, record.rewards[next].second};
      icon->SetCustomData(entry, sizeof(entry));
      std::wstring name;
      // A reward whose name cannot be made keeps its icon and only lacks a line in the text.
      if (UIScriptServices().MakeItemName(static_cast<int32_t>(entry[0]), SEnchantInfo(), name)) {
        names += FormatTTW(700042, 0, name.c_str()) + L"\n";
      }
      ++next;
    } else {
      // Empties icons left from an earlier result: with two rewards and five icons, the last three
      // are cleared.
      icon->ClearCustomData();
    }
  }
  window->VSetText(names);
}
