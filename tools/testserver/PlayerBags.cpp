#include "tools/testserver/PlayerBags.h"

#include <utility>

namespace testserver {

SItemPos PlayerBags::Put(const Kt::GUID& session, const QdBase_Item& item, uint8_t firstSlot) {
  std::map<uint8_t, QdBase_Item>& bag = m_kBags[session];
  uint8_t slot = firstSlot;
  while (slot < kLastSlot && bag.count(slot) != 0) ++slot;
  bag[slot] = item;
  return SItemPos(kOtherItems, slot);
}

QdBase_Item PlayerBags::At(const Kt::GUID& session, const SItemPos& pos) const {
  const auto bag = m_kBags.find(session);
  if (bag == m_kBags.end() || pos.x != kOtherItems) return QdBase_Item();
  const auto item = bag->second.find(pos.y);
  return item != bag->second.end() ? item->second : QdBase_Item();
}

void PlayerBags::Swap(const Kt::GUID& session, const SItemPos& source, const SItemPos& target) {
  std::map<uint8_t, QdBase_Item>& bag = m_kBags[session];
  QdBase_Item moved = At(session, source);
  QdBase_Item other = At(session, target);
  bag.erase(source.y);
  bag.erase(target.y);
  if (!other.IsEmpty()) bag[source.y] = std::move(other);
  if (!moved.IsEmpty()) bag[target.y] = std::move(moved);
}

}  // namespace testserver
