#pragma once
// The rarity amplify of an item in the bags (17767): the item's position
// and the insurance's, (0, 0) for none. The item rises one amplify level;
// the amplify table's row for that level names what it takes: its count
// of amplify stones and of its material from the bag of other items and,
// when the request names one, one piece of its insurance item. All of it
// is told in one item change before the answer (17768: success, a byte 0
// and the item as it is now). The server takes no money and never fails.
// An empty position, a bound or sealed item, an item at its last level, a
// stone, material or insurance short is refused with a log line and its
// code; a body not of its fields closes the session.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/DemoAmplifyCosts.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class RarityAmplify {
 public:
  static constexpr int32_t kAmplified = 0;
  // 17768's refusals: nothing there, an item that cannot be amplified, its
  // last level, too few stones, too little material, no insurance there.
  static constexpr int32_t kNoItem = static_cast<int32_t>(0x80004BD1);
  static constexpr int32_t kCannotAmplify = static_cast<int32_t>(0x80004BD2);
  static constexpr int32_t kLastLevel = static_cast<int32_t>(0x80004BD3);
  static constexpr int32_t kFewStones = static_cast<int32_t>(0x80004BD5);
  static constexpr int32_t kFewMaterial = static_cast<int32_t>(0x80004BD8);
  static constexpr int32_t kNoInsurance = static_cast<int32_t>(0x80004BD9);

  RarityAmplify(PlayerBags& bags, const DemoAmplifyCosts& costs) : m_kBags(bags), m_kCosts(costs) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnAmplify(WorldStep& step, Kt::Stream& body);
  // The refusal's code, with its log line; 0 when the item can rise.
  int32_t Refusal(WorldStep& step, const SItemPos& target, const SItemPos& insurance) const;
  // Takes what the step costs, with an event for each position.
  void TakeCost(WorldStep& step, const DemoAmplifyCost& cost, const SItemPos& insurance,
                std::vector<QdItemChangeEvent>& events);
  static void SendRefusal(WorldStep& step, int32_t code);

  PlayerBags& m_kBags;
  const DemoAmplifyCosts& m_kCosts;
};

}  // namespace testserver
