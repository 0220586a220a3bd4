#pragma once
// The request that renames, regrades or pays for a change of the player's
// market shop; the vendor shop item and the market page both send it.
#include <cstdint>
#include <string>

#include "base/text/Stream.h"

struct SItemPos;

namespace market {

constexpr uint16_t kShopInfoChangePacket = 16146;
// Its first byte: a change paid with an item, or the free shop's name.
constexpr uint8_t kPaidChange = 0;
constexpr uint8_t kFreeName = 1;

// The kind, the paying item's position, the name (counted UTF-16) and the
// grade as one byte.
Kt::Stream ShopInfoChangeRequest(uint8_t byKind, const SItemPos& kItemPos, const std::wstring& kName,
                                 int32_t iGrade);

}  // namespace market
