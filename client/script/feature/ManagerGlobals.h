#pragma once
// Base globals that hand scripts the client's managers and resources.
#include <cstdint>
#include <string>

#include "client/script/values/lwPilot.h"

struct lua_State;

struct ManagerGlobals {
  // The XML path of the resource table's entry; nil for an unknown number.
  static int GetActorPath(lua_State* L);
  // Every worker group drops the works it may drop and keeps the rest.
  static void ClearAllWorks();
  // The local player's pilot; a value of no pilot when there is none.
  static lwPilot GetMyPilot();

  // Full screen: the message of text 102 instead. Otherwise the separate
  // chat window opens beside the game window, the pair centred on the
  // screen and never above or left of it.
  static void CreateChatDlg();

  // The click-to-teleport switch. Scripts change it only in a developer
  // build with its debug switch on (the program says so at start-up); a
  // release client keeps it off whatever a script asks.
  static void SetTeleMove(bool bOn);
  static bool IsTeleMove();
  static void SetDeveloperDebug(bool bOn);

  static void Install();
};
