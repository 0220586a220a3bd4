/*
 * Wraps the button for Lua and widens the state byte to the number the script receives.
 */
#include "client/features/community/EmporiaJoinButton.h"

#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"

void CallRefreshEmporiaJoinBtn(XUI::CXUI_Wnd& button, uint8_t state) {
  CallScript("RefreshEmporiaJoinBtn", lwUIWnd(&button), static_cast<int32_t>(state));
}
