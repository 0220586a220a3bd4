/*
 * Connects the apartment windows to their script functions and to the results that come back.
 * Script calls become requests through QdHomeRenew or HomeTax after a few local checks, which
 * decide whether to send, stay silent or show a message box. ShowMyhomePrice and OnBuyAnswer then
 * fill and close the buy window that OpenMyhomeBuy asked for. The relive window is separate: it is
 * filled from a house record and carries the amount owed as its custom data.
 */
#include "client/features/housing/MyhomeAptWindows.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomeTax.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/MapTownRows.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/housing/QdHomeRenew.h"
#include "client/features/housing/SHouseInfo.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "rules/items/MoneyParts.h"
#include "rules/player/QdMyHome.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace MyhomeAptWindows {

namespace {

constexpr const wchar_t* kBuyId = L"SFRM_MYHOME_BUY";
constexpr const wchar_t* kReliveId = L"SFRM_MYHOME_APT_RELIVE";
constexpr int32_t kAptMap = 9018100;
constexpr int32_t kHouseMapAttr = 129;
constexpr uint32_t kAlreadyOwned = 0x80004466;
constexpr uint32_t kNoApartmentLeft = 0x8000446E;
constexpr int64_t kCopperPerGold = 10000;

void ShowBox(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

// The first apartment town standing on the apartments' map; -1 without one.
int16_t AptTownOfMap() {
  // A loaded world is required although the rows are looked up under the fixed kAptMap, not under
  // the map the player is on.
  if (QdWorld::GetWorld() == nullptr) return -1;
  const auto& kMaps = Kt::TSingleton<CTableDataManager>::Instance().Table<173>();
  const auto kRow = kMaps.find(kAptMap);
  if (kRow == kMaps.end()) return -1;
  for (const auto& kTown : kRow->second.elems) {
    // Rows of other kinds are passed over: with the kinds 1, 0, 0 the second row's town is
    // returned.
    if (MapTownRows::IsAptRow(kTown)) return MapTownRows::Town(kTown);
  }
  return -1;
}

void ShowParts(XUI::CXUI_Wnd* pkBody, const wchar_t* pcRow, const MoneyParts& kParts) {
  // The number fields are looked up inside the row, so the three rows can use the same child
  // names.
  XUI::CXUI_Wnd* pkRow = pkBody->GetControl(pcRow);
  SetChildText(pkRow, L"FRM_GOLD_NUM", std::to_wstring(kParts.gold));
  SetChildText(pkRow, L"FRM_SILVER_NUM", std::to_wstring(kParts.silver));
  SetChildText(pkRow, L"FRM_BRONZE_NUM", std::to_wstring(kParts.copper));
}

void OpenMyhomeBuy() {
  // While the buy window is open no further request goes out. The town is 0 here because one is
  // chosen only in SendMyhomeBuy.
  if (FindOpenHomeWindow(kBuyId) == nullptr) QdHomeRenew::SendBuyRequest(true, 0);
}

void SendMyhomeBuy(lwUIWnd) {
  if (HomeChecks::PlayerUnit() == nullptr) return;
  const int16_t sTown = AptTownOfMap();
  // Town 0 counts as a town; only the -1 of AptTownOfMap stops the request.
  if (sTown >= 0) QdHomeRenew::SendBuyRequest(false, sTown);
}

void OnCallMyhomeSellCommonMessageBox(lwUIWnd kWnd) {
  kWnd.Close();
  // Only a player known to hold no apartment is told so; the server judges
  // the rest.
  const CUnit* pkPlayer = HomeChecks::PlayerUnit();
  if (pkPlayer != nullptr && !QdHomeRenew::IsAptTown(static_cast<int16_t>(pkPlayer->GetHomeAddress().Town))) {
    return ShowBox(201740);
  }
  QdHomeRenew::AskSellApartment();
}

void EnterMyhomeApt() {
  const CUnit* pkPlayer = HomeChecks::PlayerUnit();
  // All three must hold: a player unit, a home address that is not empty, and an apartment town in
  // it. A player whose home lies in another kind of town gets the message box instead.
  if (pkPlayer != nullptr && !pkPlayer->GetHomeAddress().IsEmpty() &&
      QdHomeRenew::IsAptTown(static_cast<int16_t>(pkPlayer->GetHomeAddress().Town))) {
    return QdHomeRenew::RequestMyhomeEnter(pkPlayer->GetHomeAddress());
  }
  ShowBox(201711);
  QdUIScene* pkScene = CurrentUIScene();
  // ShowBox goes through a script, so whether the box really opened is found out by looking for it
  // before it is registered.
  if (pkScene != nullptr && FindOpenHomeWindow(L"SFRM_MSG_COMMON") != nullptr) {
    pkScene->RegistPositionBoundWnd(L"SFRM_MSG_COMMON", L"CloseUI");
  }
}

bool IsInsideHome() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  // The ground attribute of the loaded world decides, not the house unit that SendMyhomeExit
  // needs. Without a world the answer is false.
  return pkWorld != nullptr && pkWorld->IsGroundAttr(kHouseMapAttr);
}

void SendMyhomeExit(bool bFlag) {
  // The request names the house by its ID, so without a house unit nothing is sent.
  if (const QdMyHome* pkHouse = QdHomeRenew::GetHomeUnit()) QdHomeRenew::SendExitRequest(pkHouse->GetID(), bFlag);
}

void OnMyhomeAptRelive(lwUIWnd kWnd) {
  for (const wchar_t* pcRow : {L"SFRM_GOLD_BG1", L"SFRM_GOLD_BG2", L"SFRM_GOLD_BG3"}) {
    SetChildText(kWnd.GetWnd(), pcRow, L"100");
  }
}

// A relive window shows its cost only once the tax date has passed; one
// without it has nothing to pay.
bool SendMyhomeAptRelive_Packet() { return HomeTax::SendTaxPayment(kReliveId, true); }

}  // namespace

