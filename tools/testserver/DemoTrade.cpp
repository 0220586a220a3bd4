/*
 * Keeps at most one open trade per session in m_kTrades and moves it along as the client's packets
 * come in. Asking adds the entry, an accepted half overwrites what it holds, and confirming,
 * giving up or the session's leaving erases it. A body that does not read as expected is Malformed
 * and changes nothing; a request that reads well but cannot be met is logged and Taken. Bag and
 * purse change only in Exchange, which OnConfirm reaches after checking the stored half again.
 */
#include "tools/testserver/DemoTrade.h"

#include <utility>

#include "base/text/TextConvert.h"
#include "rules/items/QdItemChangeEvent.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"
#include "tools/testserver/TradeHalf.h"

namespace testserver {

namespace {

QdBase_Item OfferedItem() {
  QdBase_Item item;
  item.Guid(Kt::GUID(std::string(DemoTrade::kOfferedGuid)));
  item.SetItemNo(DemoTrade::kOfferedItem);
  item.SetCount(DemoTrade::kOfferedCount);
  // No date of making: the same bytes in every session.
  item.SetCreateDate(Kt::PackedTime());
  return item;
}

}  // namespace

// The bags and the purse are held by reference and must outlive this object.
DemoTrade::DemoTrade(std::optional<DemoCharacter> partner, PlayerBags& bags, PlayerPurse& purse)
    : m_kPartner(std::move(partner)), m_kOffered(OfferedItem()), m_kBags(bags), m_kPurse(purse) {}

void DemoTrade::Register(WorldPacketTable& table) {
  // The handlers capture this, so the object must stay at its address for as long as the table may
  // call them.
  table.Add(kTradeAsk, [this](WorldStep& step, Kt::Stream& body) { return OnAsk(step, body); });
  table.Add(kTradeItemRequest, [this](WorldStep& step, Kt::Stream& body) { return OnHalf(step, body); });
  table.Add(kTradeConfirm, [this](WorldStep& step, Kt::Stream& body) { return OnConfirm(step, body); });
  table.Add(kTradeGiveUp, [this](WorldStep& step, Kt::Stream& body) { return OnGiveUp(step, body); });
  table.AddLeave([this](const Kt::GUID& session) { m_kTrades.erase(session); });
}

WorldAnswer DemoTrade::OnAsk(WorldStep& step, Kt::Stream& body) {
  std::wstring name;
  if (!ReadClientText(body, name) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const std::string what = "trade asked of \"" + MB(name) + "\"";
  std::string refusal;
  // The missing partner is tested first, which keeps the later tests from dereferencing an empty
  // optional. Names are folded on both sides, so the case the player types does not matter.
  if (!m_kPartner || FoldCase(name) != FoldCase(m_kPartner->name)) refusal = "nobody of that name trades here";
  else if (m_kPartner->guid == step.character.guid) refusal = "the player's own character";
  else if (m_kTrades.count(step.key.SessionGuid) != 0) refusal = "a trade is open";
  if (!refusal.empty()) {
    step.Log(what + " refused: " + refusal);
    SendRefusal(step, kPartnerBusy);
    return WorldAnswer::Taken;
  }
  // The count above was zero, so this makes a fresh entry: no offers, no coins, not ready. A
  // confirmation is refused until OnHalf stores a ready half.
  Trade& trade = m_kTrades[step.key.SessionGuid];
  trade.guid.Generate();
  step.Log(what + ": trade " + MB(trade.guid.str()) + " open, " + MB(m_kPartner->name) + " offers " +
           TradeItemText(m_kOffered) + " and " + Copper(kOfferedCoins) + " (13211, 13215)");
  Kt::Stream opened(kTradeOpened);
  opened.Push(trade.guid);
  opened.Push(m_kPartner->guid);
  step.Send(std::move(opened));
  SendPartnersHalf(step, trade.guid);
  return WorldAnswer::Taken;
}

void DemoTrade::SendPartnersHalf(WorldStep& step, const Kt::GUID& trade) const {
  // Her herbs lie in no bag of the player's: the place is hers.
  step.Send(MakeTradeHalfNotice(trade, m_kPartner->guid, {TradeOffer{SItemPos(PlayerBags::kOtherItems, 0), m_kOffered}},
                                kOfferedCoins, true));
}

WorldAnswer DemoTrade::OnHalf(WorldStep& step, Kt::Stream& body) {
  TradeHalf half;
  if (!ReadTradeHalf(body, half)) return WorldAnswer::Malformed;
  const auto found = m_kTrades.find(step.key.SessionGuid);
  // The GUID is compared as well, so a late half of an ended trade cannot land in the one now
  // open.
  if (found == m_kTrades.end() || found->second.guid != half.trade) {
    step.Log("trade " + MB(half.trade.str()) + " refused: partner busy");
    SendRefusal(step, kPartnerBusy);
    return WorldAnswer::Taken;
  }
  const std::string what = "the player's half of trade " + MB(half.trade.str()) + ": " +
                           std::to_string(half.offers.size()) + " items, " + Copper(half.coins) +
                           (half.ready ? ", ready" : ", not ready");
  // Bag and purse are looked at only when the sender is the player's own character. An empty text
  // means the half is accepted; after a refusal the stored half stays as it was.
  const std::string refusal = half.sender != step.character.guid
                                  ? "another sender"
                                  : TradeHalfRefusal(m_kBags, m_kPurse, step.key.SessionGuid, half.offers, half.coins);
  if (!refusal.empty()) {
    step.Log(what + " refused: " + refusal);
    SendRefusal(step, kFailed);
    return WorldAnswer::Taken;
  }
  Trade& trade = found->second;
  // The offers are moved out of half here, so the notice below must read them from trade.
  trade.offers = std::move(half.offers);
  trade.coins = half.coins;
  trade.ready = half.ready;
  step.Log(what + " (13215)");
  step.Send(MakeTradeHalfNotice(half.trade, half.sender, trade.offers, trade.coins, trade.ready));
  // A change of a half withdraws both ready marks: she looks again and is
  // ready again.
  SendPartnersHalf(step, half.trade);
  return WorldAnswer::Taken;
}

WorldAnswer DemoTrade::OnConfirm(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  const auto found = m_kTrades.find(step.key.SessionGuid);
  if (found == m_kTrades.end() || !found->second.ready) {
    step.Log(std::string("trade confirmation refused: ") +
             (found == m_kTrades.end() ? "no trade open" : "the player's half is not ready"));
    return WorldAnswer::Taken;
  }
  // A copy, since the erase ends the entry found points to. The trade is over from here on
  // whatever the outcome: after a failure the player has to ask again.
  const Trade trade = found->second;
  m_kTrades.erase(found);
  // The bag or the purse may have changed since the half was told.
  std::string failed = TradeHalfRefusal(m_kBags, m_kPurse, step.key.SessionGuid, trade.offers, trade.coins);
  int32_t result = kEndFailed;
  // Room is looked at only for a half that still holds, so kCannotCarry goes out just when the
  // full bag is the sole obstacle.
  if (failed.empty() && !HasRoom(step, trade)) {
    failed = "the bag of other items is full";
    result = kCannotCarry;
  }
  if (!failed.empty()) {
    step.Log("trade " + MB(trade.guid.str()) + " failed: " + failed + " (13218)");
    Kt::Stream end(kTradeResult);
    end.Push(result);
    end.Push(step.character.guid);
    step.Send(std::move(end));
    return WorldAnswer::Taken;
  }
  // An entry exists only if OnAsk saw a partner, so m_kPartner holds a value here. Both
  // confirmations go out ahead of the item and coin changes.
  for (const Kt::GUID& side : {step.character.guid, m_kPartner->guid}) {
    Kt::Stream confirmed(kTradeConfirmed);
    confirmed.Push(side);
    step.Send(std::move(confirmed));
  }
  Exchange(step, trade);
  return WorldAnswer::Taken;
}

WorldAnswer DemoTrade::OnGiveUp(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  const auto found = m_kTrades.find(step.key.SessionGuid);
  if (found == m_kTrades.end()) {
    step.Log("trade given up refused: no trade open");
    return WorldAnswer::Taken;
  }
  step.Log("trade " + MB(found->second.guid.str()) + " given up (13218)");
  m_kTrades.erase(found);
  // The failure the client shows nothing of, naming the player.
  Kt::Stream end(kTradeResult);
  end.Push(kFailed);
  end.Push(step.character.guid);
  step.Send(std::move(end));
  return WorldAnswer::Taken;
}

// Her herbs need a free slot of the other items, or one the player's half
// leaves.
bool DemoTrade::HasRoom(const WorldStep& step, const Trade& trade) const {
  if (m_kBags.FreeSlots(step.key.SessionGuid) != 0) return true;
  // With the bag full, one stack offered from the other items is enough, because Exchange takes it
  // out before the herbs go in. An offer from another bag frees no slot for them.
  for (const TradeOffer& offer : trade.offers) {
    if (offer.pos.x == PlayerBags::kOtherItems) return true;
  }
  return false;
}

// The player's half leaves the bag and the purse, the walker's comes in:
// her herbs into the first free slot of the other items, once the player's
// own items have left theirs.
void DemoTrade::Exchange(WorldStep& step, const Trade& trade) {
  const Kt::GUID& session = step.key.SessionGuid;
  std::vector<QdItemChangeEvent> events;
  std::string given;
  for (const TradeOffer& offer : trade.offers) {
    // Copied before Take, since the change event and the log line both need the item that lay
    // there.
    const QdBase_Item before = m_kBags.At(session, offer.pos);
    m_kBags.Take(session, offer.pos);
    events.push_back(PositionChange(offer.pos, before, QdBase_Item()));
    given += ", gives " + TradeItemText(before) + " from " + PosText(offer.pos);
  }
  // Must follow the loop: in a full bag the only free slot is one the loop has just emptied.
  const SItemPos slot = m_kBags.Put(session, m_kOffered).value();  // HasRoom saw the slot
  events.push_back(PositionChange(slot, QdBase_Item(), m_kOffered));
  step.Send(MakeItemChange(step.character.guid, events));
  // One net change: for 40 copper given the purse gains 150 - 40 = 110, for 200 it loses 50.
  m_kPurse.Change(step, kOfferedCoins - trade.coins);  // the half's coins were checked against the purse
  step.Log("trade " + MB(trade.guid.str()) + " done" + given + (trade.coins != 0 ? " and " + Copper(trade.coins) : "") +
           ", takes " + TradeItemText(m_kOffered) + " into " + PosText(slot) + " and " +
           Copper(kOfferedCoins) + ", money " + Copper(m_kPurse.Of(session)) + " (13217, 12348, 12441, 13218)");
  Kt::Stream result(kTradeResult);
  result.Push(kDone);
  step.Send(std::move(result));
}

void DemoTrade::SendRefusal(WorldStep& step, int32_t result) {
  Kt::Stream answer(kTradeItemNotice);
  answer.Push(result);
  step.Send(std::move(answer));
}

}  // namespace testserver
