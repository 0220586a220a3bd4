/*
 * Binds the PvP match's script names to the current QdPvPGame, to static window helpers and to the
 * ground table functions. A call comes from Lua into a small adapter, which unwraps windows and
 * GUIDs, narrows numbers to the game's types and forwards them. Adapters that need the game look
 * it up on every call and do nothing, or answer false or 0, when there is none. Templates make the
 * adapters that differ only in the member they call.
 */
#include "client/features/pvp/PvPGameScripts.h"

#include <string>

#include "client/features/pvp/PvPGrounds.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/features/pvp/RegisterLeagueTeam.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// The cast gives null both when no contents run and when they are of another kind. The contents
// can change between calls, so the pointer should not be kept.
QdPvPGame* Game() { return dynamic_cast<QdPvPGame*>(g_pkContents); }

// Each only while the player is in a PvP game.
void LuaUpdatePvPPoint(lwUIWnd points, lwUIWnd energy) {
  // The update itself is static and needs no game object; the test only keeps it from running
  // outside a match.
  if (Game() != nullptr) QdPvPGame::UpdatePvPPoint(points.GetWnd(), energy.GetWnd());
}

// False can mean that no game runs or that the game refused; the script cannot tell the two apart.
bool LuaCreateRoom(lwUIWnd form) { return Game() != nullptr && Game()->CreateRoom(form.GetWnd()); }

void LuaGameStart(int32_t pvpType) {
  // Only the low byte survives the cast: 256 would arrive as 0.
  if (Game() != nullptr) Game()->GameStart(static_cast<uint8_t>(pvpType));
}

void LuaPvPResult(int32_t winner) {
  if (Game() != nullptr) Game()->Result(winner);
}

// A league paging step of the window's number row.
template <bool (QdPvPGame::*Step)(XUI::CXUI_Wnd*)>
void LuaLeaguePage(lwUIWnd window) {
  // The member is a template argument, so each paging step becomes a plain function of its own
  // that lua_tinker can bind, and all of them share these two tests.
  if (Game() != nullptr && window.GetWnd() != nullptr) (Game()->*Step)(window.GetWnd());
}

void LuaJoinRoom(const char* password, int64_t number) {
  // A null password is passed on as an empty one. The number comes in as 64 bits because room
  // numbers above 2147483647 do not fit a signed 32-bit value.
  if (Game() != nullptr) Game()->JoinRoom(password != nullptr ? password : "", static_cast<uint32_t>(number));
}

void LuaRandomJoinRoom() {
  if (Game() != nullptr) Game()->RandomJoinRoom();
}

void LuaRandomInviteUser() {
  if (Game() != nullptr) Game()->RandomInviteUser();
}

void LuaViewRanking() {
  if (Game() != nullptr) Game()->ViewRanking();
}

// This and the next three adapters work on the window alone through static functions, so they run
// without a game too. A missing window is passed on as null.
void LuaSetDieUserSlot(lwUIWnd slot, bool dead) { QdPvPGame::SetDieUserSlot(slot.GetWnd(), dead); }

void LuaDamageTwinkle(lwUIWnd bar, int64_t interval, int64_t duration) {
  QdPvPGame::DamageTwinkle(bar.GetWnd(), static_cast<uint32_t>(interval), static_cast<uint32_t>(duration));
}

void LuaSlotChange(lwUIWnd slot, float seconds) { QdPvPGame::StartSlotChange(slot.GetWnd(), seconds); }

void LuaSlotChangeStep(lwUIWnd animation) { QdPvPGame::StepSlotChange(animation.GetWnd()); }

// Goes to a free function and not to the game, so a team can be registered from a form outside a
// match.
bool LuaRegisterLeagueTeam(lwUIWnd form) { return RegisterLeagueTeam(form.GetWnd()); }

bool LuaSortLobbyList(bool byName) { return Game() != nullptr && Game()->SortLobbyList(byName); }

bool LuaKickUser(lwGUID member, bool confirmed) { return Game() != nullptr && Game()->KickUser(member.GetGUID(), confirmed); }

bool LuaEntrustMaster(lwGUID member) { return Game() != nullptr && Game()->EntrustMaster(member.GetGUID()); }

bool LuaRoomSlot(lwUIWnd over, bool info) { return Game() != nullptr && Game()->OnClickRoomSlot(over.GetWnd(), info); }

bool LuaRoomEntry(int32_t entry) { return Game() != nullptr && Game()->RequestEntry(static_cast<uint8_t>(entry)); }

void LuaAutoJoinRoom() {
  if (Game() != nullptr) Game()->AutoJoinLeagueRoom();
}

// A room edit of the value's type.
template <typename T, bool (QdPvPGame::*Edit)(T, bool)>
bool LuaEditRoom(int32_t value, bool localOnly) {
  // The script's number is cut to the width of the edited field: with a 16-bit T, 65537 becomes 1,
  // and with a 32-bit one, -1 becomes 4294967295.
  return Game() != nullptr && (Game()->*Edit)(static_cast<T>(value), localOnly);
}

