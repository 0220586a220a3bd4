/*
 * Draws the homes of one town on the position map and marks one of them. The detail button and the
 * town drop-down both end in OpenMyhomePosition, which shows the town first, then its homes
 * through the ShowHomeButton callback, and selects a home last.
 */
#include "client/features/housing/MyhomePositionMap.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/housing/HomeMapSelection.h"
#include "client/features/housing/HomeVisitRights.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/SHouseInfo.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/units/SHomeAddr.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Button.h"

namespace MyhomePositionMap {

namespace {

constexpr const wchar_t* kPositionId = L"SFRM_MYHOME_POS";
constexpr const wchar_t* kTownDropId = L"FRM_TOWNMAP_MYHOME_SELECT";
constexpr int32_t kArrowCount = 6;
constexpr int32_t kButtonCount = 10;
constexpr const wchar_t* kOwnImage = L"../Data/6_ui/myhome/mhNIdBtMy.tga";
constexpr const wchar_t* kOtherImage = L"../Data/6_ui/myhome/mhNIdBt.tga";

struct SButtonLook {
  int32_t iUVIndex;
  const wchar_t* pcImage;
};

// The first match wins, so the player's own home keeps its own look even while in auction, and the
// visit right counts only for other people's homes that are not in auction.
SButtonLook LookOf(const SHouseInfo& kHome) {
  if (Kt::TSingleton<QdPilotMan>::Instance().IsMyPlayer(kHome.ownerGuid)) return {27, kOwnImage};
  if (kHome.InAuction()) return {25, kOtherImage};
  if (CheckVisitRight(kHome) == HVR_NONE) return {26, kOtherImage};
  return {24, kOtherImage};
}

void ShowHomeButton(XUI::CXUI_Wnd& kButton, const SHouseInfo& kHome) {
  kButton.VVisible(true);
  kButton.VSetText(kHome.ownerName.empty() ? TTW(201014) : kHome.ownerName);
  XUI::CXUI_Wnd* pkImage = kButton.GetControl(L"IMG_HOME");
  if (pkImage == nullptr) return;
  const SButtonLook kLook = LookOf(kHome);
  pkImage->SetUVIndex(kLook.iUVIndex);
  auto* pkButton = dynamic_cast<XUI::CXUI_Button*>(&kButton);
  // The image is set only when it differs from the one the button has, so refilling the map does
  // not set the same image again.
  if (pkButton != nullptr && pkButton->ButtonImgName() != kLook.pcImage) {
    pkButton->SetButtonImage(kLook.pcImage, 0, 0);
  }
}

void OnCallMyhomeDetailView(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  XUI::CXUI_Wnd* pkParent = pkWnd != nullptr ? pkWnd->Parent() : nullptr;
  SHomeAddr kAddr;
  // When no address is found, kAddr keeps its default values and the map is opened with those.
  if (pkParent != nullptr) GetAddrData(*pkParent, kAddr);
  OpenMyhomePosition(static_cast<int16_t>(kAddr.Town), static_cast<int32_t>(kAddr.House));
}

void OnClickMinimapMyhomePopup(lwUIWnd kWnd) { HomeMapSelection::OpenTownDropDown(kTownDropId, kWnd.GetWnd()); }

void OnClickMinimapMyhomePopupItem(lwUIWnd kWnd) {
  int16_t sTown = 0;
  // House 0 lets OpenMyhomePosition pick the first home of the new town.
  if (HomeMapSelection::KeepRowTown(kWnd.GetWnd(), kPositionId, sTown)) OpenMyhomePosition(sTown, 0);
}

}  // namespace

void OpenMyhomePosition(int32_t iTown, int32_t iHouse) {
  // A map already open is refilled in place, as when another town is picked from its drop-down.
  XUI::CXUI_Wnd* pkMap = FindOpenHomeWindow(kPositionId);
  if (pkMap == nullptr) pkMap = ActivateHomeWindow(kPositionId);
  XUI::CXUI_Wnd* pkTownText = pkMap != nullptr ? pkMap->GetControl(L"SFRM_TOWN_TEXT") : nullptr;
  if (pkTownText == nullptr) return;
  // Arrows are numbered from 1 like the towns: town 3 shows SFRM_ARROW3 and hides the other five,
  // and a town outside 1 to 6 hides them all.
  for (int32_t i = 1; i <= kArrowCount; ++i) {
    if (XUI::CXUI_Wnd* pkArrow = pkMap->GetControl(L"SFRM_ARROW" + std::to_wstring(i))) pkArrow->VVisible(i == iTown);
  }
  HomeMapSelection::ShowTown(*pkMap, *pkTownText, iTown, iHouse);
  const int32_t iFirst =
      HomeMapSelection::ShowTownHomes(*pkMap, static_cast<int16_t>(iTown), kButtonCount, &ShowHomeButton);
  // Has to follow ShowTownHomes, which supplies the house used when the caller names none.
  HomeMapSelection::SelectHome(pkMap, iHouse != 0 ? iHouse : iFirst);
}

void Register(lua_State* L) {
  lua_tinker::def(L, "OnCallMyhomeDetailView", &OnCallMyhomeDetailView);
  lua_tinker::def(L, "OnClickMinimapMyhomePopup", &OnClickMinimapMyhomePopup);
  lua_tinker::def(L, "OnClickMinimapMyhomePopupItem", &OnClickMinimapMyhomePopupItem);
}

}  // namespace MyhomePositionMap
