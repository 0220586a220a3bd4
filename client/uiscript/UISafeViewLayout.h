#pragma once
// The safe window laid out for the page it shows: the small or the big
// frame by the page's slot count and the region, the slot frames, the
// locked slots some regions show, and the frames below them.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

namespace UISafeViewLayout {

// The big frame: kinds other than the safe's own pages in the regions that
// always use it, else 37 slots or more.
bool UsesBigLayout(int32_t kind, int32_t slots, int32_t region);
// Needs the player unit and its inventory; missing frames end it silently.
void SafeViewLayout(XUI::CXUI_Wnd* window, int32_t kind);

}  // namespace UISafeViewLayout
