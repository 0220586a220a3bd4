#pragma once
// The coin changer's store: a talk with the coin-changer NPC opens it
// (14202: kind 0, the store's GUID, its goods priced in coins, item
// 20200188), and the store purchase (14203) paid in coins (payment kind 1)
// takes the goods' coin price, times the count, from the stacks of the
// other items and gives the goods onto a stack with room or into a free
// slot, told in one item change (12348). A purchase with no store opened
// by a talk of the session, another store, another payment, goods the
// store does not sell, a count outside 1 to kMostBought, too few coins or
// no room is refused with a log line and changes nothing; a body of
// another size closes the session. The coin making is a making
// definition of the mixers' module.
#include <cstdint>
#include <set>
#include <string>

#include "base/text/GUID.h"
#include "tools/testserver/DemoItemAmounts.h"
#include "tools/testserver/NpcTalk.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class CoinChanger {
 public:
  // The coin changer of All_Npc.xml; its store carries its GUID.
  static constexpr const char* kNpcGuid = "6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A03";
  static constexpr int32_t kCoin = 20200188;
  static constexpr uint8_t kStoreKind = 0;
  static constexpr uint8_t kPaidInCoins = 1;
  // A store's stock is a few stacks at a time.
  static constexpr int32_t kMostBought = 99;

  CoinChanger(PlayerBags& bags, const DemoItemAmounts& amounts) : m_kBags(bags), m_kAmounts(amounts) {}

  void Register(WorldPacketTable& table, NpcTalk& talk);

 private:
  void OpenStore(WorldStep& step);
  WorldAnswer OnBuy(WorldStep& step, Kt::Stream& body);
  // Why the purchase is refused; empty when it may go ahead.
  std::string Refusal(WorldStep& step, const Kt::GUID& store, uint8_t kind, uint8_t payment, int32_t itemNo,
                      int32_t count) const;

  PlayerBags& m_kBags;
  const DemoItemAmounts& m_kAmounts;
  // The sessions whose talk opened the store.
  std::set<Kt::GUID> m_kOpen;
};

}  // namespace testserver
