#pragma once
// The house tax: what a house owes, its payment window and payment, and
// the two tax notices of the server.
#include <cstdint>

struct SHouseInfo;
struct lua_State;

namespace Kt {
class Stream;
}

namespace XUI {
class CXUI_Wnd;
}

namespace HomeTax {

// Whole weeks in the seconds; with the flag a started week counts.
int64_t CountWeeks(int64_t i64Seconds, bool bWholeWeek);
// Copper owed now by the house.
int64_t AmountOwed(const SHouseInfo& kHouse);
// The payment window for the house; an apartment four weeks overdue gets
// its relive window instead.
bool OnCallUIHomePayTax(const SHouseInfo& kHouse);
// 17254 for the amount the window holds (0 when it holds none, unless the
// amount must be held), when the player has a home and the money; false
// otherwise.
bool SendTaxPayment(const wchar_t* pcWindow, bool bAmountHeld);
// Gold, silver and copper of the amount in "FRM_COIN1" to "FRM_COIN3".
void ShowCoins(XUI::CXUI_Wnd* pkWindow, int64_t i64Copper);

// The tax packets; false for another type.
bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket);

void Register(lua_State* L);

}  // namespace HomeTax
