/*
 * Gives scripts access to the current mode object and to the local player's input lock. Most
 * wrappers read the shared pointer g_pkContents, which may be null or hold another kind of mode,
 * so they test or cast it first and fall back to 0, false or doing nothing. Closing the lobby is
 * the one place here that deletes the object and clears the pointer. The page and filter buttons
 * change the PvP game's state first and then have it update the room list.
 */
#include "client/features/pvp/ContentsScripts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/GroundOwner.h"
#include "client/features/pvp/PvPDuel.h"
#include "client/features/pvp/QdEmporiaStateUI.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/values/lwActor.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/objects/ClientServices.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

constexpr uint16_t PT_C_T_REQ_EXIT_LOBBY = 30703;
constexpr uint16_t PT_C_T_REQ_TEAM_CHANGE = 30714;
constexpr uint16_t PT_C_N_REQ_GIVEUP_LEAGUE_TEAM = 33019;
constexpr int32_t kPvPInputLock = 12;
// Game-clock ticks (100 ns) per minute, second and hundredth.
constexpr int64_t kTicksPerMinute = 600000000;
constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kTicksPerHundredth = 100000;

// Null both when there is no mode object and when it is of another kind, so callers need just one
// test.
QdPvPGame* CurrentPvPGame() { return dynamic_cast<QdPvPGame*>(g_pkContents); }

int32_t LuaGetContentsStatus() { return g_pkContents != nullptr ? g_pkContents->GetStatus() : 0; }

// The bar's custom data is the end time on the game clock; the bar counts
// the elapsed seconds up towards its maximum.
bool LuaUpdateRemainTimeBar(lwUIWnd window) {
  auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(window.GetWnd());
  // The size has to match exactly, as the copy below reads eight bytes from the vector whatever
  // its length.
  if (pkBar == nullptr || pkBar->GetCustomDataSize() != sizeof(int64_t)) return false;
  std::vector<uint8_t> kData;
  pkBar->GetCustomDataVector(kData);
  int64_t i64End = 0;
  std::memcpy(&i64End, kData.data(), sizeof(i64End));
  const int64_t i64Now = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1);
  // Stays 0 once the end has passed, so the text stops at zero and never shows a negative time.
  int64_t i64Remain = 0;
  // An end time from far off saturates rather than overflow the difference.
  if (i64End > i64Now && __builtin_sub_overflow(i64End, i64Now, &i64Remain)) i64Remain = INT64_MAX;
  const int64_t i64Seconds = i64Remain / kTicksPerSecond;
  Kt::vstring kText(TTW(71017) + L" " + TTW(71020));
  // Minutes are not wrapped, while seconds wrap at 60 and hundredths at 100. With 754,560,000
  // ticks left the parts are 1 minute, 15 seconds and 45 hundredths.
  kText.Replace(L"#MIN#", QdEmporiaStateUI::TwoDigits(static_cast<uint32_t>(i64Remain / kTicksPerMinute)))
      .Replace(L"#SEC#", QdEmporiaStateUI::TwoDigits(static_cast<uint32_t>(i64Seconds % 60)))
      .Replace(L"#MS#", QdEmporiaStateUI::TwoDigits(static_cast<uint32_t>((i64Remain / kTicksPerHundredth) % 100)));
  // With a maximum of 300 and 75 seconds left the bar stands at 225. More time left than the
  // maximum gives a negative value. The seconds are capped and the result is bounded, so the cast
  // to 32 bits cannot change it.
  const int64_t i64Value = static_cast<int64_t>(pkBar->Max()) - std::min<int64_t>(i64Seconds, INT32_MAX);
  pkBar->SetNow(static_cast<int32_t>(std::max<int64_t>(i64Value, INT32_MIN)));
  pkBar->VSetText(kText.str());
  return false;
}

void LuaSetPvPLock(bool bLock) { SetPvPInputLock(bLock); }

bool LuaIsSlowMotionDie(lwActor kActor) {
  // An actor of another kind is passed on as null by the cast.
  return g_pkContents != nullptr && g_pkContents->IsSlowMotionDie(dynamic_cast<QdActor*>(kActor.Get()));
}

// Leaving the lobby ends the mode object; in a room or a game it stays.
void LuaLobbyClose() {
  // Without a mode object the function still goes on: the hot keys are released, the exit request
  // is sent, and deleting null does nothing.
  if (g_pkContents != nullptr && g_pkContents->GetStatus() > 1) return;
  XUI::CXUI_Manager::Instance().SetGlobalHotKeyBlocked(false);
  Kt::Stream kPacket(PT_C_T_REQ_EXIT_LOBBY);
  client::SendPacket(kPacket);
  delete g_pkContents;
  // Cleared at once, because the other functions take a pointer that is not null for a live mode
  // object.
  g_pkContents = nullptr;
}

void LuaChangePage(lwUIWnd kButton) {
  QdPvPGame* pkGame = CurrentPvPGame();
  XUI::CXUI_Wnd* pkButton = kButton.GetWnd();
  // The button carries its page number as four bytes of custom data; the size check guards the
  // copy below.
  if (pkGame == nullptr || pkButton == nullptr || pkButton->GetCustomDataSize() != sizeof(uint32_t)) return;
  std::vector<uint8_t> kData;
  pkButton->GetCustomDataVector(kData);
  uint32_t uiPage = 0;
  std::memcpy(&uiPage, kData.data(), sizeof(uiPage));
  // A click on the page already shown does not rebuild the list.
  if (uiPage == pkGame->GetPage()) return;
  pkGame->SetPage(uiPage);
  pkGame->UpdateLobbyRoomList();
}

