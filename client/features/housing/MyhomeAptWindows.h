#pragma once
// The apartment's own windows: buying one with its price, selling it back,
// entering and leaving it, and the relive window of an apartment whose tax
// is four weeks overdue.
#include <cstdint>

struct SHouseInfo;
struct lua_State;

namespace MyhomeAptWindows {

// The price's whole gold in the buy window, which it opens when needed.
void ShowMyhomePrice(int32_t iPrice);
// Closes the buy window whatever the result.
void OnBuyAnswer(uint32_t uiResult);
// The total, the surcharge and the overdue tax in coins, while the tax
// date has passed.
void OpenMyhomeAptRelive(const SHouseInfo& kHouse);
// The house list's current house lies in an apartment town.
bool IsMyhomeApt();

void Register(lua_State* L);

}  // namespace MyhomeAptWindows
