#include "client/features/housing/HomeMapSelection.h"

#include <string>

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

int32_t StateText(const SHouseInfo& kHouse, bool bOwn) {
  if (bOwn) return 201092;
  if (kHouse.InAuction()) return 201091;
  if (CheckVisitRight(kHouse) == HVR_NONE) return 201090;
  return 201089;
}

void ShowInformation(XUI::CXUI_Wnd& kMap, const SHouseInfo& kHouse, bool bOwn) {
  const bool bEmpty = kHouse.town == 0 || kHouse.house == 0;
  SetChildText(&kMap, L"FRM_NAME", bEmpty ? std::wstring() : kHouse.ownerName);
  const std::wstring kAddr = HomeTexts::GetTownName(kHouse.town) + L" " + FormatTTW(201004, kAddrTextBuffer, kHouse.house);
  SetChildText(&kMap, L"FRM_ADDR", bEmpty ? std::wstring() : kAddr);
  SetChildText(&kMap, L"FRM_STATE", bEmpty ? std::wstring() : TTW(StateText(kHouse, bOwn)));
}

void OnClickMinimapHomeItem(lwUIWnd kWnd, int32_t iHouse) { SelectHome(kWnd.GetWnd(), iHouse); }

}  // namespace

void MoveBlink(XUI::CXUI_Wnd& kMap, uint32_t uiFormer, uint32_t uiChosen) {
  if (XUI::CXUI_Wnd* pkFormer = HomeButton(kMap, uiFormer)) {
    pkFormer->SetTwinkle(false);
    pkFormer->SetTwinklePhase(false);
  }
  if (XUI::CXUI_Wnd* pkChosen = HomeButton(kMap, uiChosen)) {
    pkChosen->SetTwinkle(true);
    pkChosen->SetTwinkleInterval(kBlinkMs);
  }
}

void SelectHome(XUI::CXUI_Wnd* pkMap, int32_t iHouse) {
  XUI::CXUI_Wnd* pkTownText = pkMap != nullptr ? pkMap->GetControl(L"SFRM_TOWN_TEXT") : nullptr;
  if (pkTownText == nullptr) return;
  SHomeAddr kAddr;
  GetAddrData(*pkTownText, kAddr);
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
