#pragma once
// What the maps of houses (the town map, the apartments' position map)
// share: the town shown with its homes' buttons, the town drop-down, and
// choosing a house: the chosen house's button "BTN_HOME_ITEM" + number blinks,
// the one chosen before stops, and the map shows the chosen house's owner,
// address and state. The map keeps its town and chosen house as the 6-byte
// address in its "SFRM_TOWN_TEXT".
#include <cstdint>
#include <functional>

struct SHouseInfo;
struct lua_State;

namespace XUI {
class CXUI_Wnd;
}

namespace HomeMapSelection {

void MoveBlink(XUI::CXUI_Wnd& kMap, uint32_t uiFormer, uint32_t uiChosen);
// The map shows the town's name and keeps the town and house; the blink
// moves from the house kept before.
void ShowTown(XUI::CXUI_Wnd& kMap, XUI::CXUI_Wnd& kTownText, int32_t iTown, int32_t iHouse);
// Buttons 1 to the count against the town's homes in address order: a
// button whose number the next home has shows it, the others are hidden;
// a home whose number no button has stops the walk there. The first shown
// home's number, 0 when none is shown.
int32_t ShowTownHomes(XUI::CXUI_Wnd& kMap, int16_t sTown, int32_t iButtons,
                      const std::function<void(XUI::CXUI_Wnd& button, const SHouseInfo& home)>& fnShow);
// Every open town a row under the clicked control, its number the row's
// 2-byte data; the drop-down closes when there is none.
void OpenTownDropDown(const wchar_t* pcPopupId, XUI::CXUI_Wnd* pkClicked);
// A drop-down row's town becomes the town the open map keeps, with the
// house it kept; false without the row's town, the map or its town text.
bool KeepRowTown(XUI::CXUI_Wnd* pkRow, const wchar_t* pcMapId, int16_t& sTown);
// The map's own town with that house; a house the list lacks shows its box
// and empty information.
void SelectHome(XUI::CXUI_Wnd* pkMap, int32_t iHouse);

void Register(lua_State* L);

}  // namespace HomeMapSelection
