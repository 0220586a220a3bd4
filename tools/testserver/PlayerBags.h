#pragma once
// What each character holds in the bags: picked-up drops go into the bag of
// other items (inventory 3), between whose slots items move; the starting
// bag, the item work and the cash shop reach other inventories too. A
// session's requests reach the bags of the character it plays on the map,
// which are kept while the server runs: its next session finds them as the
// last one left them, and its own record at the map entry carries them.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

namespace testserver {

class MapPlayers;

class PlayerBags {
 public:
  static constexpr uint8_t kOtherItems = 3;
  static constexpr uint8_t kLastSlot = 255;

  // Without the players each session holds bags of its own.
  explicit PlayerBags(const MapPlayers* players = nullptr) : m_pkPlayers(players) {}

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
  // The first free slot of the inventory among its first slots, and how
  // many of them are free.
  std::optional<SItemPos> FirstFree(const Kt::GUID& session, uint8_t kind, size_t slots) const;
  size_t FreeSlotsOf(const Kt::GUID& session, uint8_t kind, size_t slots) const;
  // Puts the item at the position, over what lay there.
  void Place(const Kt::GUID& session, const SItemPos& pos, const QdBase_Item& item);
  // The item at the position; empty when none.
  QdBase_Item At(const Kt::GUID& session, const SItemPos& pos) const;
  // Empties the position.
  void Take(const Kt::GUID& session, const SItemPos& pos);
  // Swaps what the two positions hold.
  void Swap(const Kt::GUID& session, const SItemPos& source, const SItemPos& target);
  // What the character holds, by position: what its record carries.
  const std::map<SItemPos, QdBase_Item>& HeldBy(const Kt::GUID& character) const;

 private:
  using Bag = std::map<SItemPos, QdBase_Item>;
  Bag& BagOf(const Kt::GUID& session) { return m_kBags[Holder(session)]; }
  const Bag* FindBag(const Kt::GUID& session) const;
  Kt::GUID Holder(const Kt::GUID& session) const;

  const MapPlayers* m_pkPlayers;
  std::map<Kt::GUID, Bag> m_kBags;  // by character GUID (a session's own without the players)
};

}  // namespace testserver
