#pragma once
// The item convert and soul-stone trade forms: refreshed from the offers of
// their location with the counts the player chose and the total price in
// payment items, and each row's trade sent; and the unsealing-scroll
// window, which buys scrolls at three payment items each.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

struct lua_State;

namespace UITradeForms {

constexpr int32_t kPaymentItemNo = 60000960;

void Register(lua_State* L);

void UpdateItem_Convert();
void UpdateSoulStoneTrade();
// Only while the form is open and the location has offers; another
// location restarts the row counts.
void SetItem_ConvertLocation(int32_t location);
void SetSoulStoneTradeLocation(int32_t location);
// A row with a count sends its trade once; its next refresh shows 0.
void SendItem_Convert(lwUIWnd row);
void SendSoulStoneTrade(lwUIWnd row);
void UpdateTradeUnselingScroll(lwUIWnd window, int32_t count);
void SendTradeUnsealingScroll(int32_t count);

}  // namespace UITradeForms
