#pragma once
// Script functions of the quest conversation: the click that moves the
// shown dialog on or answers it, and the close that answers or ends it.
#include <cstdint>

struct lua_State;
class lwGUID;
class lwUIWnd;
class lwWString;

namespace QuestManGlobals {

void Register(lua_State* L);

// True when the conversation may close: a board, or a talk on its last
// page that offers nothing to choose.
bool NextQuestDialog(lwUIWnd kWnd);
void SendReqCloseDialog();
// The level change's lines held during the conversation go to the chat
// log, followed by the level-up notice; nothing when none are held.
void CallLevelUpMsg();
// The quests of the rows first..last (last 0: first alone) are read again
// from their files, which are loaded afresh.
void ReloadQuestXML(int32_t iFirst, int32_t iLast);
// The NPC has a quest the player may take or hand in now.
bool CanQuestTalk(lwGUID kNpc);
// The player's quest in progress; in progress and ready to hand in; ever
// completed.
bool IsIngQuest(uint16_t usQuestNo);
bool IsEndQuest(uint16_t usQuestNo);
bool IsEndedQuest(uint32_t uiQuestNo);
// An NPC's function dialog: its text, the face shown and the NPC's name;
// text 0 closes the full-screen dialog. The guild NPC's is the NPC of the
// conversation shown.
void CallGuildNpcFunctionUI(int32_t iKind, int32_t iTextNo);
void CallNpcFunctionUI(int32_t iKind, lwGUID kNpc, const char* pcFace, int32_t iTextNo);
void CallNpcFunctionUI2(int32_t iKind, lwGUID kNpc, const char* pcFace, lwWString kText);
// Kinds 1 to 9; all but 2 and 9 only for an NPC with a quest to talk about.
void NET_C_M_REQ_TRIGGER(int32_t iKind, lwGUID kObject, int32_t iValue);
bool IsMapNo(int32_t iMapNo);
void SendReqNpcTalkMapNove(lwGUID kNpc, int32_t iValue);
// The items the change-count events of the quests depend on, in order,
// one a line, into the working folder's "QuestDependItem.txt".
void Test_WriteQuestItemInfo();

}  // namespace QuestManGlobals
