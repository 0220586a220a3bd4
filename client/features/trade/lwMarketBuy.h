#pragma once
// Buying on the market: the article of a line, the count calculator or the
// buy dialog, and the confirmation against the player's money and bag.
#include "client/uiscript/lwUIWnd.h"

namespace Kt {
class GUID;
}

namespace lwMarketBuy {

void OnCallItemBuyUI(lwUIWnd kLine);
void CallBuyDialog(const Kt::GUID& kShopGuid, const Kt::GUID& kArticleGuid, int32_t iCount);
void SelectBuyOK(lwUIWnd kButton);
// The visited shop's selected line, as if its buy button was pressed.
void CallBuyUIForSelectedLine();
// The pop-up of a search result beside the mouse; its buttons' scripts
// enter the shop or buy.
void OnCallSearchListPopUpMenu(lwUIWnd kLine);

}  // namespace lwMarketBuy
