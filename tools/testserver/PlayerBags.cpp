#include "tools/testserver/PlayerBags.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace testserver {

std::optional<SItemPos> PlayerBags::Put(const Kt::GUID& session, const QdBase_Item& item, uint8_t firstSlot) {
  std::map<SItemPos, QdBase_Item>& bag = m_kBags[session];
  for (int slot = firstSlot; slot <= kLastSlot; ++slot) {
    const SItemPos pos(kOtherItems, static_cast<uint8_t>(slot));
    if (bag.emplace(pos, item).second) return pos;
  }
  return std::nullopt;
}

std::optional<SItemPos> PlayerBags::StackFor(const Kt::GUID& session, const QdBase_Item& item,
                                             int32_t maxAmount) const {
  const auto bag = m_kBags.find(session);
  if (bag == m_kBags.end()) return std::nullopt;
  // A count is 16 bits wide, whatever the item allows.
  const int64_t most = std::min<int64_t>(maxAmount, UINT16_MAX);
  for (const auto& [pos, held] : bag->second) {
    if (pos.x == kOtherItems && held.ItemNo() == item.ItemNo() && int64_t{held.Count()} + item.Count() <= most) {
      return pos;
    }
  }
  return std::nullopt;
}

std::vector<SItemPos> PlayerBags::Holding(const Kt::GUID& session, int32_t itemNo) const {
  std::vector<SItemPos> held;
  const auto bag = m_kBags.find(session);
  if (bag == m_kBags.end()) return held;
  for (const auto& [pos, item] : bag->second) {
    if (pos.x == kOtherItems && item.ItemNo() == itemNo) held.push_back(pos);
  }
  return held;
}

size_t PlayerBags::FreeSlots(const Kt::GUID& session, uint8_t firstSlot) const {
  size_t free = size_t{kLastSlot} - firstSlot + 1;
  const auto bag = m_kBags.find(session);
  if (bag == m_kBags.end()) return free;
  for (const auto& [pos, item] : bag->second) {
    if (pos.x == kOtherItems && pos.y >= firstSlot) --free;
  }
  return free;
}

void PlayerBags::Place(const Kt::GUID& session, const SItemPos& pos, const QdBase_Item& item) {
  m_kBags[session][pos] = item;
}

void PlayerBags::Take(const Kt::GUID& session, const SItemPos& pos) {
  const auto bag = m_kBags.find(session);
  if (bag != m_kBags.end()) bag->second.erase(pos);
}

QdBase_Item PlayerBags::At(const Kt::GUID& session, const SItemPos& pos) const {
  const auto bag = m_kBags.find(session);
  if (bag == m_kBags.end()) return QdBase_Item();
  const auto item = bag->second.find(pos);
  return item != bag->second.end() ? item->second : QdBase_Item();
}

void PlayerBags::Swap(const Kt::GUID& session, const SItemPos& source, const SItemPos& target) {
  std::map<SItemPos, QdBase_Item>& bag = m_kBags[session];
  QdBase_Item moved = At(session, source);
  QdBase_Item other = At(session, target);
  bag.erase(source);
  bag.erase(target);
  if (!other.IsEmpty()) bag[source] = std::move(other);
  if (!moved.IsEmpty()) bag[target] = std::move(moved);
}

}  // namespace testserver
