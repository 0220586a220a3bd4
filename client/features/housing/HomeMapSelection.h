#pragma once
// Choosing a house on a map of houses (the town map, the apartments'
// position map): the chosen house's button "BTN_HOME_ITEM" + number blinks,
// the one chosen before stops, and the map shows the chosen house's owner,
// address and state. The map keeps its town and chosen house as the 6-byte
// address in its "SFRM_TOWN_TEXT".
#include <cstdint>

struct lua_State;

namespace XUI {
class CXUI_Wnd;
}

namespace HomeMapSelection {

void MoveBlink(XUI::CXUI_Wnd& kMap, uint32_t uiFormer, uint32_t uiChosen);
// The map's own town with that house; a house the list lacks shows its box
// and empty information.
void SelectHome(XUI::CXUI_Wnd* pkMap, int32_t iHouse);

void Register(lua_State* L);

}  // namespace HomeMapSelection
