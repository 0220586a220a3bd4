/*
 * Turns the bytes of a trade half into a TradeHalf, writes the notice that tells one, and weighs a
 * half against its owner's bag and purse. Reading checks the form alone and the refusal checks the
 * holdings, so a half needs both before it counts as one its owner can give. Neither step changes
 * a bag or a purse.
 */
#include "tools/testserver/TradeHalf.h"

#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

// An item position and the shortest item after it.
constexpr uint32_t kItemBytes = 2 + 1;

}  // namespace

// On false the half may be partly filled: its fields count only after true.
bool ReadTradeHalf(Kt::Stream& body, TradeHalf& half) {
  uint32_t count = 0;
  // The count comes from the client, so it is bounded before the vector grows by it. With 8 bytes
  // left, 8 / 3 leaves room for 2 items and a count of 3 is refused here.
  if (!ReadClientValue(body, half.trade) || !ReadClientValue(body, half.sender) || !ReadClientValue(body, count) ||
      count > kMostTradeItems || count > body.RemainSize() / kItemBytes) {
    return false;
  }
  half.offers.assign(count, TradeOffer());
  for (TradeOffer& offer : half.offers) {
    if (!ReadClientValue(body, offer.pos.x) || !ReadClientValue(body, offer.pos.y) ||
        !offer.item.ReadFromPacket(body)) {
      return false;
    }
  }
  uint8_t ready = 0, fromReadyButton = 0;
  if (!ReadClientValue(body, half.coins) || !ReadClientValue(body, ready) ||
      !ReadClientValue(body, fromReadyButton) || !AtBodyEnd(body) || ready > 1 || fromReadyButton > 1 ||
      half.coins < 0) {
    return false;
  }
  half.ready = ready != 0;
  half.fromReadyButton = fromReadyButton != 0;
  return true;
}

Kt::Stream MakeTradeHalfNotice(const Kt::GUID& trade, const Kt::GUID& sender, const std::vector<TradeOffer>& offers,
                               int64_t coins, bool ready) {
  Kt::Stream packet(kTradeItemNotice);
  packet.Push(kTradeHalfTold);
  packet.Push(trade);
  packet.Push(sender);
  packet.Push(static_cast<uint32_t>(offers.size()));
  for (const TradeOffer& offer : offers) {
    packet.Push(offer.pos.x);
    packet.Push(offer.pos.y);
    offer.item.WriteToPacket(packet);
  }
  packet.Push(coins);
  packet.Push(static_cast<uint8_t>(ready ? 1 : 0));
  return packet;
}

std::string TradeHalfRefusal(const PlayerBags& bags, const PlayerPurse& purse, const Kt::GUID& session,
                             const std::vector<TradeOffer>& offers, int64_t coins) {
  for (size_t i = 0; i < offers.size(); ++i) {
    const QdBase_Item held = bags.At(session, offers[i].pos);
    if (held.IsEmpty() || held.ItemNo() != offers[i].item.ItemNo() || held.Count() != offers[i].item.Count()) {
      return TradeItemText(offers[i].item) + " not held at " + PosText(offers[i].pos);
    }
    // Each place is compared with the ones before it. A stack offered twice would pass the check
    // above both times, since the bag holds it each time it is asked.
    for (size_t j = 0; j < i; ++j) {
      if (offers[j].pos == offers[i].pos) return PosText(offers[i].pos) + " offered twice";
    }
  }
  const int64_t money = purse.Of(session);
  if (coins > money) return Copper(coins) + " offered, " + Copper(money) + " held";
  return "";
}

std::string TradeItemText(const QdBase_Item& item) {
  return "item " + std::to_string(item.ItemNo()) + " x" + std::to_string(item.Count());
}

}  // namespace testserver
