#pragma once
// The town board: a paged list of the houses of the home towns, with its
// town and view-type drop-downs and page buttons.
#include <cstdint>

class QdPageControl;
struct SHouseInfo;
struct lua_State;

namespace XUI {
class CXUI_Wnd;
}

namespace TownBoardWindow {

// The open board; null when it is not open.
XUI::CXUI_Wnd* ActiveBoard();
// Opens the board (or takes the open one) with its filters shown at all
// towns and all houses, and fills it.
void OpenTownBoard();
// The houses of the board's current page into the slots of the board form;
// slots past them are hidden.
void RefreshTownBoardList(XUI::CXUI_Wnd* pkBoard);
void SetTownBoardItem(XUI::CXUI_Wnd* pkSlot, const SHouseInfo& kHouse);
void BuildPageNumbers(XUI::CXUI_Wnd* pkPageControl, const QdPageControl& kPager);

void Register(lua_State* L);

}  // namespace TownBoardWindow
