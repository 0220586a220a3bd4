#pragma once
// The market's script globals for browsing the shop list and the search
// results, searching and entering a shop.
#include <cstdint>
#include <string>

#include "client/uiscript/lwUIWnd.h"

namespace lwMarketBrowse {

// Enters the market where the player may, or closes it when it is open.
void CallOpenMarket();
void InOpenMarket();
// Tells the server, forgets the search and lets the player move again.
void OutOpenMarket();
void PrevShopPageInfo();
void NextShopPageInfo();
void DrawShopPageInfo(lwUIWnd kTarget);
// The search pages come from the server: the stored condition is sent
// again from the page's first result.
void PrevSearchPageInfo();
void NextSearchPageInfo();
void DrawSearchPageInfo(lwUIWnd kTarget);
void ClearSearchInfoUI(lwUIWnd kPage, int32_t iTextA, int32_t iTextB);
// Types 91 to 93 search by a number typed in (search types 2 to 4).
void SelectItemType(int32_t iType, int32_t iSubType);
// At most one search in five seconds.
void SearchItemList(lwUIWnd kPage, lwUIWnd kButton);
void SearchBtnState(lwUIWnd kButton);
void DrawShopListUpdate(lwUIWnd kBack);
void OnClickListItem(lwUIWnd kLine);
void OnOverSearchListItem(lwUIWnd kLine);
// The current tab's action: enter the selected shop, or buy its selected
// article; the button is disabled after.
void MarketAction(lwUIWnd kButton);
void SelectShopInOK(bool bFromSearch);
void RequestEnterShop();
// False for an empty text or without the search field.
bool SetSearchText(const std::wstring& kText);

}  // namespace lwMarketBrowse
