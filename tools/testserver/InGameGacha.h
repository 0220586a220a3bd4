#pragma once
// The demo's in-game gacha over the cash shop's catalogue: its one type (1)
// holds the items the catalogue's goods deliver, for both class groups
// (up to level 50 and above), one draw for kDrawPrice cash. The list request
// (17504) is answered with the player's balances (12441) and the list
// (17505, to the in-game gacha); a draw for cash (17508) hands out the
// items in the list's order, each into the cash inventory through the cash
// shop's account (12441, 12348), answers with the item earned (17502) and
// tells the earning with the player's name (17506; the demo's map holds
// the one player, who hears it).
// A draw of another type, without the cash or without room is answered
// with its failure and changes nothing; the list request of the cash
// shop's gacha (flag 1) is answered by that gacha, another flag is logged
// and not served.
#include <cstdint>
#include <map>
#include <vector>

#include "base/text/GUID.h"
#include "tools/testserver/CashShop.h"
#include "tools/testserver/DemoInventoryFile.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class CashShopGacha;

class InGameGacha {
 public:
  static constexpr int32_t kDrawPrice = 100;
  static constexpr uint8_t kType = 1;
  // The client's failures: a type without items, too little cash, no room.
  static constexpr uint32_t kNoSuchType = 0x80004519u;
  static constexpr uint32_t kTooLittleCash = 0x8000451Du;
  static constexpr uint32_t kNoRoom = 0x8000451Bu;

  InGameGacha(const DemoInventoryFile& catalogue, CashShop& shop, const CashShopGacha& shopGacha);

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnList(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnDrawForCash(WorldStep& step, Kt::Stream& body);

  std::vector<int32_t> m_kItems;
  CashShop& m_kShop;
  const CashShopGacha& m_kShopGacha;
  std::map<Kt::GUID, size_t> m_kDraws;  // by session GUID
};

}  // namespace testserver
