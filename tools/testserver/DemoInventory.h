#pragma once
// The demo's system inventory and cash-shop catalogue (inventory.xml). At
// the switch log-in the catalogue goes out (4002: its categories and
// articles, uncompressed). Once the player's map is applied, the items of
// the file wait in the character's system inventory (202), told once a
// session: each character is given them once, and what it has not taken
// waits for its next session. A get request (203: records of an item GUID,
// a target and the auto-place flag) for items still waiting is answered
// with its result (204) and the item change that puts them into the bag of
// other items (12348), from slot 20 on whatever the target; a request
// naming an item that does not wait is refused (204 with result 1) with
// its reason.
#include <cstdint>
#include <map>
#include <set>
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
  // The player's map is applied: what waits for the character is told,
  // once a session; the file's items wait from its first session on.
  void HandOver(WorldStep& step);

 private:
  WorldAnswer OnGet(WorldStep& step, Kt::Stream& body);

  const DemoInventoryFile m_kFile;
  PlayerBags& m_kBags;
  std::map<Kt::GUID, std::vector<QdBase_Item>> m_kWaiting;  // by character GUID, in the file's order
  std::set<Kt::GUID> m_kTold;  // the sessions told what waits
};

}  // namespace testserver
