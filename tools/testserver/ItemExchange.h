#pragma once
// The item exchange at the guide (17131): the exchange kind, the
// material's position and the target. The demo's one trade, the socket
// card exchange (kind 7), takes three socket card shards from the stacks
// of the other items and gives one socket card, told in one item change;
// the answer (17132) is the success code and the target given. Another
// kind or target, a position that does not hold the shards, too few of
// them or no room for the card is refused with a log line and the
// refusal's code; a request whose fields do not fill its body exactly
// closes the session.
#include <cstdint>

#include "tools/testserver/DemoItemAmounts.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class ItemExchange {
 public:
  static constexpr int32_t kExchanged = 0;
  static constexpr int32_t kRefused = static_cast<int32_t>(0x80004402);
  // The trade of demo/tables/store_trade.txt.
  static constexpr int32_t kKind = 7;
  static constexpr int32_t kMaterial = 31303;
  static constexpr int32_t kNeeded = 3;
  static constexpr int32_t kTarget = 31304;
  static constexpr int32_t kGiven = 1;

  ItemExchange(PlayerBags& bags, const DemoItemAmounts& amounts) : m_kBags(bags), m_kAmounts(amounts) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnExchange(WorldStep& step, Kt::Stream& body);
  static void SendResult(WorldStep& step, int32_t code);

  PlayerBags& m_kBags;
  const DemoItemAmounts& m_kAmounts;
};

}  // namespace testserver