bool IsMyhomeApt() { return QdHomeRenew::IsAptTown(QdHomeListMgr::Instance().CurrentHouse().town); }

void ShowMyhomePrice(int32_t iPrice) {
  XUI::CXUI_Wnd* pkBuy = FindOpenHomeWindow(kBuyId);
  if (pkBuy == nullptr) pkBuy = ActivateHomeWindow(kBuyId);
  // The division drops the silver and copper: a price of 1,239,999 shows as 123.
  SetChildText(pkBuy, L"SFRM_GOLD_BG", std::to_wstring(iPrice / kCopperPerGold));
}

void OnBuyAnswer(uint32_t uiResult) {
  // The two refusals with a text of their own are tested first. Any other result goes to
  // CheckMyHomeResult, and the welcome window opens only when that returns true.
  if (uiResult == kAlreadyOwned) {
    ShowBox(201716);
  } else if (uiResult == kNoApartmentLeft) {
    ShowBox(201718);
  } else if (HomeTexts::CheckMyHomeResult(uiResult)) {
    ActivateHomeWindow(L"SFRM_MYHOME_WELCOME");
  }
  CloseHomeWindow(kBuyId);
}

void OpenMyhomeAptRelive(const SHouseInfo& kHouse) {
  XUI::CXUI_Wnd* pkRelive = ActivateHomeWindow(kReliveId);
  if (pkRelive == nullptr) return;
  XUI::CXUI_Wnd* pkBody = pkRelive->GetControl(L"SFRM_BODY_SHD");
  // With zero or more seconds left the window stays open, but no cost is stored or written into
  // it.
  if (pkBody == nullptr || HomeTexts::SecondsUntil(kHouse.taxDate) >= 0) return;
  const int64_t i64Total = HomeTax::AmountOwed(kHouse);
  // The total is kept as one 64-bit copper amount, so whoever reads the custom data back must use
  // the same type.
  pkRelive->SetCustomData(&i64Total, sizeof(i64Total));
  const MoneyParts kTotal = MoneyParts::Split(i64Total);
  // The surcharge is half the house price, rounded down: a price of 30,001 gives 15,000.
  const MoneyParts kSurcharge = MoneyParts::Split(kHouse.housePrice / 2);
  ShowParts(pkBody, L"SFRM_GOLD_BG1",
            {kTotal.gold - kSurcharge.gold, kTotal.silver - kSurcharge.silver, kTotal.copper - kSurcharge.copper});
  ShowParts(pkBody, L"SFRM_GOLD_BG2", kSurcharge);
  ShowParts(pkBody, L"SFRM_GOLD_BG3", kTotal);
}

// The quoted names are what scripts call, so they must stay as they are when a C++ function is
// renamed. IsMyhomeApt is the one function here that C++ code can also reach through the header.
void Register(lua_State* L) {
  lua_tinker::def(L, "OpenMyhomeBuy", &OpenMyhomeBuy);
  lua_tinker::def(L, "OnMyhomeAptRelive", &OnMyhomeAptRelive);
  lua_tinker::def(L, "SendMyhomeBuy", &SendMyhomeBuy);
  lua_tinker::def(L, "SendMyhomeExit", &SendMyhomeExit);
  lua_tinker::def(L, "IsMyhomeApt", &IsMyhomeApt);
  lua_tinker::def(L, "EnterMyhomeApt", &EnterMyhomeApt);
  lua_tinker::def(L, "SendMyhomeAptRelive_Packet", &SendMyhomeAptRelive_Packet);
  lua_tinker::def(L, "OnCallMyhomeSellCommonMessageBox", &OnCallMyhomeSellCommonMessageBox);
  lua_tinker::def(L, "IsInsideHome", &IsInsideHome);
}

}  // namespace MyhomeAptWindows
