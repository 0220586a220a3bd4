#pragma once
// The tooltips of a cash-shop slot: the offer in the shop (every item of a
// package with its equipment texts, the description, the class limit and
// the price of the chosen period) and a gift waiting in the gift box.
#include <cstdint>
#include <vector>

#include "base/util/POINT3INT.h"

namespace XUI {
class CXUI_Wnd;
}
class ICashShopOffers;

// Nothing for a slot without an offer index (1 or more) in its custom data
// or an index the shop does not know.
void MakeBuyValueStr(XUI::CXUI_Wnd* slot, POINT3INT position, const ICashShopOffers& shop);
// The gift record's bytes as the gift button keeps them; one too short for
// its kind and count counts as a gift without a count of its own.
void MakeBuyValueStr(XUI::CXUI_Wnd* slot, POINT3INT position, const std::vector<uint8_t>& gift,
                     const ICashShopOffers& shop);
