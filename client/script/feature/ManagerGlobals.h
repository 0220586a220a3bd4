#pragma once
// Base globals that hand scripts the client's managers and resources.
#include <cstdint>
#include <functional>
#include <string>

#include "client/script/LuaValue.h"
#include "client/script/values/lwActor.h"
#include "client/script/values/lwPilot.h"
#include "client/script/feature/lwTrigger.h"
#include "client/uiscript/lwUIWnd.h"

class QdIXmlObject;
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

  // The click-to-teleport switch. Scripts change it only while the
  // configuration's debug switch ("Debug" / "Enabled") is on; otherwise it
  // stays off whatever a script asks.
  static void SetTeleMove(bool bOn);
  static bool IsTeleMove();

  // The object of an XML id from the loader, as a bare handle; nil when none
  // was made.
  static lua_tinker::Handle<QdIXmlObject> CreateObject(const char* pcID);
  // A map move starts (true) or ends; the map-move code reads the switch.
  // Its first step is the clear the content that owns it installs.
  static void CallMapMove(bool bMoving);
  static void SetMapMoveClear(std::function<void()> fnClear);
  static bool IsMapMoving();
  // The world events learn that the actor entered or acted on the trigger.
  static void OnTriggerEnter(lwTrigger kTrigger, lwActor kActor);
  static void OnTriggerAction(lwTrigger kTrigger, lwActor kActor);
  // The play-time display's script entries.
  static void CallPlayTime(const char* pcFormID);
  static void CallTimerToolTip(lwUIWnd kWindow);
  static bool IsGroundItemBoxPickup();
  // The player's quest revision as a chat line of text 99510; nothing
  // without a player or for revision 0.
  static void CharacterRevisionNo();
  // Background music through the sound manager.
  static void PlayBgSound(int32_t iIndex);
  static void StopBgSound();
  static void LoadBgSound(const char* pcPath, float fVolume);
  static bool PlayBgSoundByPath(const char* pcPath, float fVolume, int32_t iRepeat);

  static void Install();
  static void InstallWorld();
};
