/*
 * Keeps one map of items by position for each holder, where a missing entry means a free slot.
 * Session calls go through Holder to find the bag's key, while HeldBy takes the character's GUID
 * directly. Reading calls use FindBag and never create a bag; Put, Place and Swap use BagOf, which
 * does.
 */
#include "tools/testserver/PlayerBags.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "tools/testserver/MapPlayers.h"

namespace testserver {

Kt::GUID PlayerBags::Holder(const Kt::GUID& session) const {
  return m_pkPlayers != nullptr ? m_pkPlayers->HolderOf(session) : session;
}

const PlayerBags::Bag* PlayerBags::FindBag(const Kt::GUID& session) const {
  const auto bag = m_kBags.find(Holder(session));
  return bag != m_kBags.end() ? &bag->second : nullptr;
}

const std::map<SItemPos, QdBase_Item>& PlayerBags::HeldBy(const Kt::GUID& character) const {
  // The shared empty bag lets a reference be returned for a character without one, and it stays
  // valid after the call.
  static const Bag kNone;
  const auto bag = m_kBags.find(character);
  return bag != m_kBags.end() ? bag->second : kNone;
}

std::optional<SItemPos> PlayerBags::Put(const Kt::GUID& session, const QdBase_Item& item, uint8_t firstSlot) {
  Bag& bag = BagOf(session);
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int slot = firstSlot; slot <= kLastSlot; ++slot) {
    const SItemPos pos(kOtherItems, static_cast<uint8_t>(slot));
    // emplace leaves an occupied slot as it is and reports false, so the search goes on to the
    // next one.
    if (bag.emplace(pos, item).second) return pos;
  }
  return std::nullopt;
}

std::optional<SItemPos> PlayerBags::StackFor(const Kt::GUID& session, const QdBase_Item& item,
                                             int32_t maxAmount) const {
  const Bag* bag = FindBag(session);
  if (bag == nullptr) return std::nullopt;
  // A count is 16 bits wide, whatever the item allows.
  const int64_t most = std::min<int64_t>(maxAmount, UINT16_MAX);
  for (const auto& [pos, held] : *bag) {
    // The sum is made in 64 bits so it cannot wrap: 65530 held and 10 more give 65540, over the
    // 16-bit limit, and the stack is passed over.
    if (pos.x == kOtherItems && held.ItemNo() == item.ItemNo() && int64_t{held.Count()} + item.Count() <= most) {
      return pos;
    }
  }
  return std::nullopt;
}

std::vector<SItemPos> PlayerBags::Holding(const Kt::GUID& session, int32_t itemNo) const {
  std::vector<SItemPos> held;
  const Bag* bag = FindBag(session);
  if (bag == nullptr) return held;
  for (const auto& [pos, item] : *bag) {
    if (pos.x == kOtherItems && item.ItemNo() == itemNo) held.push_back(pos);
  }
  return held;
}

size_t PlayerBags::FreeSlots(const Kt::GUID& session, uint8_t firstSlot) const {
  // Starts from all slots in the range and takes off the occupied ones: from slot 100 there are
  // 255 - 100 + 1 = 156.
  size_t free = size_t{kLastSlot} - firstSlot + 1;
  const Bag* bag = FindBag(session);
  if (bag == nullptr) return free;
  for (const auto& [pos, item] : *bag) {
    if (pos.x == kOtherItems && pos.y >= firstSlot) --free;
  }
  return free;
}

std::optional<SItemPos> PlayerBags::FirstFree(const Kt::GUID& session, uint8_t kind, size_t slots) const {
  const Bag* bag = FindBag(session);
  // The second bound keeps the slot within 8 bits; a larger number of slots would otherwise wrap
  // round to slot 0.
  for (size_t slot = 0; slot < slots && slot <= kLastSlot; ++slot) {
    const SItemPos pos(kind, static_cast<uint8_t>(slot));
    if (bag == nullptr || bag->count(pos) == 0) return pos;
  }
  return std::nullopt;
}

size_t PlayerBags::FreeSlotsOf(const Kt::GUID& session, uint8_t kind, size_t slots) const {
  // Slot numbers run from 0 to 255, so a request for 300 slots counts as 256.
  const size_t all = std::min(slots, size_t{kLastSlot} + 1);
  const Bag* bag = FindBag(session);
  if (bag == nullptr) return all;
  const size_t taken = static_cast<size_t>(std::count_if(bag->begin(), bag->end(), [&](const auto& held) {
    return held.first.x == kind && held.first.y < all;
  }));
  return all - taken;
}

void PlayerBags::Place(const Kt::GUID& session, const SItemPos& pos, const QdBase_Item& item) {
  BagOf(session)[pos] = item;
}

void PlayerBags::Take(const Kt::GUID& session, const SItemPos& pos) {
  const auto bag = m_kBags.find(Holder(session));
  if (bag != m_kBags.end()) bag->second.erase(pos);
}

QdBase_Item PlayerBags::At(const Kt::GUID& session, const SItemPos& pos) const {
  const Bag* bag = FindBag(session);
  if (bag == nullptr) return QdBase_Item();
  const auto item = bag->find(pos);
  return item != bag->end() ? item->second : QdBase_Item();
}

void PlayerBags::Swap(const Kt::GUID& session, const SItemPos& source, const SItemPos& target) {
  Bag& bag = BagOf(session);
  // Both items are copied out before either place is erased. An empty side leaves no entry behind,
  // and a swap of a place with itself puts the same item back.
  QdBase_Item moved = At(session, source);
  QdBase_Item other = At(session, target);
  bag.erase(source);
  bag.erase(target);
  if (!other.IsEmpty()) bag[source] = std::move(other);
  if (!moved.IsEmpty()) bag[target] = std::move(moved);
}

}  // namespace testserver
