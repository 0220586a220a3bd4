#pragma once
// The demo's system inventory and cash-shop catalogue (inventory.xml). At
// the switch log-in the catalogue goes out (4002: its categories and
// articles, uncompressed). Once the player's map is applied, the items of
// the file wait in a system inventory (202). A get request (203: records
// of an item GUID, a target and the auto-place flag) for items still
// waiting is answered with its result (204) and the item change that puts
// them into the bag of other items (12348), from slot 20 on whatever the
// target; a request naming an item that does not wait is refused (204
// with result 1) with its reason. Nothing is kept when a session leaves.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/items/QdBase_Item.h"
#include "tools/testserver/DemoInventoryFile.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoInventory {
 public:
  // The first bag slot taken items go to: the slots before are the
  // drops' and the moves'.
  static constexpr uint8_t kFirstTakenSlot = 20;

  DemoInventory(DemoInventoryFile file, PlayerBags& bags) : m_kFile(std::move(file)), m_kBags(bags) {}

  void Register(WorldPacketTable& table);
  Kt::Stream Catalogue() const;
  const DemoInventoryFile& File() const { return m_kFile; }
  // The player's map is applied: the file's items wait for the player,
  // once a session.
  void HandOver(WorldStep& step);

 private:
  WorldAnswer OnGet(WorldStep& step, Kt::Stream& body);

  const DemoInventoryFile m_kFile;
  PlayerBags& m_kBags;
  std::map<Kt::GUID, std::map<Kt::GUID, QdBase_Item>> m_kWaiting;  // by session GUID, the items by their GUID
};

}  // namespace testserver
