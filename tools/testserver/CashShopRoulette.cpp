/*
 * Spends a coin on a roll, draws items in turn and hands over the one drawn last. The handlers
 * share m_kRolls, with one entry for a session: OnStart opens it, OnReload and OnTake refuse
 * without an open one, and OnTake closes it. The bags are changed before the client is told. The
 * entry stays after a take, which keeps the session's draw count running until it leaves.
 */
#include "tools/testserver/CashShopRoulette.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/text/Stream.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr int32_t kSuccess = 0;

void SendResult(WorldStep& step, uint16_t type, uint32_t result) {
  Kt::Stream packet(type);
  packet.Push(result);
  step.Send(std::move(packet));
}

// One of the drawn item, as the roll's result and its hand-over tell it.
QdBase_Item OneOf(int32_t itemNo) {
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(1);
  return item;
}

}  // namespace

void CashShopRoulette::Register(WorldPacketTable& table) {
  table.Add(kShopRouletteStart, [this](WorldStep& step, Kt::Stream& body) { return OnStart(step, body); });
  table.Add(kShopRouletteReload, [this](WorldStep& step, Kt::Stream& body) { return OnReload(step, body); });
  table.Add(kShopRouletteTake, [this](WorldStep& step, Kt::Stream& body) { return OnTake(step, body); });
  // A roll still open goes with the session: its coin is not put back and its item is not handed
  // over.
  table.AddLeave([this](const Kt::GUID& session) { m_kRolls.erase(session); });
}

WorldAnswer CashShopRoulette::OnStart(WorldStep& step, Kt::Stream& body) {
  SItemPos coinAt;
  if (!ReadClientValue(body, coinAt) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const Kt::GUID& session = step.key.SessionGuid;
  const QdBase_Item before = m_kBags.At(session, coinAt);
  // An empty catalogue is refused here before the coin is taken, and Draw counts on that, since it
  // takes a remainder by the number of items.
  if (before.ItemNo() != kCoin || m_kGacha.Items().empty()) {
    SendResult(step, kShopRouletteStarted, kNoCoin);
    step.Log("gacha roll refused: no coin at " + PosText(coinAt) + " (17511)");
    return WorldAnswer::Taken;
  }
  QdBase_Item after;
  // From a stack of 5 coins, 4 are placed back; a last coin is taken out, and the still empty item
  // then stands for the slot in the change.
  if (before.Count() > 1) {
    after = before;
    after.SetCount(static_cast<uint16_t>(before.Count() - 1));
    m_kBags.Place(session, coinAt, after);
  } else {
    m_kBags.Take(session, coinAt);
  }
  step.Send(MakeItemChange(step.character.guid, {PositionChange(coinAt, before, after)}));
  // The entry is reused, not replaced, so its draws go on from the session's earlier rolls.
  Roll& roll = m_kRolls[session];
  roll.open = true;
  roll.reloadsLeft = kReloads;
  Kt::Stream started(kShopRouletteStarted);
  started.Push(kSuccess);
  started.Push(kReloads);
  step.Send(std::move(started));
  step.Log("gacha roll for the coin at " + PosText(coinAt) + ", " + std::to_string(after.Count()) + " left (12348, 17511)");
  Draw(step, roll);
  return WorldAnswer::Taken;
}

WorldAnswer CashShopRoulette::OnReload(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  const auto found = m_kRolls.find(step.key.SessionGuid);
  // With kReloads at 1, the first reload lowers the count to 0 and a second one is refused.
  if (found == m_kRolls.end() || !found->second.open || found->second.reloadsLeft < 1) {
    SendResult(step, kShopRoulette, kNoRoll);
    step.Log("gacha reload refused: no roll with a reload left (17513)");
    return WorldAnswer::Taken;
  }
  --found->second.reloadsLeft;
  Draw(step, found->second);
  return WorldAnswer::Taken;
}

void CashShopRoulette::Draw(WorldStep& step, Roll& roll) const {
  const std::vector<int32_t>& items = m_kGacha.Items();
  // With three items, the draws 0, 1, 2 and 3 land on the indexes 0, 1, 2 and 0.
  roll.drawn = items[roll.draws++ % items.size()];
  Kt::Stream roulette(kShopRoulette);
  roulette.Push(kSuccess);
  roulette.Push(uint32_t{1});
  OneOf(roll.drawn).WriteToPacket(roulette);
  roulette.Push(static_cast<uint32_t>(items.size()));
  for (const int32_t item : items) CashShopGacha::PushItem(roulette, item);
  roulette.Push(roll.reloadsLeft);
  step.Send(std::move(roulette));
  step.Log("the gacha's roulette lands on item " + std::to_string(roll.drawn) + ", " +
           std::to_string(roll.reloadsLeft) + " reloads left (17513)");
}

WorldAnswer CashShopRoulette::OnTake(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  const Kt::GUID& session = step.key.SessionGuid;
  const auto found = m_kRolls.find(session);
  if (found == m_kRolls.end() || !found->second.open) {
    SendResult(step, kShopRouletteTaken, kNoRoll);
    step.Log("gacha take refused: no roll (17515)");
    return WorldAnswer::Taken;
  }
  const QdBase_Item won = OneOf(found->second.drawn);
  const std::optional<SItemPos> slot = m_kBags.Put(session, won);
  // The roll stays open, so the client can ask again once there is room and gets the same item.
  if (!slot) {
    SendResult(step, kShopRouletteTaken, kNoRoom);
    step.Log("gacha take refused: the bag of other items is full (17515)");
    return WorldAnswer::Taken;
  }
  // Closed only once Put has found a slot; a second take is then refused, so a roll pays out once.
  found->second.open = false;
  step.Send(MakeItemChange(step.character.guid, {PositionChange(*slot, QdBase_Item(), won)}));
  Kt::Stream taken(kShopRouletteTaken);
  taken.Push(kSuccess);
  taken.Push(uint32_t{1});
  won.WriteToPacket(taken);
  step.Send(std::move(taken));
  step.Log("the gacha hands item " + std::to_string(won.ItemNo()) + " over into " + PosText(*slot) + " (12348, 17515)");
  return WorldAnswer::Taken;
}

}  // namespace testserver
