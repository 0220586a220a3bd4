#pragma once
// The tooltips of a cash-shop slot: the offer in the shop (every item of a
// package with its equipment texts, the description, the class limit and
// the price of the chosen period) and a gift waiting in the gift box.
#include <cstdint>

#include "base/util/POINT3INT.h"

namespace XUI {
class CXUI_Wnd;
}
class ICashShopOffers;

// Nothing for a slot without an offer index (1 or more) in its custom data
// or an index the shop does not know.
void MakeBuyValueStr(XUI::CXUI_Wnd* slot, POINT3INT position, const ICashShopOffers& shop);
// A gift of kind 4 shows its own count for every item of the package; the
// other kinds show the package's counts.
void MakeBuyValueStr(XUI::CXUI_Wnd* slot, POINT3INT position, uint8_t giftKind, int32_t giftCount,
                     const ICashShopOffers& shop);
