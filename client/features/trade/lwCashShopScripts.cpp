// The cash shop's script globals.
#include <ctime>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdLauncherArgs.h"
#include "client/app/QdOskavel.h"
#include "client/features/trade/CashChargePage.h"
#include "client/features/trade/lwCashShop.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/UIMiscGlobals.h"
#include "client/uiscript/lwUIWnd.h"

namespace {

// Binds the cash shop's functions to names in a Lua state and holds two actions that are reached
// through those names alone. RegisterWrapper has to run on a state before its scripts call them.
// SendRegMyLank sends a packet with a single byte, 1 to register and 0 not to. OpenCashChargeURL
// gathers what the charge page needs and opens the address CashChargePage builds from it.
void SendRegMyLank(bool bRegister) {
  Kt::Stream kPacket(uint16_t{16226});
  kPacket.Push(static_cast<uint8_t>(bRegister ? 1 : 0));
  g_kNetwork.SendPacket(kPacket);
}

// Only a web address reaches the opener; the address itself is not logged.
void OpenCashChargeURL() {
  // Both the base address and the secret come from the application object, so nothing can be built
  // without it.
  if (g_pkApp == nullptr) return;
  CashChargePage kPage;
  kPage.kAddress = g_pkApp->GetCashChargeAddress();
  kPage.kLauncherKey = QdLauncherArgs::Instance().GetSessionKey();
  kPage.kAccount = g_kNetwork.GetAccountID();
  kPage.iRegion = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion();
  // Taken at the moment of the call, so each address carries its own time in seconds.
  kPage.i64Time = static_cast<int64_t>(std::time(nullptr));
  kPage.kSecret = g_pkApp->GetCashChargeSecret();
  // Built last, since Address works from the fields filled above.
  const std::wstring kAddress = kPage.Address();
  // An empty address opens nothing. The converted text is a temporary that lasts until the call
  // returns, so the opener cannot keep the pointer.
  if (!kAddress.empty()) UIMiscGlobals::OpenWebPage(MB(kAddress).c_str());
}

}  // namespace

// The strings are the contract with the scripts: Lua looks a function up by name when it is
// called, so a renamed or dropped entry fails only then, not at build time.
void lwCashShop::RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "CallCashShop", &CallCashShop);
  lua_tinker::def(L, "BuyCashItemOnClick", &BuyCashItemOnClick);
  lua_tinker::def(L, "RecvGift", &RecvGift);
  // The script name differs from the method's here, so a search for one does not find the other.
  lua_tinker::def(L, "SendExitCashShop", &ExitCashShop);
  lua_tinker::def(L, "SendRegMyLank", &SendRegMyLank);
  lua_tinker::def(L, "GetShopType", &GetShopType);
  // The script gets the result as well: false for a type outside 0 to 3.
  lua_tinker::def(L, "SetShopType", &SetShopType);
  lua_tinker::def(L, "TopCategoryOnClick", &TopCategoryOnClick);
  lua_tinker::def(L, "SubCategoryOnClick", &SubCategoryOnClick);
  lua_tinker::def(L, "SetCategoryPageClick", &SetCategoryPageClick);
  lua_tinker::def(L, "ClearCashShopInfo", &ClearCashShopInfo);
  lua_tinker::def(L, "CurrentBuyType", &CurrentBuyType);
  lua_tinker::def(L, "OpenCashChargeURL", &OpenCashChargeURL);
  // The flag arrives as an integer, and anything but 0 switches the use of mileage on.
  lua_tinker::def(L, "SetUseMileage", &SetUseMileage);
  lua_tinker::def(L, "ConfirmBasketRegItem", &ConfirmBasketRegItem);
  lua_tinker::def(L, "ConfirmBasketDeRegItem", &ConfirmBasketDeRegItem);
  lua_tinker::def(L, "UpdateTotalCashExpression", &UpdateTotalCashExpression);
  lua_tinker::def(L, "DayBtnOnClick", &DayBtnOnClick);
  lua_tinker::def(L, "DeleteSelectBasketItem", &DeleteSelectBasketItem);
  lua_tinker::def(L, "SelectCashInvType", &SelectCashInvType);
  lua_tinker::def(L, "OnClickChangePage", &OnClickChangePage);
  lua_tinker::def(L, "SelectItemMoveToInv", &SelectItemMoveToInv);
  lua_tinker::def(L, "SelectItemReNew", &SelectItemReNew);
  lua_tinker::def(L, "ExistPosInItem", &ExistPosInItem);
  lua_tinker::def(L, "OnCallStaticCashItemBuy", &OnCallStaticCashItemBuy);
  lua_tinker::def(L, "OnCallStaticCashItemRenew", &OnCallStaticCashItemRenew);
  lua_tinker::def(L, "OnCloseStaticCashItemBuy", &OnCloseStaticCashItemBuy);
  lua_tinker::def(L, "GetStaticBuyType", &GetStaticBuyType);
  // The view and actor names arrive as pointers to strings Lua owns, so whatever keeps them past
  // the call needs a copy of its own.
  lua_tinker::def(L, "AddPreviewActor", &AddPreviewActor);
  lua_tinker::def(L, "RemovePreviewActor", &RemovePreviewActor);
  lua_tinker::def(L, "RotatePreviewActor", &RotatePreviewActor);
  lua_tinker::def(L, "DoActionCashItem", &DoActionCashItem);
  lua_tinker::def(L, "DrawPreviewEquipIcon", &DrawPreviewEquipIcon);
  lua_tinker::def(L, "CallPreviewEquipItemToolTip", &CallPreviewEquipItemToolTip);
  lua_tinker::def(L, "ClearPreviewEquipIcon", &ClearPreviewEquipIcon);
  lua_tinker::def(L, "OnClickUnRegPreviewItem", &OnClickUnRegPreviewItem);
}
