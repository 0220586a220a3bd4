#pragma once
// The level-range text of a mission entry window's defence level.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

// The entry levels of the current mission's strategy-defence mode of the
// level after iLevel, as text 8012; nothing without a window or a record.
void FillMissionLevelText(XUI::CXUI_Wnd* pkWindow, int32_t iLevel);
