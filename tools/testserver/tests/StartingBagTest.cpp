/*
 * Writes out an item change byte by byte: a fixed head, then two records of the same item from one
 * helper, differing only in flag and enchant block.
 */
#include "tools/testserver/tests/StartingBagTest.h"

namespace roadtest {

namespace {

// The item's GUID, number, count 1, state 0, date, write flag and block,
// then its place and three zero bytes.
Bytes ItemBytes(const Bytes& guid, uint32_t itemNo, const Bytes& date, const Bytes& place, const Bytes& enchant) {
  // Low byte first: 31100 = 0x797C goes out as 7C 79 00 00.
  Bytes item = Join(guid, Bytes{static_cast<uint8_t>(itemNo), static_cast<uint8_t>(itemNo >> 8),
                                static_cast<uint8_t>(itemNo >> 16), static_cast<uint8_t>(itemNo >> 24), 0x01, 0x00,
                                0x00});
  // The flag is derived here, so the block must come without one; the 33 bytes of
  // FirstFlagAndEnchant would repeat it.
  item = Join(Join(item, date), Bytes{static_cast<uint8_t>(enchant.empty() ? 0x00 : 0x01)});
  return Join(Join(Join(item, enchant), place), Bytes(3, 0x00));
}

}  // namespace

Bytes InPlaceChange(const Kt::GUID& player, const Bytes& guid, uint32_t itemNo, const Bytes& date, const Bytes& place,
                    const Bytes& enchantAfter, const Bytes& enchantBefore) {
  Bytes change = Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(player));
  change = Join(change, Bytes{0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00});
  // 22 bytes of head, 8 of count and kind and these 40 put the first item at 70, kFirstItemAt.
  change = Join(change, Bytes(40, 0x00));
  change = Join(change, ItemBytes(guid, itemNo, date, place, enchantAfter));
  change = Join(change, ItemBytes(guid, itemNo, date, place, enchantBefore));
  return Join(change, Bytes(4, 0x00));
}

}  // namespace roadtest
