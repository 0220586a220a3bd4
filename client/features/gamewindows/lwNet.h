#pragma once
// The network's script functions (leaving the servers, the current ground)
// and the client's clean-up after a lost connection: every part forgets
// what it held, the log-in scene comes back, and either the client logs in
// again at once (a channel change) or tells the player the connection is
// gone.
#include <cstdint>
#include <string>

#include "base/text/SIndexGuid.h"
#include "base/text/SYSTEMTIME.h"
#include "client/net/state/NowGroundKey.h"

struct lua_State;

// Set by "DisconnectFromServer": the clean-up then shows no generic box.
extern bool g_bQuietDisconnect;
// A message the next clean-up shows (and empties).
extern std::wstring g_kDisconnectMessage;

namespace lwNet {

constexpr int32_t kLostConnectionText = 18996;
// The re-login of a channel change waits this long after the clean-up.
constexpr uint32_t kReloginDelayMs = 100;

void RegisterNetScriptFunctions(lua_State* L);

// Leaves the log-in and the switch server; true when either reported true.
bool DisconnectFromServer(bool bQuiet);
// The ground key takes the GUID always, the number only when it changes;
// true when it did.
bool SetNowGroundkey(int32_t iGroundNo, const Kt::GUID& kGround);
// Asks the server for the next map move (8244), unless there is no world,
// the ground has attribute 16 or the world's attribute is 3.
void RecentMapMove();
// Asks the switch server to go back to the character selection (3: the
// realm and channel the player is on, then 0); nothing without a world or
// the map's definition.
void ViewSelectCharacter();
// The message box of a map move's result code; codes it does not know show
// nothing. Message 99 closes itself when the player walks 160 units away.
void ShowMapMoveResultMessage(uint8_t byCode);
// "DisplayTime": the game clock's time (or the local time) into the chat
// log as a warning line, without the parts asked away.
void DisplayTime(bool bGameClock, bool bNoTime, bool bNoDate);
// The date as "2026-12-30", then after a blank the time as "23:05:09";
// either left out, both out: empty.
std::wstring TimeText(const win32::SYSTEMTIME& kTime, bool bNoTime, bool bNoDate);
void OnDisconnectFlush();
// Saves the help progress of the player's character, then caches the level
// of the player's unit; nothing without a player.
void SavePlayerHelpAndLevel();
// Once per frame: the re-login the clean-up put off, when it is due.
void UpdateRelogin(uint32_t uiNowMs);
bool IsReloginPending();

}  // namespace lwNet
