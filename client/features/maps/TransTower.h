#pragma once
// The transport tower window "SFRM_TRANSTOWER": the destinations of a tower
// as rows of a List2, their fares after discounts, and the requests that
// carry the player (or the pet's owner) there or open a ground with a
// map-opening item chosen in "SFRM_TRANSTOWER_SELECT_FREEITEM".
#include <cstdint>

#include "base/text/GUID.h"

namespace XUI {
class CXUI_Wnd;
}

namespace lwTransTower {

constexpr uint16_t PT_C_M_REQ_TRANSTOWER = 8258;
constexpr uint16_t PT_C_M_REQ_TRANSTOWER_PET = 8259;
constexpr uint32_t kModeTransport = 1;
constexpr uint32_t kModeOpenMap = 2;

// Rebuilds the rows of the tower's destinations of the group; group 0
// keeps the group the list stored last. False without the player or when
// the window is no List2; true with an empty list for an unknown tower.
bool CallTransTowerList(const Kt::GUID& kTower, XUI::CXUI_Wnd* pkList, uint16_t usGroup);
// Sends the transport request of the clicked control's row.
bool OnClickTransPort(XUI::CXUI_Wnd* pkControl);
// Offers the map-opening items for the row's ground in the item choice.
bool OnClickOpenMap(XUI::CXUI_Wnd* pkControl);
// Sends the open request the clicked item icon holds.
bool OnClickSelectOpenMapItem(XUI::CXUI_Wnd* pkIcon);

}  // namespace lwTransTower
