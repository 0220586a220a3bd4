#pragma once
// Buying from and selling to the open shop: a single unit goes out at once, an
// item counted in amounts asks the quantity calculator how many first.
#include <cstdint>

#include "base/text/GUID.h"
#include "rules/items/SItemPos.h"

class QdBase_Item;

// The item at the index of the open store's list.
void BuyShopSlotItem(int32_t index);
// To the stock shop at its stock price, else to the shop at the item's own.
void SellItemToShop(const SItemPos& position, const QdBase_Item& item, bool stock, int32_t stockPrice);
// To the open shop window's list: the stock shop pays the price its goods
// list for the item (none listed: said), the others the item's own.
void SellToShopList(const SItemPos& position, const QdBase_Item& item, bool stock);
// Checks the money (and the CP a store other than type 4 asks) first.
void SendShopBuy(const Kt::GUID& store, int32_t itemNo, int32_t count);
void SendShopSell(const SItemPos& position, int32_t itemNo, int32_t count, bool stock);
// Asks how many of the bag item's stack to split off.
void OpenSplitCalculator(const QdBase_Item& item, const SItemPos& position);
// The same for the bag item at the position when its stack counts in huge
// amounts; false when it does not (or there is none).
bool OpenSplitCalculatorForHugeStack(const SItemPos& position);