// The option bit is fixed at compile time, so a script passes only localOnly and cannot name a bit
// of its own.
template <uint8_t Bit>
bool LuaToggleRoomOption(bool localOnly) {
  return Game() != nullptr && Game()->ToggleRoomOption(Bit, localOnly);
}

// Queries by stronghold name. The answer 0 also stands for a missing game or a null name, so it
// does not prove that the stronghold exists.
template <int32_t (QdPvPGame::*Query)(const std::string&) const>
int32_t LuaStrongholdOf(const char* name) {
  return Game() != nullptr && name != nullptr ? (Game()->*Query)(name) : 0;
}

// The same pattern for queries that take a number instead of a name.
template <int32_t (QdPvPGame::*Query)(int32_t) const>
int32_t LuaStrongholdValue(int32_t value) {
  return Game() != nullptr ? (Game()->*Query)(value) : 0;
}

template <void (QdPvPGame::*Update)()>
void LuaStrongholdUpdate() {
  if (Game() != nullptr) (Game()->*Update)();
}

lwWString LuaGetPvPGroundName(int32_t ground) { return lwWString(GetPvPGroundName(ground)); }

lwWString LuaGetPreviewImgPath(int32_t ground) { return lwWString(GetPreviewImgPath(ground)); }

// Outside a PvP game the group's neutral 0; in one, -1 says no wait runs.
int32_t LuaEmergencyEscapeTime() { return Game() != nullptr ? Game()->GetEmergencyEscapeTime() : 0; }

int32_t LuaGetPvPType(int32_t ground, int32_t type, bool pick) {
  // The type goes in and comes out through one variable. A known ground without pick returns it
  // unchanged apart from the cut to 16 bits, an unknown ground returns 0, and pick replaces it
  // with one of the ground's own types.
  auto resolved = static_cast<uint16_t>(type);
  ResolvePvPType(ground, resolved, pick);
  return resolved;
}

// Null for a missing window as well as for one that is no list; both loaders below test for it and
// answer false.
XUI::CXUI_List* ListOf(lwUIWnd window) { return dynamic_cast<XUI::CXUI_List*>(window.GetWnd()); }

bool LuaLoadPvPMaxPlayer(lwUIWnd list, int32_t typeMask) {
  // The mask is a set of bits, so the cast keeps them all, and -1 from a script matches every
  // type.
  return LoadPvPMaxPlayer(ListOf(list), static_cast<uint32_t>(typeMask));
}

bool LuaLoadPvPGroundList(lwUIWnd list, int32_t typeMask, int32_t count) {
  return LoadPvPGroundList(ListOf(list), static_cast<uint32_t>(typeMask), count);
}

int32_t LuaGetRandomPvPGround(bool none, int32_t typeMask, bool useCount, int32_t count) {
  return GetRandomPvPGround(none, static_cast<uint32_t>(typeMask), useCount, count);
}

}  // namespace

