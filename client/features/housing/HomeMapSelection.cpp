/*
 * Keeps a house map's selection in the map window itself: the address stored on its town text is
 * the only record of the shown town and chosen house. ShowTown writes both parts, KeepRowTown
 * replaces only the town and SelectHome only the house. Each function that changes the house reads
 * the old address first, since MoveBlink needs the former number to stop its button. House data
 * and the set of open towns come from QdHomeListMgr.
 */
#include "client/features/housing/HomeMapSelection.h"

#include <set>
#include <string>

#include "client/features/housing/HomeDropDown.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/HomeVisitRights.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/housing/SHouseInfo.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/units/SHomeAddr.h"
#include "xui/base/CXUI_Wnd.h"

namespace HomeMapSelection {

namespace {

constexpr uint32_t kBlinkMs = 100;
constexpr size_t kAddrTextBuffer = 260;

XUI::CXUI_Wnd* HomeButton(XUI::CXUI_Wnd& kMap, uint32_t uiHouse) {
  return kMap.GetControl(L"BTN_HOME_ITEM" + std::to_wstring(uiHouse));
}

// The first match wins: the player's own house is shown as such even while in auction, and an
// auction hides the missing visit right.
int32_t StateText(const SHouseInfo& kHouse, bool bOwn) {
  if (bOwn) return 201092;
  if (kHouse.InAuction()) return 201091;
  if (CheckVisitRight(kHouse) == HVR_NONE) return 201090;
  return 201089;
}

void ShowInformation(XUI::CXUI_Wnd& kMap, const SHouseInfo& kHouse, bool bOwn) {
  // A default SHouseInfo is the way to blank the three fields; SelectHome passes one when the
  // house is not found.
  const bool bEmpty = kHouse.town == 0 || kHouse.house == 0;
  SetChildText(&kMap, L"FRM_NAME", bEmpty ? std::wstring() : kHouse.ownerName);
  const std::wstring kAddr = HomeTexts::GetTownName(kHouse.town) + L" " + FormatTTW(201004, kAddrTextBuffer, kHouse.house);
  SetChildText(&kMap, L"FRM_ADDR", bEmpty ? std::wstring() : kAddr);
  SetChildText(&kMap, L"FRM_STATE", bEmpty ? std::wstring() : TTW(StateText(kHouse, bOwn)));
}

void OnClickMinimapHomeItem(lwUIWnd kWnd, int32_t iHouse) { SelectHome(kWnd.GetWnd(), iHouse); }

}  // namespace

// The former button is stopped before the chosen one is started, so choosing the same house again
// leaves it blinking. A number without a button, such as 0 on a map that has no button 0, is
// skipped.
void MoveBlink(XUI::CXUI_Wnd& kMap, uint32_t uiFormer, uint32_t uiChosen) {
  if (XUI::CXUI_Wnd* pkFormer = HomeButton(kMap, uiFormer)) {
    pkFormer->SetTwinkle(false);
    pkFormer->SetTwinkleStartTime(0);
    pkFormer->SetTwinklePhase(false);
  }
  if (XUI::CXUI_Wnd* pkChosen = HomeButton(kMap, uiChosen)) {
    pkChosen->SetTwinkle(true);
    pkChosen->SetTwinkleInterval(kBlinkMs);
  }
}

void ShowTown(XUI::CXUI_Wnd& kMap, XUI::CXUI_Wnd& kTownText, int32_t iTown, int32_t iHouse) {
  SHomeAddr kFormer;
  // Must come before SetAddrData below, which overwrites the former house number.
  GetAddrData(kTownText, kFormer);
  MoveBlink(kMap, kFormer.House, static_cast<uint32_t>(iHouse));
  kTownText.VSetText(HomeTexts::GetTownName(iTown));
  SHomeAddr kShown;
  kShown.Town = static_cast<uint16_t>(iTown);
  kShown.House = static_cast<uint32_t>(iHouse);
  SetAddrData(kTownText, kShown);
}

int32_t ShowTownHomes(XUI::CXUI_Wnd& kMap, int16_t sTown, int32_t iButtons,
                      const std::function<void(XUI::CXUI_Wnd& button, const SHouseInfo& home)>& fnShow) {
  QdHomeListMgr::CONT_HOUSE kHomes;
  QdHomeListMgr::Instance().GetTownHouses(sTown, kHomes);
  auto kNext = kHomes.begin();
  int32_t iFirst = 0;
  for (int32_t i = 1; i <= iButtons; ++i) {
    XUI::CXUI_Wnd* pkButton = HomeButton(kMap, static_cast<uint32_t>(i));
    // One pass is enough only because the homes come in ascending house order. With homes 1, 3 and
    // 4 buttons, 1 and 3 are shown, 2 and 4 are hidden and the result is 1. With homes 1, 7, 8 and
    // 5 buttons, the walk waits at 7 and buttons 2 to 5 are hidden.
    const bool bShown = kNext != kHomes.end() && kNext->second.house == i;
    if (pkButton != nullptr && bShown) fnShow(*pkButton, kNext->second);
    if (pkButton != nullptr && !bShown) pkButton->VVisible(false);
    if (!bShown) continue;
    // House numbers start at 1 here, which leaves 0 free to mean that none was shown.
    if (iFirst == 0) iFirst = i;
    ++kNext;
  }
  return iFirst;
}

void OpenTownDropDown(const wchar_t* pcPopupId, XUI::CXUI_Wnd* pkClicked) {
  // The parent is needed because the popup is placed under it, so without one the popup is not
  // even activated.
  if (pkClicked == nullptr || pkClicked->Parent() == nullptr) return;
  HomeDropDown kDrop(pcPopupId);
  if (!kDrop.IsOpen()) return;
  const std::set<int16_t>& kTowns = QdHomeListMgr::Instance().OpenTowns();
  for (int16_t sTown : kTowns) kDrop.AddRow(HomeTexts::GetTownName(sTown), &sTown, sizeof(sTown));
  if (kTowns.empty()) CloseHomeWindow(pcPopupId);
  kDrop.Place(pkClicked);
}

bool KeepRowTown(XUI::CXUI_Wnd* pkRow, const wchar_t* pcMapId, int16_t& sTown) {
  // From here on sTown holds the row's town, even if the map or its text is then missing and the
  // result is false.
  if (pkRow == nullptr || !pkRow->CopyCustomDataTo(&sTown, sizeof(sTown))) return false;
  XUI::CXUI_Wnd* pkMap = FindOpenHomeWindow(pcMapId);
  XUI::CXUI_Wnd* pkTownText = pkMap != nullptr ? pkMap->GetControl(L"SFRM_TOWN_TEXT") : nullptr;
  if (pkTownText == nullptr) return false;
  SHomeAddr kAddr;
  // Reading the kept address first preserves its house number when the town is replaced.
  GetAddrData(*pkTownText, kAddr);
  kAddr.Town = static_cast<uint16_t>(sTown);
  SetAddrData(*pkTownText, kAddr);
  return true;
}

void SelectHome(XUI::CXUI_Wnd* pkMap, int32_t iHouse) {
  XUI::CXUI_Wnd* pkTownText = pkMap != nullptr ? pkMap->GetControl(L"SFRM_TOWN_TEXT") : nullptr;
  if (pkTownText == nullptr) return;
  SHomeAddr kAddr;
  GetAddrData(*pkTownText, kAddr);
  // The blink and the kept address move before the house is looked up, so a house that is not in
  // the list still becomes the chosen one, with its information blank.
  MoveBlink(*pkMap, kAddr.House, static_cast<uint32_t>(iHouse));
  kAddr.House = static_cast<uint32_t>(iHouse);
  SetAddrData(*pkTownText, kAddr);
  SHouseInfo kHouse;
  if (!QdHomeListMgr::Instance().GetHouse(kAddr, kHouse)) {
    CallScript("CommonMsgBoxByTextTable", 201054, 1);
    return ShowInformation(*pkMap, SHouseInfo(), false);
  }
  ShowInformation(*pkMap, kHouse, IsMyHouse(kHouse));
}

void Register(lua_State* L) { lua_tinker::def(L, "OnClickMinimapHomeItem", &OnClickMinimapHomeItem); }

}  // namespace HomeMapSelection
