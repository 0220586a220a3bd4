#pragma once
// The fitting of a card item into an open, empty socket of an item (17108):
// the card's position, the item's position, the insurance item's number and
// how many of it were added. The card goes into the first such socket in
// which the table dump's card table gives it a card number; the card item
// is used up and the answer is 17109 code 0, fitted, with the card item's
// number, then the item change of both. Nothing at either place, or no
// socket for the card, is refused with a log line and its code. The
// demo's fittings always succeed and take no insurance on the server.
#include <cstdint>

#include "tools/testserver/DemoSocketCards.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class CardFit {
 public:
  static constexpr int32_t kFitted = 0;
  // 17109's refusals: nothing lies there, no socket takes the card.
  static constexpr int32_t kNoItem = static_cast<int32_t>(0x80004451);
  static constexpr int32_t kNoSocket = static_cast<int32_t>(0x80004453);

  CardFit(PlayerBags& bags, const DemoSocketCards& cards) : m_kBags(bags), m_kCards(cards) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnFit(WorldStep& step, Kt::Stream& body);
  static void SendResult(WorldStep& step, int32_t code, int32_t cardItemNo);

  PlayerBags& m_kBags;
  const DemoSocketCards& m_kCards;
};

}  // namespace testserver
