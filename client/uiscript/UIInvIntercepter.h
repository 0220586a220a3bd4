#pragma once
// The cover of an inventory view over a bag the player has not opened (or
// whose time ran out), its time line, its expand button and the kind its
// item icons show.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

// The window keeps the kind as its custom data; missing frames end it
// silently.
void UpdateInvIntercepter(XUI::CXUI_Wnd* window, int32_t kind);
