#pragma once
// The player's own market shop as the registration page drives it:
// creating, opening and closing it, its grade, name, open time and HP.
#include <array>
#include <cstdint>
#include <string>

#include "client/uiscript/lwUIWnd.h"
#include "rules/store/ShopInfoChangeRequest.h"

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_CheckButton;
class CXUI_Wnd;
}
class QdInventory;
struct SItemPos;
struct lua_State;

namespace lwMarketShop {

// The shop's script globals.
void Register(lua_State* L);

// The market window's registration page.
XUI::CXUI_Wnd* SaleRegPage();

// "CBTN_SHOP_STYLE1" to "CBTN_SHOP_STYLE3", one a grade.
using GradeButtons = std::array<XUI::CXUI_CheckButton*, 3>;
// False when one of the three is missing.
bool FindGradeButtons(XUI::CXUI_Wnd* pkParent, GradeButtons& akButtons);
// Only the grade's button checked; another grade checks none and tells
// the caller's name.
void CheckGradeButton(const GradeButtons& akButtons, int32_t iGrade, const char* pcCaller);
// False, the choice undone, when a newly chosen paid grade's button is
// checked and neither its item nor the premium service is there.
bool KeepsGradeChoice(const GradeButtons& akButtons, const QdInventory& kInventory);

using market::kFreeName;
using market::kPaidChange;
using market::ShopInfoChangeRequest;

void RequestShopAction(lwUIWnd kForm, lwUIWnd kButton);
void RequestShopStateChange();
void MarketOpenConfirm();
void MarketOpenCancel();
void CloseMyShop();
bool IsChangeShop(int32_t iGrade);
void MarKetGradeRadioBtnInit();
void SetCurrentMarketGrade(int32_t iGrade);
void RequestShopInfoChange();
void RequestShopUpdateOpenTime(lwUIWnd kForm);
void RequestShopUpdateHP(int32_t iUnused);
void ClearShopRegUI(lwUIWnd kForm);
// Kind 0 the open time, 1 the HP, as days, hours and minutes.
void DrawShopOpenTime(lwUIWnd kTarget, lwUIWnd kUnused, int32_t iKind);
void DrawShopHistoryPoint(lwUIWnd kTarget);

}  // namespace lwMarketShop