// Called with a Lua state to make the functions global there. Script names and members do not
// always agree, so search by the binding: "SetEditPvP_Mode" reaches SetRoomKind and
// "SetEditPvP_MaxLevel" reaches SetRoomLevelSpan.
void RegisterPvPGameScripts(lua_State* L) {
  lua_tinker::def(L, "UpdatePvPPoint", &LuaUpdatePvPPoint);
  lua_tinker::def(L, "OnClickPvP_CreateRoom", &LuaCreateRoom);
  lua_tinker::def(L, "OnClickPvP_GameStart", &LuaGameStart);
  lua_tinker::def(L, "PvPResult", &LuaPvPResult);
  lua_tinker::def(L, "OnClickPvP_JoinRoom", &LuaJoinRoom);
  lua_tinker::def(L, "OnClickPvP_RandomJoinRoom", &LuaRandomJoinRoom);
  lua_tinker::def(L, "OnClickPvP_RandomInviteUser", &LuaRandomInviteUser);
  lua_tinker::def(L, "OnClickPvP_ViewRanking", &LuaViewRanking);
  lua_tinker::def(L, "SortLobbyList", &LuaSortLobbyList);
  lua_tinker::def(L, "OnClick_RegistTeam", &LuaRegisterLeagueTeam);
  lua_tinker::def(L, "OnSetPvpDieUserSlot", &LuaSetDieUserSlot);
  lua_tinker::def(L, "OnSetPvpDamageTwinkle", &LuaDamageTwinkle);
  lua_tinker::def(L, "OnCallPvPUserSlotChange", &LuaSlotChange);
  lua_tinker::def(L, "OnUpdatePvPUserSlotUV", &LuaSlotChangeStep);
  lua_tinker::def(L, "OnClickPvP_RoomSlot", &LuaRoomSlot);
  lua_tinker::def(L, "OnClickPvP_RoomEntry", &LuaRoomEntry);
  lua_tinker::def(L, "OnClickPvP_KickUser", &LuaKickUser);
  lua_tinker::def(L, "OnClickPvP_EntrustMaster", &LuaEntrustMaster);
  lua_tinker::def(L, "OnClickPvP_AutoJoinRoom", &LuaAutoJoinRoom);
  lua_tinker::def(L, "OnClickPvP_LeagueLobbyChangePage", &LuaLeaguePage<&QdPvPGame::LeagueChangePage>);
  lua_tinker::def(L, "OnClickPvP_LeagueLobbyNextPage", &LuaLeaguePage<&QdPvPGame::LeagueNextPage>);
  lua_tinker::def(L, "OnClickPvP_LeagueLobbyPrevPage", &LuaLeaguePage<&QdPvPGame::LeaguePrevPage>);
  lua_tinker::def(L, "OnClickPvP_LeagueLobbyBeginPage", &LuaLeaguePage<&QdPvPGame::LeagueBeginPage>);
  lua_tinker::def(L, "OnClickPvP_LeagueLobbyEndPage", &LuaLeaguePage<&QdPvPGame::LeagueEndPage>);
  // The type given here has to match the member's parameter, or the template argument does not
  // compile. A setter whose parameter is widened needs its line changed too.
  lua_tinker::def(L, "SetEditPvP_Ground", &LuaEditRoom<uint32_t, &QdPvPGame::SetRoomGround>);
  lua_tinker::def(L, "SetEditPvP_Mode", &LuaEditRoom<uint8_t, &QdPvPGame::SetRoomKind>);
  lua_tinker::def(L, "SetEditPvP_Type", &LuaEditRoom<uint16_t, &QdPvPGame::SetRoomPvPType>);
  lua_tinker::def(L, "SetEditPvP_Time", &LuaEditRoom<uint32_t, &QdPvPGame::SetRoomGameTime>);
  lua_tinker::def(L, "SetEditPvP_Point", &LuaEditRoom<uint32_t, &QdPvPGame::SetRoomGamePoint>);
  lua_tinker::def(L, "SetEditPvP_MaxLevel", &LuaEditRoom<uint16_t, &QdPvPGame::SetRoomLevelSpan>);
  lua_tinker::def(L, "SetEditPvP_RoundCount", &LuaEditRoom<uint8_t, &QdPvPGame::SetRoomRoundCount>);
  lua_tinker::def(L, "SetEditPvP_HandyCap", &LuaToggleRoomOption<SPvPRoomOption::kHandicap>);
  lua_tinker::def(L, "SetEditPvP_UseItem", &LuaToggleRoomOption<SPvPRoomOption::kUseItem>);
  lua_tinker::def(L, "SetEditPvP_DisableDashJump", &LuaToggleRoomOption<SPvPRoomOption::kNoDashJump>);
  lua_tinker::def(L, "SetEditPvP_BattleLevel", &LuaToggleRoomOption<SPvPRoomOption::kBattleLevel>);
  // Despite their names these three take the stronghold's name as a string, not a number.
  lua_tinker::def(L, "GetEntityPointByTriggerID", &LuaStrongholdOf<&QdPvPGame::GetEntityPoint>);
  lua_tinker::def(L, "GetEntityLevelByTriggerID", &LuaStrongholdOf<&QdPvPGame::GetEntityLevel>);
  lua_tinker::def(L, "GetEntityLinkByTriggerID", &LuaStrongholdOf<&QdPvPGame::GetEntityLink>);
  lua_tinker::def(L, "GetPointByLevel", &LuaStrongholdValue<&QdPvPGame::GetPointByLevel>);
  lua_tinker::def(L, "GetLevelByPoint", &LuaStrongholdValue<&QdPvPGame::GetLevelByPoint>);
  // Bound as an update, but it only returns the time; showing it is left to the script.
  lua_tinker::def(L, "OnUpdateUIEmergencyEscape", &LuaEmergencyEscapeTime);
  lua_tinker::def(L, "OnUpdateStrongholdLink", &LuaStrongholdUpdate<&QdPvPGame::UpdateStrongholdLink>);
  lua_tinker::def(L, "OnUpdateStrongholdTrigger", &LuaStrongholdUpdate<&QdPvPGame::UpdateStrongholdTrigger>);
  lua_tinker::def(L, "GetPvPGroundName", &LuaGetPvPGroundName);
  lua_tinker::def(L, "GetPreviewImgPath", &LuaGetPreviewImgPath);
  lua_tinker::def(L, "GetPvPType", &LuaGetPvPType);
  lua_tinker::def(L, "GetRandomPvPGround", &LuaGetRandomPvPGround);
  lua_tinker::def(L, "LoadPvPMaxPlayer", &LuaLoadPvPMaxPlayer);
  lua_tinker::def(L, "LoadPvPGroundList", &LuaLoadPvPGroundList);
}
