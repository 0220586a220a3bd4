#pragma once
// The character window's script functions; native code calls the same
// functions.
#include "base/text/GUID.h"

struct lua_State;

namespace XUI {
class CXUI_Wnd;
}

namespace charinfo {

// Fills the character page and its equipment icons for the GUID.
void SetCharInfoToUI(XUI::CXUI_Wnd* window, const Kt::GUID& guid);

}  // namespace charinfo

void RegisterCharInfoScript(lua_State* L);
