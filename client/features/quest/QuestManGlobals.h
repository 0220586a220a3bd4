#pragma once
// Script functions of the quest conversation: the click that moves the
// shown dialog on or answers it, and the close that answers or ends it.
#include <cstdint>

struct lua_State;
class lwUIWnd;

namespace QuestManGlobals {

void Register(lua_State* L);

// True when the conversation may close: a board, or a talk on its last
// page that offers nothing to choose.
bool NextQuestDialog(lwUIWnd kWnd);
void SendReqCloseDialog();
// The talk's window closed: the conversation ends.
void ClearRecentQuestInfo();
// The quest is read again from its file at its next use.
bool ReloadQuestXML(int32_t iQuestNo);
// The quest-out window's rows drawn from the lines held.
int32_t UpdateQuestOut(lwUIWnd kWnd);

}  // namespace QuestManGlobals
