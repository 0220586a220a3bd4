#pragma once
// The furniture requests a house sends the map server, shared by the
// interior and the town house. Little-endian, packed, each after its type.
#include <cstdint>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"
#include "rules/items/SItemPos.h"

namespace homerequests {

constexpr uint16_t kPlace = 17231;
constexpr uint16_t kRemove = 17233;
constexpr uint16_t kMove = 17269;
constexpr uint16_t kUseItem = 17271;

// The rotation a request carries: the quarter turns' remainder of four in
// degrees, keeping their sign (a turn below none goes as -90).
int16_t DegreesOf(int32_t iQuarterTurns);
// 17231 or 17269: house, the item's place, where the piece stands, its
// rotation, the piece a decoration stands on and the attach point.
void SendArrangement(uint16_t usType, const Kt::GUID& kHouse, const SItemPos& kItemPos, const NiPoint3& kAt,
                     int32_t iQuarterTurns, const Kt::GUID& kParentGuid, uint8_t byAttachIndex);
// 17233: house, the item's place in the house's bag.
void SendRemove(const Kt::GUID& kHouse, const SItemPos& kItemPos);
// 17271: the item's place in the player's bag, the server's time, house.
void SendUseItem(const SItemPos& kItemPos, const Kt::GUID& kHouse);

}  // namespace homerequests