void LuaViewWaitRoom(lwUIWnd kButton) {
  QdPvPGame* pkGame = CurrentPvPGame();
  XUI::CXUI_Wnd* pkButton = kButton.GetWnd();
  if (pkGame == nullptr || pkButton == nullptr) return;
  // Each click flips the filter. The flag is stored before the list is updated, and the button's
  // text is chosen from the new state.
  const bool bWaitingOnly = !pkGame->IsWaitingOnly();
  pkGame->SetWaitingOnly(bWaitingOnly);
  pkGame->UpdateLobbyRoomList();
  pkButton->VSetText(TTW(bWaitingOnly ? 400299 : 400302));
}

void LuaTeamChange(int32_t iTeam) {
  Kt::Stream kPacket(PT_C_T_REQ_TEAM_CHANGE);
  kPacket.Push(iTeam);
  client::SendPacket(kPacket);
}

void LuaReqDuel(lwGUID kCharacter) { RequestDuel(kCharacter.GetGUID()); }

bool LuaGiveUpTeam(lwUIWnd kWindow) {
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  // The window is only tested for being there; the request itself carries just the player's id.
  if (kWindow.GetWnd() == nullptr || pkPlayer == nullptr) return false;
  Kt::Stream kPacket(PT_C_N_REQ_GIVEUP_LEAGUE_TEAM);
  kPacket.Push(pkPlayer->GetID());
  client::SendPacket(kPacket);
  return true;
}

void LuaSetTabListMode(int32_t iMode) {
  if (g_pkContents != nullptr) g_pkContents->SetTabListMode(iMode);
}

int32_t LuaGetTabListMode() { return g_pkContents != nullptr ? g_pkContents->GetTabListMode() : 0; }

// The lobby id is a template argument so that each kind becomes a function of its own, which a
// script can call without arguments.
template <uint32_t LobbyId>
bool LuaIsLobby() {
  return CurrentPvPGame() != nullptr && CurrentPvPGame()->GetLobbyId() == LobbyId;
}

bool LuaIsMaster() { return CurrentPvPGame() != nullptr && CurrentPvPGame()->AmIMaster(); }

// The getter is a template argument for the same reason; without a PvP game the level is 0.
template <int32_t (QdPvPGame::*Level)() const>
int32_t LuaRankingLevel() {
  return CurrentPvPGame() != nullptr ? (CurrentPvPGame()->*Level)() : 0;
}

}  // namespace

void SetPvPInputLock(bool bLock) {
  QdPilotMan& kPilots = QdPilotMan::Get();
  // The lock is made of two entries under one reason, one with the move flag and one without.
  // Unlocking has to name the same two pairs, or one half would stay locked.
  for (const bool bMove : {true, false}) {
    if (bLock) {
      kPilots.LockPlayerInput({kPvPInputLock, bMove});
    } else {
      kPilots.UnlockPlayerInput({kPvPInputLock, bMove});
    }
  }
}

void RegisterContentsScripts(lua_State* L) {
  lua_tinker::def(L, "GetContentsStatus", &LuaGetContentsStatus);
  lua_tinker::def(L, "UpdateRemainTimeBar", &LuaUpdateRemainTimeBar);
  lua_tinker::def(L, "SetPvPLock", &LuaSetPvPLock);
  lua_tinker::def(L, "IsJoinPvP", &IsJoinPvP);
  lua_tinker::def(L, "IsSlowMotionDie", &LuaIsSlowMotionDie);
  lua_tinker::def(L, "OnClickPvP_LobbyClose", &LuaLobbyClose);
  lua_tinker::def(L, "OnClickPvP_ChangePage", &LuaChangePage);
  lua_tinker::def(L, "OnClickPvP_ViewWaitRoom", &LuaViewWaitRoom);
  lua_tinker::def(L, "OnClickPvP_TeamChange", &LuaTeamChange);
  lua_tinker::def(L, "OnClickPvP_ReqDuel", &LuaReqDuel);
  lua_tinker::def(L, "OnClick_GiveUpTeam", &LuaGiveUpTeam);
  lua_tinker::def(L, "IsIamGroundOwner", &IsIamGroundOwner);
  lua_tinker::def(L, "SetPvpTabListMode", &LuaSetTabListMode);
  lua_tinker::def(L, "GetPvpTabListMode", &LuaGetTabListMode);
  lua_tinker::def(L, "IsExerciseType", &LuaIsLobby<QdPvPGame::kExerciseLobby>);
  lua_tinker::def(L, "IsLeagueType", &LuaIsLobby<QdPvPGame::kLeagueLobby>);
  lua_tinker::def(L, "IsMaster", &LuaIsMaster);
  lua_tinker::def(L, "GetRankingModeLevel", &LuaRankingLevel<&QdPvPGame::GetRankingModeLevel>);
  lua_tinker::def(L, "GetRankingModeLevelMin", &LuaRankingLevel<&QdPvPGame::GetRankingModeLevelMin>);
}
