/*
 * Shows what a house owes in tax and sends the payment. A house record passes through
 * OnCallUIHomePayTax, which picks the payment window or the apartment's relive window; the payment
 * window keeps the amount as custom data, and SendTaxPayment later compares it with the player's
 * money. ProcessPacket takes the payment's answer and two notices, which share one notice window.
 * Lateness is the negated HomeTexts::SecondsUntil of the tax date, counted in weeks.
 */
#include "client/features/housing/HomeTax.h"

#include <string>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/MyhomeAptWindows.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/net/DispatchLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "rules/items/QdInventory.h"
#include "rules/player/SMyHomeInfo.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace HomeTax {

namespace {

constexpr const wchar_t* kPaymentId = L"SFRM_HOME_TAX_PAYMENT";
constexpr const wchar_t* kNoticeId = L"SFRM_HOME_TAX_INFO";
constexpr uint16_t kPay = 17254;
constexpr uint16_t kPayAnswer = 17256;
constexpr uint16_t kNotice = 17276;
constexpr uint16_t kOverdueNotice = 17277;
constexpr int64_t kWeekSeconds = 604800;
// 2419200 seconds, or 28 days after the tax date: the last payment date shown in the window.
constexpr int64_t kPaymentLimit = 4 * kWeekSeconds;
// Compared with completed weeks only, so the relive window comes once 28 full days have passed.
constexpr int64_t kReliveWeeks = 4;

void ShowBox(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

std::wstring DateText(const Kt::PackedTime& kTime) {
  return FormatTTW(405109, 0, static_cast<int32_t>(kTime.Month()), static_cast<int32_t>(kTime.Day()),
                   static_cast<int32_t>(kTime.Hour()), static_cast<int32_t>(kTime.Minute()));
}

void OpenHomeTaxPayment(const SHouseInfo& kHouse) {
  XUI::CXUI_Wnd* pkPayment = ActivateHomeWindow(kPaymentId);
  if (pkPayment == nullptr) return;
  SetChildText(pkPayment->GetControl(L"FRM_UI"), L"FRM_NOTICE2", TTW(MyhomeAptWindows::IsMyhomeApt() ? 201810 : 405108));
  SetChildText(pkPayment, L"FRM_DAY_PAYMENT_VALUE", DateText(kHouse.taxDate));
  // Negative once the tax date has passed, hence the sign change before the weeks are counted.
  const int64_t i64Ahead = HomeTexts::SecondsUntil(kHouse.taxDate);
  // A started week counts in full here: 8 days late reads as 2 weeks.
  SetChildText(pkPayment, L"FRM_DELAY_VALUE",
               i64Ahead >= 0 ? TTW(405116) : FormatTTW(405111, 0, CountWeeks(-i64Ahead, true)));
  const int64_t i64Owed = AmountOwed(kHouse);
  // SendTaxPayment reads this back with the same size, an int64_t; a change of type must be made
  // in both places.
  pkPayment->SetCustomData(&i64Owed, sizeof(i64Owed));
  ShowCoins(pkPayment, i64Owed);
  SetChildText(pkPayment, L"FRM_LIMIT_PAYMENT_VALUE", DateText(HomeTexts::AddSeconds(kHouse.taxDate, kPaymentLimit)));
}

// True means only that the house's tax record was asked for; no window opens here.
bool ReserveMyHomeTaxPayEvent() {
  const CUnit* pkPlayer = HomeChecks::PlayerUnit();
  if (pkPlayer == nullptr || pkPlayer->GetHomeAddress().IsEmpty()) {
    ShowBox(201055);
    return false;
  }
  HomeChecks::RequestMyHomeInfo(pkPlayer->GetHomeAddress(), HomeChecks::kInfoTax);
  return true;
}

bool SendMyHomeTaxPay_Packet() { return SendTaxPayment(kPaymentId, false); }

// Reads the part common to both notices, address first and then amount. The overdue notice has a
// tax date after it, which its own handler reads, so the order of the calls matters.
bool ReadNotice(uint16_t usType, Kt::Stream& kPacket, SHomeAddr& kAddr, int64_t& i64Amount) {
  if (kAddr.ReadFromPacket(kPacket) && kPacket.Pop(i64Amount)) return true;
  DispatchDebugLine("tax notice %u ends early: dropped", static_cast<unsigned>(usType));
  return false;
}

void ShowHomeTaxNotice(Kt::Stream& kPacket) {
  SHomeAddr kAddr;
  int64_t i64Amount = 0;
  SHouseInfo kHouse;
  // The lookup acts as a filter: a notice for a house the list manager does not know is dropped
  // without a window or chat line.
  if (!ReadNotice(kNotice, kPacket, kAddr, i64Amount) || !QdHomeListMgr::Instance().GetHouse(kAddr, kHouse)) return;
  XUI::CXUI_Wnd* pkInfo = ActivateHomeWindow(kNoticeId);
  if (pkInfo == nullptr) return;
  XUI::CXUI_Wnd* pkUi = pkInfo->GetControl(L"FRM_UI");
  if (XUI::CXUI_Wnd* pkNotice = pkUi != nullptr ? pkUi->GetControl(L"FRM_NOTICE") : nullptr) {
    const std::wstring kTown = HomeTexts::GetTownName(static_cast<int16_t>(kAddr.Town));
    const auto iHouse = static_cast<int32_t>(kAddr.House);
    pkNotice->VSetText(FormatTTW(405112, 0, kTown, iHouse));
    HomeTexts::HouseChatLine(FormatTTW(405118, 0, kTown, iHouse), false);
  }
  ShowCoins(pkInfo, i64Amount);
}

void ShowHomeTaxOverdue(Kt::Stream& kPacket) {
  SHomeAddr kAddr;
  int64_t i64Amount = 0;
  Kt::PackedTime kTaxDate;
  if (!ReadNotice(kOverdueNotice, kPacket, kAddr, i64Amount)) return;
  // Read before the window is opened, so a notice cut short leaves nothing half filled on the
  // screen.
  if (!kPacket.Pop(kTaxDate)) {
    DispatchDebugLine("tax notice %u ends early: dropped", static_cast<unsigned>(kOverdueNotice));
    return;
  }
  XUI::CXUI_Wnd* pkInfo = ActivateHomeWindow(kNoticeId);
  XUI::CXUI_Wnd* pkUi = pkInfo != nullptr ? pkInfo->GetControl(L"FRM_UI") : nullptr;
  if (pkUi == nullptr) return;
  // Rounded up like the payment window's delay, so both name the same number of weeks for the same
  // lateness.
  const int64_t i64Weeks = CountWeeks(-HomeTexts::SecondsUntil(kTaxDate), true);
  if (XUI::CXUI_Wnd* pkNotice = pkUi->GetControl(L"FRM_NOTICE")) {
    const auto sTown = static_cast<int16_t>(kAddr.Town);
    const auto iHouse = static_cast<int32_t>(kAddr.House);
    const bool bApartment = QdHomeListMgr::Instance().IsAptTown(sTown);
    const std::wstring kTown = HomeTexts::GetTownName(sTown);
    // Apartments get texts with the weeks alone; other houses are also named by town and number.
    pkNotice->VSetText(bApartment ? FormatTTW(201816, 0, i64Weeks) : FormatTTW(405117, 0, kTown, iHouse, i64Weeks));
    HomeTexts::HouseChatLine(
        bApartment ? FormatTTW(201817, 0, i64Weeks) : FormatTTW(405119, 0, kTown, iHouse, i64Weeks), false);
  }
  ShowCoins(pkInfo, i64Amount);
}

void RecvPayAnswer(Kt::Stream& kPacket) {
  uint32_t uiResult = 0;
  // CheckMyHomeResult shows the message of a failure itself, so only success needs a box here. An
  // answer without a result stays silent.
  if (kPacket.Pop(uiResult) && HomeTexts::CheckMyHomeResult(uiResult)) ShowBox(790601);
}

}  // namespace

// 691200 seconds, 8 days, are 1 week, or 2 with the flag; exactly 604800 are 1 either way.
// Negative seconds never round up, as their remainder is not above 0.
int64_t CountWeeks(int64_t i64Seconds, bool bWholeWeek) {
  return i64Seconds / kWeekSeconds + (bWholeWeek && i64Seconds % kWeekSeconds > 0 ? 1 : 0);
}

int64_t AmountOwed(const SHouseInfo& kHouse) {
  // The servers' upkeep rule reads the town, the price and the tax date.
  SMyHomeInfo kUpkeep;
  // The upkeep rule takes the town through the field sHouseNo.
  kUpkeep.sHouseNo = kHouse.town;
  kUpkeep.i64Price = kHouse.housePrice;
  kUpkeep.kPaymentDate = kHouse.taxDate;
  return CalcMyHomeUpkeep(kUpkeep);
}

// Only completed weeks count: an apartment 27 days late has 3 and still gets the payment window,
// at 28 days it has 4 and gets the relive window. False tells the caller that the payment window
// was not asked for.
bool OnCallUIHomePayTax(const SHouseInfo& kHouse) {
  const int64_t i64Overdue = -HomeTexts::SecondsUntil(kHouse.taxDate);
  if (i64Overdue > 0 && MyhomeAptWindows::IsMyhomeApt() && CountWeeks(i64Overdue, false) >= kReliveWeeks) {
    MyhomeAptWindows::OpenMyhomeAptRelive(kHouse);
    return false;
  }
  OpenHomeTaxPayment(kHouse);
  return true;
}

bool SendTaxPayment(const wchar_t* pcWindow, bool bAmountHeld) {
  CUnit* pkPlayer = HomeChecks::PlayerUnit();
  if (pkPlayer == nullptr) return false;
  if (pkPlayer->GetHomeAddress().IsEmpty()) {
    ShowBox(201055);
    return false;
  }
  XUI::CXUI_Wnd* pkPayment = FindOpenHomeWindow(pcWindow);
  if (pkPayment == nullptr) return false;
  int64_t i64Owed = 0;
  if (!pkPayment->CopyCustomDataTo(&i64Owed, sizeof(i64Owed))) {
    // Without a held amount the caller decides: with the flag nothing is sent, otherwise the
    // amount counts as 0.
    if (bAmountHeld) return false;
    i64Owed = 0;
  }
  if (pkPlayer->GetInven()->GetMoney() < i64Owed) {
    ShowBox(405115);
    return false;
  }
  // The packet is sent with no fields of its own. The amount serves only the money check above and
  // is not passed to the server.
  Kt::Stream kPacket(kPay);
  g_kNetwork.SendPacket(kPacket);
  return true;
}

// 123456 copper shows as 12, 34 and 56.
void ShowCoins(XUI::CXUI_Wnd* pkWindow, int64_t i64Copper) {
  SetChildText(pkWindow, L"FRM_COIN1", std::to_wstring(i64Copper / 10000));
  SetChildText(pkWindow, L"FRM_COIN2", std::to_wstring(i64Copper % 10000 / 100));
  SetChildText(pkWindow, L"FRM_COIN3", std::to_wstring(i64Copper % 100));
}

// True for a known type even if its packet was dropped as too short.
bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) {
  switch (usType) {
    case kPayAnswer: RecvPayAnswer(kPacket); return true;
    case kNotice: ShowHomeTaxNotice(kPacket); return true;
    case kOverdueNotice: ShowHomeTaxOverdue(kPacket); return true;
    default: return false;
  }
}

void Register(lua_State* L) {
  lua_tinker::def(L, "ReserveMyHomeTaxPayEvent", &ReserveMyHomeTaxPayEvent);
  lua_tinker::def(L, "SendMyHomeTaxPay_Packet", &SendMyHomeTaxPay_Packet);
}

}  // namespace HomeTax
