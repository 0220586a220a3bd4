#pragma once
// The buttons of the PvP selector: whether a mode is open now, its level
// limit and opening hours, and under the league button today's league
// schedule. They only write into the button's child windows.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

// now: the time of day in 100-nanosecond units. A null button does nothing.
void UpdatePvPModeButton(XUI::CXUI_Wnd* button, int64_t now, int32_t mode);

// Today's league rows (the machine's local day of week) as the target's
// text. Always false.
bool BuildLeagueScheduleText(XUI::CXUI_Wnd* target);

// The league size shown for a league level: 2 to the power 9 - level, 0
// above level 9, saturated at the 32-bit top for very low levels.
int32_t LeagueSizeOfLevel(int32_t level);
