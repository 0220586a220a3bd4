/*
 * Runs a trade between two players' sessions as two mirrored Side entries in m_kSides, one per
 * session, sharing a trade GUID. OnAsk creates both, OnHalf fills in a side's offer, OnConfirm
 * marks it agreed, and the second agreement runs Exchange, which checks the halves again and moves
 * items and coins. OnGiveUp, Exchange and OnTick close a trade with a result notice. The half,
 * confirm and give-up handlers return NotTaken for a session without an entry, leaving the request
 * to other modules.
 */
#include "tools/testserver/PlayerTrade.h"

#include <utility>

#include "base/text/TextConvert.h"
#include "rules/items/QdItemChangeEvent.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

Kt::Stream TradeRefusal(int32_t result) {
  Kt::Stream answer(kTradeItemNotice);
  answer.Push(result);
  return answer;
}

Kt::Stream Confirmed(const Kt::GUID& side) {
  Kt::Stream confirmed(kTradeConfirmed);
  confirmed.Push(side);
  return confirmed;
}

// The other items the side's half frees in its owner's bag.
size_t SlotsFreed(const std::vector<TradeOffer>& offers) {
  size_t freed = 0;
  for (const TradeOffer& offer : offers) freed += offer.pos.x == PlayerBags::kOtherItems ? 1 : 0;
  return freed;
}

}  // namespace

void PlayerTrade::Register(WorldPacketTable& table) {
  table.Add(kTradeAsk, [this](WorldStep& step, Kt::Stream& body) { return OnAsk(step, body); });
  table.Add(kTradeItemRequest, [this](WorldStep& step, Kt::Stream& body) { return OnHalf(step, body); });
  table.Add(kTradeConfirm, [this](WorldStep& step, Kt::Stream& body) { return OnConfirm(step, body); });
  table.Add(kTradeGiveUp, [this](WorldStep& step, Kt::Stream& body) { return OnGiveUp(step, body); });
  table.AddTick([this](WorldStep& step) { OnTick(step); });
  // The leaver's entry alone goes; the partner's stays so that its next OnTick can find the other
  // side missing and report it.
  table.AddLeave([this](const Kt::GUID& session) { m_kSides.erase(session); });
}

bool PlayerTrade::Trading(const Kt::GUID& session) const {
  return m_kSides.count(session) != 0 || m_kWalkerTrade.Trading(session);
}

