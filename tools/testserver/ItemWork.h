#pragma once
// The work done on the player's items: the starting bag the character
// finds on entering the map (its plus levels of the weapon's plus kind),
// and the plus upgrade (13001) and binding
// (16261) of an item in the bags. Each request is logged and, when the item
// lies at its position, answered with success (13002 code 1, 16262 code 0)
// and the item change that raises the item's plus level (a first upgrade
// giving it a weapon's plus kind) or binds it. A request for an empty
// position, or an upgrade past the highest plus level, is refused with a
// log line and the failure's code, so the client's wait ends.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/DemoBag.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class ItemWork {
 public:
  // 13002's refusals: an item that cannot be upgraded, one at its highest
  // level; 16262's for an item not found.
  static constexpr int32_t kNotUpgradable = 7;
  static constexpr int32_t kHighestLevel = 8;
  static constexpr int32_t kItemNotFound = static_cast<int32_t>(0x8000400E);
  // The widest plus level the item's five bits hold.
  static constexpr uint32_t kMaxPlusLevel = 31;

  ItemWork(PlayerBags& bags, std::vector<DemoBagItem> startingBag)
      : m_kBags(bags), m_kStartingBag(std::move(startingBag)) {}

  void Register(WorldPacketTable& table);
  // Puts the starting bag's items into the bags with their item change,
  // once a character: a later map ready, of this session or a later one,
  // gives nothing, even where an item was moved away (the bags are kept).
  void GiveStartingBag(WorldStep& step);

 private:
  WorldAnswer OnPlusUpgrade(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnBind(WorldStep& step, Kt::Stream& body);
  // The item at the position, with a refusal logged when there is none.
  bool TakeItem(WorldStep& step, const std::string& work, const SItemPos& pos, QdBase_Item& item) const;
  static void SendPlusResult(WorldStep& step, int32_t code);

  PlayerBags& m_kBags;
  const std::vector<DemoBagItem> m_kStartingBag;
  std::set<Kt::GUID> m_kGiven;  // the characters given the starting bag
};

}  // namespace testserver
