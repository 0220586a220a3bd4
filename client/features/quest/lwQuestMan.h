#pragma once
// Script class "QuestMan": the NPC and conversation scripts reach the
// program's quest manager through it; the global "GetQuestMan" hands one
// out. Every method works on the program's manager, so a value holds
// nothing; the class is made only from another of its values, so no other
// script value can pass for it.
#include <cstdint>
#include <string>

class lwGUID;
class lwUIWnd;
class lwWString;
struct lua_State;

class lwQuestMan {
 public:
  // With the global "GetQuestMan".
  static void RegisterWrapper(lua_State* L);

  void ClearNPCQuestInfo();
  bool NextQuestDialog(lwUIWnd kWnd);
  void ClearRecentQuestInfo();
  bool GetMiniQuestState();
  void SetMiniQuestState(bool bShow);
  // Nothing for a nil window.
  void UpdateQuestOut(lwUIWnd kWnd);
  // The NPC of the GUID in the current world, if any, talks or warns.
  void CallNpcTalk(lwGUID kNpc);
  void CallNpcWarning(lwGUID kNpc);
  void PrevLetter();
  void NextLetter();
  // A talk of the event scripts in the full-screen dialog, nobody's.
  void CallEventFullScreenTalk(lwWString kName, lwWString kTitle, lwWString kText, lwWString kFace,
                               const char* pcImage);
  bool IsFullQuestDialog();
  bool IsEventScriptDialog();
  void Load();
  // The dialog trigger of the NPC, sent with the player's position; nothing
  // without the player's actor.
  void SendDialogTrigger(lwGUID kNpc, int32_t iFirst, int32_t iSecond);
  // The held follow-up talk asked for, once; false when none is held.
  bool ResumeNextQuestTalk();
  bool IsMenuDialog();
  // The quest of the window's parent taken from afar, from its first
  // client NPC, when the quest allows it and the player lives.
  void RemoteAcceptQuest(lwUIWnd kWnd);
};
