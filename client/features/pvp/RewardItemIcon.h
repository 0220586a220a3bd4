#pragma once
// A reward item on an icon window: its item record (item number and count)
// as the window's custom data, and the item's picture drawn from it.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

void DrawRewardItemIcon(XUI::CXUI_Wnd& kIcon, int32_t iItemNo, int32_t iCount);
