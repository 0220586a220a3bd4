#pragma once
// The apartment entry window: the apartments of one town a page at a time,
// each with its move button when the player may enter, and the player's
// own apartment there on its own line.
#include <cstdint>

struct SHouseInfo;
struct lua_State;

namespace XUI {
class CXUI_Wnd;
}

namespace MyhomeEnterWindow {

// For the town the player last asked about.
void OpenMyhomeEnterWnd();
void FillMyhomeEnterList(XUI::CXUI_Wnd* pkPanel);
void FillMyhomeEnterPages(XUI::CXUI_Wnd* pkPanel);
void SetMyhomeEnterItem(XUI::CXUI_Wnd& kRow, const SHouseInfo& kHome);
// The house number on the window's address line; house 0 empties it.
void SetMyhomeEnterAddress(XUI::CXUI_Wnd* pkWindow, int32_t iHouse);

void Register(lua_State* L);

}  // namespace MyhomeEnterWindow
