#pragma once
// The help windows the scripts open: the detail view FRM_HELP_BIG of one
// object with its hot link, and the centre note FRM_HELP_CENTER that closes
// itself 18 seconds after its last call.
#include <cstdint>

struct lua_State;

namespace HelpWindows {

// The detail view of the object of that ID, from the main list or from all
// objects; an ID no object has opens nothing unless the empty object's UI
// type is 18.
void OnClickDetailHelpViewMainByID(int32_t iID, bool bMain);
// "OnCall_HelpUI2", "OnClickDetailHelpView", "OnClickDetailHelpViewMain",
// "OnClickDetailHelpViewMainByID" and "OnClickExBtn".
void RegisterScripts(lua_State* L);

}  // namespace HelpWindows
