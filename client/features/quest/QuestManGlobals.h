#pragma once
// Script functions of the quest conversation: the click that moves the
// shown dialog on or answers it, and the close that answers or ends it.
struct lua_State;
class lwUIWnd;

namespace QuestManGlobals {

void Register(lua_State* L);

// True when the conversation may close: a board, or a talk on its last
// page that offers nothing to choose.
bool NextQuestDialog(lwUIWnd kWnd);
void SendReqCloseDialog();

}  // namespace QuestManGlobals
