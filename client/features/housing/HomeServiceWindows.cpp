/*
 * Opens the item-service windows on behalf of the house the player is in. Each opener looks up the
 * current house unit and does nothing without one; otherwise the unit's GUID goes to the service's
 * manager, or to the window itself for the rarity upgrade. Windows with a manager are then bound
 * to the player. Lua reaches only the socket service here, through a handler that first checks the
 * world and the house's block.
 */
#include "client/features/housing/HomeServiceWindows.h"

#include "base/memory/TSingleton.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/item_processing/plus_upgrade/QdItemPlusUpgradeMgr.h"
#include "client/features/item_processing/repair/QdItemRepairMgr.h"
#include "client/features/item_processing/socket/QdItemSocketSystemMgr.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdUIScene.h"
#include "client/world/QdWorld.h"
#include "rules/player/QdMyHome.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace HomeServiceWindows {

namespace {

constexpr int32_t kBlockedText = 201720;

// The window follows the player and closes when the player walks away.
void BindToPlayer(const wchar_t* pcWindow) { TheUIScene().RegistPositionBoundWnd(pcWindow, L"CloseUI"); }

// Null when there is no window manager, which callers treat like a window that did not open.
XUI::CXUI_Wnd* Call(const wchar_t* pcWindow) {
  XUI::CXUI_Manager* pkWindows = XUI::Globals().manager;
  return pkWindows != nullptr ? pkWindows->Call(pcWindow, false, L"") : nullptr;
}

// The manager takes the house unit as the place of its service.
template <typename Manager>
void CallWithHouseAsService(const wchar_t* pcWindow) {
  const QdMyHome* pkHouse = HomeChecks::CurrentHouseUnit();
  if (pkHouse == nullptr) return;
  // Set before the window is called, so that whatever the window asks of the manager while opening
  // already concerns this house.
  Kt::TSingleton<Manager>::Instance().SetNpcGuid(pkHouse->GetID());
  if (Call(pcWindow) != nullptr) BindToPlayer(pcWindow);
}

}  // namespace

void OpenHomeRepair() { CallWithHouseAsService<QdItemRepairMgr>(L"SFRM_REPAIR"); }

void OpenHomePlusUpgrade() {
  const QdMyHome* pkHouse = HomeChecks::CurrentHouseUnit();
  if (pkHouse == nullptr) return;
  Kt::TSingleton<QdItemPlusUpgradeMgr>::Instance().SetNpcGuid(pkHouse->GetID());
  // This window opens through ActivateHomeWindow instead of Call, so it repeats the template's
  // steps rather than using it.
  if (ActivateHomeWindow(L"SFRM_ITEM_PLUS_UPGRADE") != nullptr) BindToPlayer(L"SFRM_ITEM_PLUS_UPGRADE");
}

void OpenHomeRarityUpgrade() {
  const QdMyHome* pkHouse = HomeChecks::CurrentHouseUnit();
  if (pkHouse == nullptr) return;
  XUI::CXUI_Wnd* pkWindow = Call(L"ITEM_RARITY_UPGRADE_SELECT");
  // No manager is told of the house here; whoever serves this window must read a whole Kt::GUID
  // back from it.
  if (pkWindow != nullptr) pkWindow->SetCustomData(&pkHouse->GetID(), sizeof(Kt::GUID));
}

void OpenHomeSocketSystem() { CallWithHouseAsService<QdItemSocketSystemMgr>(L"SFRM_SOCKET_SYSTEM"); }

void OnClickMyHomesSocket() {
  if (QdWorld::GetWorld() == nullptr) return;
  if (HomeChecks::IsHomeBlock()) {
    CallScript("CommonMsgBoxByTextTable", kBlockedText, 1);
    return;
  }
  OpenHomeSocketSystem();
}

void Register(lua_State* L) { lua_tinker::def(L, "OnClickMyHomesSocket", &OnClickMyHomesSocket); }

}  // namespace HomeServiceWindows
