#pragma once
// The equipment icons of the character window, in the normal or the cash
// view: the own character's equipment or another player's.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

class QdInventory;

namespace charinfo {

// View kinds: the own character's normal and cash views, another player's.
constexpr int32_t kOwnNormalView = 7;
constexpr int32_t kOwnCashView = 11;
constexpr int32_t kOtherNormalView = 201;
constexpr int32_t kOtherCashView = 202;

// Fills the icons of the window's owner; a view of 0 shows the view stored
// in the window. False when the owner or a view is missing.
bool ViewEquipIconInitialize(XUI::CXUI_Wnd* window, int32_t view);
bool ShowEquipIcons(XUI::CXUI_Wnd* window, const QdInventory& inventory, int32_t view);

}  // namespace charinfo
