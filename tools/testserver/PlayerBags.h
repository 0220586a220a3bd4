#pragma once
// What each session's player holds in the bags: picked-up drops go into the
// bag of other items (inventory 3), between whose slots items move; the
// starting bag and the item work reach other inventories too. Nothing is
// kept when a session leaves.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

namespace testserver {

class PlayerBags {
 public:
  static constexpr uint8_t kOtherItems = 3;
  static constexpr uint8_t kLastSlot = 255;

  // Puts the item into the first free slot of the other items from the one
  // given and says which; none when every slot from there holds an item,
  // which stays as it is.
  std::optional<SItemPos> Put(const Kt::GUID& session, const QdBase_Item& item, uint8_t firstSlot = 0);
  // The first slot of the other items holding the item's number with room
  // for its count under the maximum amount; none when no stack has room.
  std::optional<SItemPos> StackFor(const Kt::GUID& session, const QdBase_Item& item, int32_t maxAmount) const;
  // The slots of the other items holding the item number, in slot order.
  std::vector<SItemPos> Holding(const Kt::GUID& session, int32_t itemNo) const;
  // How many slots of the other items from the one given are free.
  size_t FreeSlots(const Kt::GUID& session, uint8_t firstSlot = 0) const;
  // Puts the item at the position, over what lay there.
  void Place(const Kt::GUID& session, const SItemPos& pos, const QdBase_Item& item);
  // The item at the position; empty when none.
  QdBase_Item At(const Kt::GUID& session, const SItemPos& pos) const;
  // Empties the position.
  void Take(const Kt::GUID& session, const SItemPos& pos);
  // Swaps what the two positions hold.
  void Swap(const Kt::GUID& session, const SItemPos& source, const SItemPos& target);
  void Leave(const Kt::GUID& session) { m_kBags.erase(session); }

 private:
  std::map<Kt::GUID, std::map<SItemPos, QdBase_Item>> m_kBags;  // by session GUID, the items by position
};

}  // namespace testserver
