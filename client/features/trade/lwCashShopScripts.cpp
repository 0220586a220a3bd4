// The cash shop's script globals.
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/trade/lwCashShop.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/lwUIWnd.h"

namespace {

void SendRegMyLank(bool bRegister) {
  Kt::Stream kPacket(uint16_t{16226});
  kPacket.Push(static_cast<uint8_t>(bRegister ? 1 : 0));
  g_kNetwork.SendPacket(kPacket);
}

}  // namespace

void lwCashShop::RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "CallCashShop", &CallCashShop);
  lua_tinker::def(L, "BuyCashItemOnClick", &BuyCashItemOnClick);
  lua_tinker::def(L, "SendExitCashShop", &ExitCashShop);
  lua_tinker::def(L, "SendRegMyLank", &SendRegMyLank);
  lua_tinker::def(L, "GetShopType", &GetShopType);
  lua_tinker::def(L, "ClearCashShopInfo", &ClearCashShopInfo);
  lua_tinker::def(L, "CurrentBuyType", &CurrentBuyType);
}