WorldAnswer PlayerTrade::OnAsk(WorldStep& step, Kt::Stream& body) {
  std::wstring name;
  if (!ReadClientText(body, name) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const MapPlayer* partner = m_kPlayers.Named(name);
  const bool trading = m_kSides.count(step.key.SessionGuid) != 0;
  // An unknown name or the player's own is left to another module, but not while a trade is open
  // here: then the answer is busy whatever the name.
  if (!trading && (partner == nullptr || partner->character.guid == step.character.guid)) {
    return WorldAnswer::NotTaken;
  }
  const std::string what = "trade asked of \"" + MB(name) + "\"";
  // The order guards the pointer: partner can be null here when this session has a side, and then
  // the first Trading is true and partner is not looked at.
  const char* busy = Trading(step.key.SessionGuid) ? "a trade is open"
                     : Trading(partner->key.SessionGuid) ? "the partner trades"
                                                         : nullptr;
  if (busy != nullptr) {
    step.Log(what + " refused: " + busy);
    step.Send(TradeRefusal(DemoTrade::kPartnerBusy));
    return WorldAnswer::Taken;
  }
  Kt::GUID trade;
  trade.Generate();
  // std::map keeps references valid across insertions, so mine survives the creation of theirs.
  // Each side stores the partner's character too, because OnTick must name a partner who can no
  // longer be looked up.
  Side& mine = m_kSides[step.key.SessionGuid];
  mine.trade = trade;
  mine.partnerSession = partner->key.SessionGuid;
  mine.partner = partner->character.guid;
  Side& theirs = m_kSides[partner->key.SessionGuid];
  theirs.trade = trade;
  theirs.partnerSession = step.key.SessionGuid;
  theirs.partner = step.character.guid;
  Kt::Stream opened(kTradeOpened);
  opened.Push(trade);
  opened.Push(partner->character.guid);
  step.Send(std::move(opened));
  Kt::Stream toPartner(kTradeOpened);
  toPartner.Push(trade);
  toPartner.Push(step.character.guid);
  MapPlayers::StepOf(*partner, step).Send(std::move(toPartner));
  step.Log(what + ": trade " + MB(trade.str()) + " open with " + partner->sessionName + " (13211 to both)");
  return WorldAnswer::Taken;
}

WorldAnswer PlayerTrade::OnHalf(WorldStep& step, Kt::Stream& body) {
  const auto found = m_kSides.find(step.key.SessionGuid);
  if (found == m_kSides.end()) return WorldAnswer::NotTaken;
  TradeHalf half;
  if (!ReadTradeHalf(body, half)) return WorldAnswer::Malformed;
  Side& side = found->second;
  const std::string what = "the half of " + MB(step.character.name) + " in trade " + MB(half.trade.str()) + ": " +
                           std::to_string(half.offers.size()) + " items, " + Copper(half.coins) +
                           (half.ready ? ", ready" : ", not ready");
  // A half for another trade is answered apart from the other refusals, which send kFailed; no
  // refusal touches the stored side.
  if (half.trade != side.trade) {
    step.Log(what + " refused: partner busy");
    step.Send(TradeRefusal(DemoTrade::kPartnerBusy));
    return WorldAnswer::Taken;
  }
  const std::string refusal = half.sender != step.character.guid
                                  ? "another sender"
                                  : TradeHalfRefusal(m_kBags, m_kPurse, step.key.SessionGuid, half.offers, half.coins);
  const MapPlayer* partner = m_kPlayers.OfSession(side.partnerSession);
  if (!refusal.empty() || partner == nullptr) {
    step.Log(what + " refused: " + (refusal.empty() ? std::string("the partner left") : refusal));
    step.Send(TradeRefusal(DemoTrade::kFailed));
    return WorldAnswer::Taken;
  }
  // The text in what was built before this move, while the offers were still there to count. A new
  // half replaces the old one whole and needs a new confirmation.
  side.offers = std::move(half.offers);
  side.coins = half.coins;
  side.ready = half.ready;
  side.confirmed = false;
  // A half sent otherwise than by the ready button takes back the partner's readiness, so
  // OnConfirm refuses the partner until it sends a ready half again.
  if (!half.fromReadyButton) {
    Side& other = m_kSides.at(side.partnerSession);
    other.ready = false;
    other.confirmed = false;
  }
  step.Send(MakeTradeHalfNotice(side.trade, step.character.guid, side.offers, side.coins, side.ready));
  MapPlayers::StepOf(*partner, step)
      .Send(MakeTradeHalfNotice(side.trade, step.character.guid, side.offers, side.coins, side.ready));
  step.Log(what + " (13215 to both)");
  return WorldAnswer::Taken;
}

WorldAnswer PlayerTrade::OnConfirm(WorldStep& step, Kt::Stream& body) {
  const auto found = m_kSides.find(step.key.SessionGuid);
  if (found == m_kSides.end()) return WorldAnswer::NotTaken;
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  Side& side = found->second;
  const MapPlayer* partner = m_kPlayers.OfSession(side.partnerSession);
  if (!side.ready || partner == nullptr) {
    step.Log(std::string("trade confirmation refused: ") + (side.ready ? "the partner left" : "the half is not ready"));
    return WorldAnswer::Taken;
  }
  side.confirmed = true;
  WorldStep to = MapPlayers::StepOf(*partner, step);
  step.Send(Confirmed(step.character.guid));
  to.Send(Confirmed(step.character.guid));
  step.Log("trade " + MB(side.trade.str()) + " confirmed by " + MB(step.character.name) + " (13217 to both)");
  // The confirmation notices go out before the exchange, so its result follows them. Exchange
  // erases both entries, so side must not be used after this call.
  if (m_kSides.at(side.partnerSession).confirmed) Exchange(step, to);
  return WorldAnswer::Taken;
}

WorldAnswer PlayerTrade::OnGiveUp(WorldStep& step, Kt::Stream& body) {
  const auto found = m_kSides.find(step.key.SessionGuid);
  if (found == m_kSides.end()) return WorldAnswer::NotTaken;
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  // Copied because the erase below destroys the entry, while the log and the partner's notice
  // still need its trade and session.
  const Side side = found->second;
  m_kSides.erase(found);
  m_kSides.erase(side.partnerSession);
  step.Log("trade " + MB(side.trade.str()) + " given up by " + MB(step.character.name) + " (13218 to both)");
  End(step, DemoTrade::kFailed, step.character.guid);
  if (const MapPlayer* partner = m_kPlayers.OfSession(side.partnerSession)) {
    WorldStep to = MapPlayers::StepOf(*partner, step);
    End(to, DemoTrade::kCancelled, step.character.guid);
  }
  return WorldAnswer::Taken;
}

// Checks one side against its owner's present bag and purse, then compares the incoming offers
// with the free slots plus those its own offers vacate. With 3 free and 2 vacated, 5 incoming
// items pass and 6 give kCannotCarry. result is written on failure alone, so the caller's value
// stands otherwise.
std::string PlayerTrade::Failure(const WorldStep& owner, const Side& side, const Side& other, int32_t& result) const {
  const Kt::GUID& session = owner.key.SessionGuid;
  const std::string refusal = TradeHalfRefusal(m_kBags, m_kPurse, session, side.offers, side.coins);
  if (!refusal.empty()) {
    result = DemoTrade::kEndFailed;
    return refusal;
  }
  if (other.offers.size() > m_kBags.FreeSlots(session) + SlotsFreed(side.offers)) {
    result = DemoTrade::kCannotCarry;
    return "the bag of other items of " + MB(owner.character.name) + " is full";
  }
  return "";
}

// Both halves leave their owners' bags and purses before either comes in.
void PlayerTrade::Exchange(WorldStep& step, WorldStep& partner) {
  // Copies, since the entries are erased before the checks run: the trade is over for both sides
  // whatever the outcome.
  const Side mine = m_kSides.at(step.key.SessionGuid);
  const Side theirs = m_kSides.at(partner.key.SessionGuid);
  m_kSides.erase(step.key.SessionGuid);
  m_kSides.erase(partner.key.SessionGuid);
  int32_t result = DemoTrade::kDone;
  std::string failed = Failure(step, mine, theirs, result);
  // Follows whichever owner's check failed, so that both clients are told the same character.
  const WorldStep* named = &step;
  if (failed.empty()) {
    failed = Failure(partner, theirs, mine, result);
    named = &partner;
  }
  if (!failed.empty()) {
    step.Log("trade " + MB(mine.trade.str()) + " failed: " + failed + " (13218 to both)");
    End(step, result, named->character.guid);
    End(partner, result, named->character.guid);
    return;
  }
  std::vector<QdItemChangeEvent> myEvents, theirEvents;
  const std::string given = Give(step, partner, mine, myEvents, theirEvents);
  const std::string taken = Give(partner, step, theirs, theirEvents, myEvents);
  // One net change per purse: halves of 100 and 30 coins take 70 from this player and give 70 to
  // the partner. Even a net of 0 sends the money notice.
  m_kPurse.Change(step, theirs.coins - mine.coins);  // both halves' coins were checked against the purses
  m_kPurse.Change(partner, mine.coins - theirs.coins);
  if (!myEvents.empty()) step.Send(MakeItemChange(step.character.guid, myEvents));
  if (!theirEvents.empty()) partner.Send(MakeItemChange(partner.character.guid, theirEvents));
  step.Log("trade " + MB(mine.trade.str()) + " done: " + MB(step.character.name) + given + "; " +
           MB(partner.character.name) + taken + " (12348, 12441, 13218 to both)");
  End(step, DemoTrade::kDone, Kt::GUID());
  End(partner, DemoTrade::kDone, Kt::GUID());
}

std::string PlayerTrade::Give(WorldStep& from, WorldStep& to, const Side& side,
                              std::vector<QdItemChangeEvent>& fromEvents, std::vector<QdItemChangeEvent>& toEvents) {
  std::string given = side.coins != 0 ? " gives " + Copper(side.coins) : " gives no coins";
  std::vector<QdBase_Item> moving;
  for (const TradeOffer& offer : side.offers) {
    // The item is copied out before Take empties its slot; the events then record item to nothing
    // for the giver and nothing to item for the receiver.
    const QdBase_Item item = m_kBags.At(from.key.SessionGuid, offer.pos);
    m_kBags.Take(from.key.SessionGuid, offer.pos);
    fromEvents.push_back(PositionChange(offer.pos, item, QdBase_Item()));
    moving.push_back(item);
  }
  for (const QdBase_Item& item : moving) {
    const SItemPos slot = m_kBags.Put(to.key.SessionGuid, item).value();  // Failure saw the room
    toEvents.push_back(PositionChange(slot, QdBase_Item(), item));
    given += ", " + TradeItemText(item) + " into " + PosText(slot);
  }
  return given;
}

void PlayerTrade::End(WorldStep& step, int32_t result, const Kt::GUID& named) {
  Kt::Stream end(kTradeResult);
  end.Push(result);
  // A done trade ends with the result alone; other results append the GUID of the character
  // concerned.
  if (result != DemoTrade::kDone) end.Push(named);
  step.Send(std::move(end));
}

void PlayerTrade::OnTick(WorldStep& step) {
  const auto found = m_kSides.find(step.key.SessionGuid);
  if (found == m_kSides.end() || m_kPlayers.OfSession(found->second.partnerSession) != nullptr) return;
  step.Log("trade " + MB(found->second.trade.str()) + " failed: the partner left the map (13218)");
  // The partner is gone from the map's players, so this client alone is told. The erase comes last
  // because End still reads the entry.
  End(step, DemoTrade::kEndFailed, found->second.partner);
  m_kSides.erase(found);
}

}  // namespace testserver
