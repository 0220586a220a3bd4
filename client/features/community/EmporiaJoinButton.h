#pragma once
// The emporia battle join button is set up by the script from the battle's
// state.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

void CallRefreshEmporiaJoinBtn(XUI::CXUI_Wnd& button, uint8_t state);
