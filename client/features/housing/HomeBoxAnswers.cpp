#include "client/features/housing/HomeBoxAnswers.h"

#include "base/memory/TSingleton.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/MyhomeChatWindows.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/item_processing/plus_upgrade/QdItemPlusUpgradeMgr.h"
#include "client/features/item_processing/repair/QdItemRepairMgr.h"
#include "client/features/item_processing/socket/QdItemSocketSystemMgr.h"
#include "client/ui/QdUIScene.h"
#include "rules/player/QdMyHome.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The house stands where the service NPC would: the window follows the
// player and closes when the player walks away.
void BindToPlayer(const wchar_t* pcWindow) { TheUIScene().RegistPositionBoundWnd(pcWindow, L"CloseUI"); }

XUI::CXUI_Wnd* Call(const wchar_t* pcWindow) {
  XUI::CXUI_Manager* pkWindows = XUI::Globals().manager;
  return pkWindows != nullptr ? pkWindows->Call(pcWindow, false, L"") : nullptr;
}

void OpenCalled(const wchar_t* pcWindow) {
  if (Call(pcWindow) != nullptr) BindToPlayer(pcWindow);
}

}  // namespace

int64_t HomeBoxAnswers::AuctionStartCost() { return QdHomeListMgr::Instance().GetUnregistPrice(); }

void HomeBoxAnswers::SetAuctionStartCost(int64_t cost) { QdHomeListMgr::Instance().SetUnregistPrice(cost); }

void HomeBoxAnswers::OpenHomeRepair() {
  const QdMyHome* pkHouse = HomeChecks::CurrentHouseUnit();
  if (pkHouse == nullptr) return;
  Kt::TSingleton<QdItemRepairMgr>::Instance().SetNpcGuid(pkHouse->GetID());
  OpenCalled(L"SFRM_REPAIR");
}

void HomeBoxAnswers::OpenHomePlusUpgrade() {
  const QdMyHome* pkHouse = HomeChecks::CurrentHouseUnit();
  if (pkHouse == nullptr) return;
  Kt::TSingleton<QdItemPlusUpgradeMgr>::Instance().SetNpcGuid(pkHouse->GetID());
  if (ActivateHomeWindow(L"SFRM_ITEM_PLUS_UPGRADE") != nullptr) BindToPlayer(L"SFRM_ITEM_PLUS_UPGRADE");
}

void HomeBoxAnswers::OpenHomePlusUpgradeB() { OpenHomePlusUpgrade(); }

// The rarity window keeps the house as the place of the service itself.
void HomeBoxAnswers::OpenHomeRarityUpgradeA() {
  const QdMyHome* pkHouse = HomeChecks::CurrentHouseUnit();
  if (pkHouse == nullptr) return;
  XUI::CXUI_Wnd* pkWindow = Call(L"ITEM_RARITY_UPGRADE_SELECT");
  if (pkWindow != nullptr) pkWindow->SetCustomData(&pkHouse->GetID(), sizeof(Kt::GUID));
}

void HomeBoxAnswers::OpenHomeRarityUpgradeB() { OpenHomeRarityUpgradeA(); }

void HomeBoxAnswers::OpenHomeSocketA() {
  const QdMyHome* pkHouse = HomeChecks::CurrentHouseUnit();
  if (pkHouse == nullptr) return;
  Kt::TSingleton<QdItemSocketSystemMgr>::Instance().SetNpcGuid(pkHouse->GetID());
  OpenCalled(L"SFRM_SOCKET_SYSTEM");
}

void HomeBoxAnswers::OpenHomeSocketB() { OpenHomeSocketA(); }

void HomeBoxAnswers::ClearHomeChatLines() { MyhomeChatWindows::ClearMyhomeChatLines(); }

void HomeBoxAnswers::ExitHomeChat() { MyhomeChatWindows::ExitMyhomeChatRoom(); }
