#pragma once
// The article registration window "SFRM_ARTICLE_REG_WIN": opening and
// closing it beside the inventory, its item and currency forms, the least
// price of the item and the currency's exchange rate.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

namespace XUI {
class CXUI_Wnd;
}

namespace lwMarketReg {

void CallAddRegUI();
void CloseAddRegUI(lwUIWnd kWindow);
void CloseAddRegWindow(XUI::CXUI_Wnd* pkWindow);
// Registers the article the window describes; the window closes unless
// the shop's answer is awaited.
void AddRegItem(lwUIWnd kWindow);
// Withdraws the article of the page's selected line.
void DelRegListItem(lwUIWnd kPage);
// Redraws the page while there is no shop.
void UpdateRegList(lwUIWnd kUnused);
// Asks the least price of the item dropped on the window's icon.
void RequestMinimumCost(lwUIWnd kWindow);
// Kind 0 shows the item form, 1 and 2 the currency form of that kind.
void OnClickChangeRegTabType(lwUIWnd kButton, int32_t iKind);
void OnClickMoneyChangeRate(lwUIWnd kForm);
// At most 30000 can be typed.
void OnTickCheckChangeMaxValue(lwUIWnd kEdit);
// Checks the line of the child alone among its list's lines.
void ListItemCheckUpdate(lwUIWnd kChild);

}  // namespace lwMarketReg
