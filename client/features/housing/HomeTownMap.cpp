/*
 * Shows a town's plan in the map window, with a button for each plot whose image tells how the
 * house stands to the player. OpenTownMap does the work: it takes the open window or activates
 * one, then lets HomeMapSelection fill it, with ShowPlot called back for the plot buttons. Script
 * handlers reach it with the address kept in a slot or the town of a drop-down row, and
 * OnTownMapList reaches it with a start address it works out. The house picked by the script is
 * held between calls in one static, so it has to be set before OnTownMapList runs to have an
 * effect.
 */
#include "client/features/housing/HomeTownMap.h"

#include <cstdio>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/housing/HomeMapSelection.h"
#include "client/features/housing/HomeVisitRights.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/MapTownRows.h"
#include "client/features/housing/SHouseInfo.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "rules/player/QdMyHome.h"
#include "rules/units/SHomeAddr.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Button.h"

namespace HomeTownMap {

namespace {

constexpr const wchar_t* kMapId = L"SFRM_TOWN_MAP_INFO";
constexpr const wchar_t* kTownDropId = L"FRM_TOWNMAP_TOWN_SELECT";
constexpr int32_t kPlotCount = 30;
constexpr int32_t kHomeTownGround = 0x800;

// Hands out a reference to one static object, so SetPickedHouse writes the very value that
// OnTownMapList reads later.
Kt::GUID& PickedHouse() {
  static Kt::GUID s_kPicked;
  return s_kPicked;
}

// The first match wins, so the order matters: the player's own house keeps its icon even while in
// auction, and a house in auction shows that icon whatever its visit flags say.
const wchar_t* PlotImage(const SHouseInfo& kHome) {
  if (IsMyHouse(kHome)) return L"../Data/6_ui/myhome/mhIcon04.tga";
  if (kHome.InAuction()) return L"../Data/6_ui/myhome/mhIcon03.tga";
  if (CheckVisitRight(kHome) == HVR_NONE) return L"../Data/6_ui/myhome/mhIcon02.tga";
  return L"../Data/6_ui/myhome/mhIcon01.tga";
}

void ShowPlot(XUI::CXUI_Wnd& kButton, const SHouseInfo& kHome) {
  // A control that is no button keeps its image but is still made visible.
  if (auto* pkButton = dynamic_cast<XUI::CXUI_Button*>(&kButton)) pkButton->SetButtonImage(PlotImage(kHome), 0, 0);
  kButton.VVisible(true);
}

void ShowTownPlan(XUI::CXUI_Wnd& kMap, int32_t iTown) {
  XUI::CXUI_Wnd* pkPlan = kMap.GetControl(L"SFRM_TOWNMAP");
  if (pkPlan == nullptr) return;
  wchar_t acPath[64];
  // The size is given in wide characters, not bytes, hence the division. The number is padded to
  // two digits, so town 3 gives mhMap03.tga.
  std::swprintf(acPath, sizeof(acPath) / sizeof(acPath[0]), L"../Data/6_ui/myhome/mhMap%02d.tga", iTown);
  pkPlan->SetDefaultImgName(acPath);
}

void OnCallHomeDetailView(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  // The address is kept on the slot, the parent of the clicked control, not on the control itself.
  // Without a readable address nothing opens.
  XUI::CXUI_Wnd* pkSlot = pkWnd != nullptr ? pkWnd->Parent() : nullptr;
  SHomeAddr kAddr;
  if (pkSlot == nullptr || !GetAddrData(*pkSlot, kAddr)) return;
  OpenTownMap(kAddr.Town, static_cast<int32_t>(kAddr.House));
}

void OnClickMinimapTownNumPopup(lwUIWnd kWnd) { HomeMapSelection::OpenTownDropDown(kTownDropId, kWnd.GetWnd()); }

void OnClickMinimapTownNumPopupItem(lwUIWnd kWnd) {
  int16_t sTown = 0;
  if (HomeMapSelection::KeepRowTown(kWnd.GetWnd(), kMapId, sTown)) OpenTownMap(sTown, 0);
}

void SavePickedHouse(lwGUID kHouse) { SetPickedHouse(kHouse.GetGUID()); }

}  // namespace

void OpenTownMap(int32_t iTown, int32_t iHouse) {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return;
  XUI::CXUI_Wnd* pkMap = FindOpenHomeWindow(kMapId);
  // A map that is already open is refilled in place, so changing the town from the drop-down keeps
  // the same window.
  if (pkMap == nullptr) pkMap = ActivateHomeWindow(kMapId);
  if (pkMap == nullptr) return;
  // Away from the home towns the map closes once the player walks off.
  if (!pkWorld->IsGroundAttr(kHomeTownGround)) TheUIScene().RegistPositionBoundWnd(kMapId, L"CloseUI");
  XUI::CXUI_Wnd* pkTownText = pkMap->GetControl(L"SFRM_TOWN_TEXT");
  if (pkTownText == nullptr) return;
  HomeMapSelection::ShowTown(*pkMap, *pkTownText, iTown, iHouse);
  ShowTownPlan(*pkMap, iTown);
  const int32_t iFirst = HomeMapSelection::ShowTownHomes(*pkMap, static_cast<int16_t>(iTown), kPlotCount, &ShowPlot);
  // ShowTownHomes gives the house to fall back on. A call with house 12 selects 12, while a call
  // with 0 selects the fallback.
  HomeMapSelection::SelectHome(pkMap, iHouse != 0 ? iHouse : iFirst);
}

// In a home town the map opens at the town the current map is, read from
// the map-town rows; elsewhere at town 1.
void OnTownMapList() {
  SHomeAddr kAddr;
  // The start address is settled in steps, each overriding the one before: town 1, then the town
  // of the current map, then the picked house's full address.
  kAddr.Town = 1;
  const QdWorld* pkWorld = QdWorld::GetWorld();
  int16_t sTown = 0;
  if (pkWorld != nullptr && pkWorld->IsGroundAttr(kHomeTownGround) &&
      MapTownRows::FindMapTown(pkWorld->GetMapNo(), sTown)) {
    kAddr.Town = static_cast<uint16_t>(sTown);
  }
  const Kt::GUID& kPicked = PickedHouse();
  // The lookup is skipped for a null pick. A picked house that is not found, or whose unit is not
  // a QdMyHome, leaves the address from the steps above.
  const QdPilot* pkPilot = kPicked.IsNull() ? nullptr : Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kPicked);
  if (const auto* pkHouse = pkPilot != nullptr ? dynamic_cast<const QdMyHome*>(pkPilot->GetUnit()) : nullptr) {
    kAddr = pkHouse->GetHomeAddress();
  }
  OpenTownMap(kAddr.Town, static_cast<int32_t>(kAddr.House));
}

void SetPickedHouse(const Kt::GUID& kHouse) { PickedHouse() = kHouse; }

void Register(lua_State* L) {
  lua_tinker::def(L, "SavePickedHouse", &SavePickedHouse);
  lua_tinker::def(L, "OnCallHomeDetailView", &OnCallHomeDetailView);
  lua_tinker::def(L, "OnClickMinimapTownNumPopup", &OnClickMinimapTownNumPopup);
  lua_tinker::def(L, "OnClickMinimapTownNumPopupItem", &OnClickMinimapTownNumPopupItem);
}

}  // namespace HomeTownMap
