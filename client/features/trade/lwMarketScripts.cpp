// The market's script globals.
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/lwMarketBrowse.h"
#include "client/features/trade/lwMarketBuy.h"
#include "client/features/trade/lwMarketIcons.h"
#include "client/features/trade/lwMarketReg.h"
#include "client/features/trade/lwMarketShop.h"
#include "client/features/trade/lwMarketSold.h"
#include "client/script/LuaClass.h"

// Binds C++ functions to global names in the given Lua state, so it must run before a script there
// calls one of them. Scripts find the functions by these strings alone: renaming a C++ function is
// harmless as long as its string stays, but a changed string breaks its callers. Binding a name
// twice would leave only the later function.
void lwMarket::RegisterWrapper(lua_State* L) {
  using namespace lwMarketBrowse;
  // Names without a qualifier are looked up in lwMarket first and only then in lwMarketBrowse
  // through the using directive, so a new lwMarket function with one of these names would take its
  // place.
  lua_tinker::def(L, "CallOpenMarket", &CallOpenMarket);
  lua_tinker::def(L, "CallAddRegUI", &lwMarketReg::CallAddRegUI);
  // The bound version takes the script's window wrapper; CloseAddRegWindow, which does the work,
  // takes a plain pointer and serves C++ callers.
  lua_tinker::def(L, "CloseAddRegUI", &lwMarketReg::CloseAddRegUI);
  lua_tinker::def(L, "AddRegItem", &lwMarketReg::AddRegItem);
  lua_tinker::def(L, "DelRegListItem", &lwMarketReg::DelRegListItem);
  // The function ignores its window argument, but the argument is still part of the signature
  // bound here.
  lua_tinker::def(L, "UpdateRegList", &lwMarketReg::UpdateRegList);
  lua_tinker::def(L, "RequestMinimumCost", &lwMarketReg::RequestMinimumCost);
  lua_tinker::def(L, "RequestMyShopInfo", &lwMarket::RequestMyShopInfo);
  lua_tinker::def(L, "TabChangeState", &lwMarket::TabChangeState);
  lua_tinker::def(L, "MarketTabChange", &lwMarket::MarketTabChange);
  lua_tinker::def(L, "MarketAction", &MarketAction);
  lua_tinker::def(L, "ClearOpenMarket", &lwMarket::ClearOpenMarket);
  lua_tinker::def(L, "InOpenMarket", &InOpenMarket);
  lua_tinker::def(L, "OutOpenMarket", &OutOpenMarket);
  lua_tinker::def(L, "RequestShopList", &lwMarket::RequestShopList);
  lua_tinker::def(L, "RequestEnterShop", &RequestEnterShop);
  lua_tinker::def(L, "ClearSearchInfoUI", &ClearSearchInfoUI);
  lua_tinker::def(L, "SelectItemType", &SelectItemType);
  lua_tinker::def(L, "DrawShopListUpdate", &DrawShopListUpdate);
  lua_tinker::def(L, "SearchBtnState", &SearchBtnState);
  lua_tinker::def(L, "PrevShopPageInfo", &PrevShopPageInfo);
  lua_tinker::def(L, "NextShopPageInfo", &NextShopPageInfo);
  lua_tinker::def(L, "DrawShopPageInfo", &DrawShopPageInfo);
  lua_tinker::def(L, "SearchItemList", &SearchItemList);
  lua_tinker::def(L, "OnOverSearchListItem", &OnOverSearchListItem);
  lua_tinker::def(L, "OnCallItemBuyUI", &lwMarketBuy::OnCallItemBuyUI);
  lua_tinker::def(L, "SelectBuyOK", &lwMarketBuy::SelectBuyOK);
  lua_tinker::def(L, "OnCallSearchListPopUpMenu", &lwMarketBuy::OnCallSearchListPopUpMenu);
  lua_tinker::def(L, "SelectShopInOK", &SelectShopInOK);
  lua_tinker::def(L, "PrevSearchPageInfo", &PrevSearchPageInfo);
  lua_tinker::def(L, "NextSearchPageInfo", &NextSearchPageInfo);
  lua_tinker::def(L, "DrawSearchPageInfo", &DrawSearchPageInfo);
  lua_tinker::def(L, "ListItemCheckUpdate", &lwMarketReg::ListItemCheckUpdate);
  // Takes a second argument from the script, the kind: 0 for the item form, 1 or 2 for a currency.
  lua_tinker::def(L, "OnClickChangeRegTabType", &lwMarketReg::OnClickChangeRegTabType);
  lua_tinker::def(L, "OnClickMoneyChangeRate", &lwMarketReg::OnClickMoneyChangeRate);
  lua_tinker::def(L, "OnTickCheckChangeMaxValue", &lwMarketReg::OnTickCheckChangeMaxValue);
  lua_tinker::def(L, "OnClickListItem", &OnClickListItem);
  lua_tinker::def(L, "RequestSoldReceive", &lwMarketSold::RequestSoldReceive);
  lua_tinker::def(L, "PrevSoldPageInfo", &lwMarketSold::PrevSoldPageInfo);
  lua_tinker::def(L, "NextSoldPageInfo", &lwMarketSold::NextSoldPageInfo);
  lua_tinker::def(L, "DrawSoldPage", &lwMarketSold::DrawSoldPage);
  lua_tinker::def(L, "DrawSoldPageInfo", &lwMarketSold::DrawSoldPageInfo);
  lua_tinker::def(L, "BuildItemCheckUpdate", &lwMarketSold::BuildItemCheckUpdate);
  // These two bind further names into the same state, so those names must differ from the ones
  // above.
  lwMarketShop::Register(L);
  lwMarketIcons::Register(L);
}
