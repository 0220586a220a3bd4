/*
 * Gives the scripts their functions for the in-game gacha. Each wrapper forwards to the one gacha
 * manager, which holds the state, and RegisterWrapper binds them to global names in a Lua state
 * before scripts use them. Most calls take a gacha type and pass it on unchecked.
 */
#include "client/features/trade/lwIGGacha.h"

#include <cstdint>

#include "client/features/trade/QdIGGachaMgr.h"
#include "client/features/trade/WindowChildren.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"

namespace lwIGGacha {
namespace {

QdIGGachaMgr& Gacha() { return QdIGGachaMgr::Instance(); }

void CallIGGachaUI() { Gacha().CallUI(); }
// Called on the class, without fetching the instance, as GetNeedCashIGGacha does too.
void ReqIGGachaList() { QdIGGachaMgr::RequestList(); }
bool SendUseCoinIGGacha(int32_t iType) { return Gacha().SendUseCoin(iType); }
bool SendUseCashIGGacha(int32_t iType) { return Gacha().SendUseCash(iType); }

// The window is looked up here, not passed in by the script. The tests run left to right, so the
// manager is reached only with a window that exists and is not closed; otherwise the script gets
// false.
bool ShowItemListIGGacha(int32_t iType) {
  XUI::CXUI_Wnd* pkWindow = FindActiveWindow(L"SFRM_INGAME_GACHA");
  return pkWindow != nullptr && !pkWindow->IsClosed() && Gacha().ShowItemList(pkWindow, iType);
}

void UpdateCoinCntIGGacha(lwUIWnd kWindow) { Gacha().UpdateCoinCount(kWindow.GetWnd()); }
void UpdateCashEnoughIGGacha(lwUIWnd kWindow) { Gacha().UpdateCashEnough(kWindow.GetWnd()); }
uint32_t GetNextItemNo(int32_t iType) { return Gacha().GetNextItemNo(iType); }
int32_t GetMyPlayerIGGachaCoinCnt(int32_t iType) { return Gacha().GetCoinCount(iType); }
bool CheckEnoughIGGachaCash(int32_t iType) { return Gacha().CheckEnoughCash(iType); }
int32_t GetNeedCashIGGacha(int32_t iType) { return QdIGGachaMgr::GetNeedCash(iType); }

}  // namespace
}  // namespace lwIGGacha

void lwIGGacha::RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "CallIGGachaUI", &CallIGGachaUI);
  lua_tinker::def(L, "ReqIGGachaList", &ReqIGGachaList);
  lua_tinker::def(L, "SendUseCoinIGGacha", &SendUseCoinIGGacha);
  lua_tinker::def(L, "SendUseCashIGGacha", &SendUseCashIGGacha);
  lua_tinker::def(L, "ShowItemListIGGacha", &ShowItemListIGGacha);
  lua_tinker::def(L, "UpdateCoinCntIGGacha", &UpdateCoinCntIGGacha);
  lua_tinker::def(L, "UpdateCashEnoughIGGacha", &UpdateCashEnoughIGGacha);
  // This global name has no gacha suffix, so another registration of the same name in this Lua
  // state would replace it.
  lua_tinker::def(L, "GetNextItemNo", &GetNextItemNo);
  lua_tinker::def(L, "GetMyPlayerIGGachaCoinCnt", &GetMyPlayerIGGachaCoinCnt);
  lua_tinker::def(L, "CheckEnoughIGGachaCash", &CheckEnoughIGGachaCash);
  lua_tinker::def(L, "GetNeedCashIGGacha", &GetNeedCashIGGacha);
}
