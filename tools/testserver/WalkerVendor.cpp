/*
 * Keeps one shop with one article and counts, for each session, how many pieces are left in it.
 * The tick tells the shop once; visits and refreshes read the session's count, and a purchase
 * lowers it. A purchase is first judged as a whole by Refusal, which changes nothing, and then
 * carried out in steps that rely on that judgement: the count, the bag, the purse, then the
 * answer. A session's record goes when the session leaves, so stock sold to one player is not
 * missing for another.
 */
#include "tools/testserver/WalkerVendor.h"

#include <utility>

#include "base/text/TextConvert.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/QdItemWrapper.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint8_t kOpen = 1;
// The client places an added unit at a later frame and drops the shop state
// of a unit it has not placed yet: the state follows the add a second later.
constexpr uint32_t kToldAfterMs = 1000;
constexpr uint8_t kRunsShop = 1;
constexpr uint8_t kGameMoney = 0;
constexpr int32_t kShopOpen = 1;
// The shop information's refusal: the client closes the visit.
constexpr uint8_t kNoSuchShop = 1;

}  // namespace

WalkerVendor::WalkerVendor(WalkerShop shop, DemoCharacter owner, const DemoItemAmounts& amounts, PlayerBags& bags,
                           PlayerPurse& purse)
    : m_kShop(std::move(shop)),
      m_kOwner(std::move(owner)),
      m_kArticle(std::string(kArticleGuid)),
      m_kAmounts(amounts),
      m_kBags(bags),
      m_kPurse(purse) {}

// The callbacks hold this object's address, so it has to outlive the table's use of them. OnLeave
// is static and needs no object.
void WalkerVendor::Register(WorldPacketTable& table) {
  table.AddTick([this](WorldStep& step) { OnTick(step); });
  table.Add(kVendorVisit, [this](WorldStep& step, Kt::Stream& body) { return OnVisit(step, body); });
  table.Add(kVendorRefresh, [this](WorldStep& step, Kt::Stream& body) { return OnRefresh(step, body); });
  table.Add(kShopBuy, [this](WorldStep& step, Kt::Stream& body) { return OnBuy(step, body); });
  table.Add(kVendorLeave, &WalkerVendor::OnLeave);
  table.AddLeave([this](const Kt::GUID& session) { m_kVisits.erase(session); });
}

// A record made by the map alone would have 0 pieces left, a sold-out shop, so a new one is filled
// with the shop's full count. Whichever handler comes first for a session makes it.
WalkerVendor::Visit& WalkerVendor::VisitOf(const WorldStep& step) {
  auto found = m_kVisits.find(step.key.SessionGuid);
  if (found != m_kVisits.end()) return found->second;
  Visit& visit = m_kVisits[step.key.SessionGuid];
  visit.left = m_kShop.count;
  return visit;
}

// Runs after the walker's own first tick, which adds her.
void WalkerVendor::OnTick(WorldStep& step) {
  Visit& visit = VisitOf(step);
  // The player who is the walker's own character is told of no shop. The told mark stays unset
  // then, and each tick ends here again.
  if (visit.told || m_kOwner.guid == step.character.guid) return;
  visit.told = true;
  Kt::Stream state(kVendorState);
  state.Push(kOpen);
  state.Push(m_kOwner.guid);
  state.Push(kRunsShop);
  state.Push(m_kShop.title);
  state.Push(m_kOwner.guid);
  step.Send(std::move(state), kToldAfterMs);
  step.Log("the walker " + MB(m_kOwner.name) + " keeps the shop \"" + MB(m_kShop.title) + "\" (16174 in " +
           std::to_string(kToldAfterMs) + " ms)");
}

WorldAnswer WalkerVendor::OnVisit(WorldStep& step, Kt::Stream& body) {
  Kt::GUID owner;
  if (!ReadClientValue(body, owner) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  Kt::Stream shop(kVendorVisited);
  // Two cases get the refusal: a GUID that is not the walker's, and the walker's own character
  // visiting itself. The refusal is the result byte alone, with none of the shop's fields after
  // it.
  if (owner != m_kOwner.guid || m_kOwner.guid == step.character.guid) {
    step.Log("shop visit of " + MB(owner.str()) + " refused: no shop of that player");
    shop.Push(kNoSuchShop);
  } else {
    const uint16_t left = VisitOf(step).left;
    step.Log("shop of " + MB(m_kOwner.name) + " visited: " + std::to_string(left) + " of item " +
             std::to_string(m_kShop.itemNo) + " at " + Copper(m_kShop.price));
    PushShop(shop, left);
  }
  step.Send(std::move(shop));
  return WorldAnswer::Taken;
}

WorldAnswer WalkerVendor::OnRefresh(WorldStep& step, Kt::Stream& body) {
  Kt::GUID owner;
  if (!ReadClientValue(body, owner) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  if (owner != m_kOwner.guid) {
    step.Log("shop refresh of " + MB(owner.str()) + " refused: no shop of that player");
    // A refused refresh sends no packet, unlike a refused visit; the log line is its only trace.
    return WorldAnswer::Taken;
  }
  const uint16_t left = VisitOf(step).left;
  step.Log("shop of " + MB(m_kOwner.name) + " again: " + std::to_string(left) + " left");
  Kt::Stream shop(kVendorRefreshed);
  shop.Push(m_kOwner.guid);
  PushShop(shop, left);
  step.Send(std::move(shop));
  return WorldAnswer::Taken;
}

// Other shops' purchases are the market's.
WorldAnswer WalkerVendor::OnBuy(WorldStep& step, Kt::Stream& body) {
  Kt::GUID owner, article;
  uint16_t count = 0;
  if (!ReadClientValue(body, owner) || !ReadClientValue(body, article) || !ReadClientValue(body, count) ||
      !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  if (owner != m_kOwner.guid) return WorldAnswer::NotTaken;
  const std::string what = "purchase of " + std::to_string(count) + " from " + MB(m_kOwner.name) + "'s shop";
  uint8_t result = kBought;
  // Nothing may change the session's bag, purse or count between this check and the steps below:
  // they do not check again.
  const std::string refusal = Refusal(step, article, count, result);
  if (refusal.empty()) {
    const int64_t total = m_kShop.price * count;
    // The count cannot wrap below zero, since Refusal let through at most what is left. With 5
    // left, a purchase of 3 leaves 2, and a further one of 3 is refused.
    VisitOf(step).left -= count;
    const SItemPos slot = Deliver(step, count);
    m_kPurse.Change(step, -total);  // the refusal checked the money
    step.Log(what + ": " + Copper(total) + " paid, money " + Copper(m_kPurse.Of(step.key.SessionGuid)) + ", item " +
             std::to_string(m_kShop.itemNo) + " into " + PosText(slot) + " (12348, 12441)");
  } else {
    step.Log(what + " refused: " + refusal);
  }
  // Both outcomes are answered, with the article's GUID as the client sent it.
  Kt::Stream answer(kShopBuyResult);
  answer.Push(result);
  answer.Push(article);
  // A refused purchase reports 0 pieces, whatever was asked for. Both arms are uint16_t, so the
  // field has the same width either way.
  answer.Push(result == kBought ? count : uint16_t{0});
  step.Send(std::move(answer));
  return WorldAnswer::Taken;
}

QdBase_Item WalkerVendor::Pieces(uint16_t count) const {
  QdBase_Item pieces;
  pieces.SetItemNo(m_kShop.itemNo);
  pieces.SetCount(count);
  return pieces;
}

// Asks StackFor the same question as Refusal did, with the same pieces and maximum, so one of the
// two ways is open. The bag is changed before the client is told of it.
SItemPos WalkerVendor::Deliver(WorldStep& step, uint16_t count) {
  const QdBase_Item bought = Pieces(count);
  const Kt::GUID& session = step.key.SessionGuid;
  const std::optional<SItemPos> stack = m_kBags.StackFor(session, bought, m_kAmounts.MaxAmount(m_kShop.itemNo));
  if (!stack) {
    // An inserted item has no earlier state: the first wrapper of the event stays empty and the
    // second carries the new stack with its slot.
    const SItemPos slot = m_kBags.Put(session, bought).value();  // the refusal saw a free slot
    step.Send(MakeItemChange(step.character.guid, {QdItemChangeEvent(QdItemChangeEvent::kInserted, kCountChange,
                                                                     Kt::GUID(), Kt::GUID(), QdItemWrapper(),
                                                                     QdItemWrapper(bought, slot))}));
    return slot;
  }
  // The old stack is copied before Place overwrites it, because the change event carries the state
  // before and after. A stack of 4 with 3 bought goes out as 4 and 7, both at the same slot.
  const QdBase_Item before = m_kBags.At(session, *stack);
  QdBase_Item after = before;
  after.SetCount(static_cast<uint16_t>(before.Count() + count));  // StackFor kept it under the maximum
  m_kBags.Place(session, *stack, after);
  step.Send(MakeItemChange(step.character.guid,
                           {QdItemChangeEvent(QdItemChangeEvent::kChanged, kCountChange, Kt::GUID(), Kt::GUID(),
                                              QdItemWrapper(before, *stack), QdItemWrapper(after, *stack))}));
  return *stack;
}

// The result is set ahead of each group of checks, so an early return leaves the right code
// behind. At 200 copper a piece, 3 pieces ask 600: a player with 500 gets kTooLittleMoney, one
// with 600 goes on to the bag check.
std::string WalkerVendor::Refusal(const WorldStep& step, const Kt::GUID& article, uint16_t count,
                                  uint8_t& result) const {
  // Being const, this cannot call VisitOf, which may add a record; a session without one is judged
  // by the full count, the same number VisitOf would give it.
  const auto found = m_kVisits.find(step.key.SessionGuid);
  const uint16_t left = found != m_kVisits.end() ? found->second.left : m_kShop.count;
  // This code covers the player's own shop, a foreign article and a wrong count; it is set again
  // below for a full bag.
  result = kNoSuchArticle;
  if (m_kOwner.guid == step.character.guid) return "the player's own shop";
  if (article != m_kArticle) return "no article " + MB(article.str()) + " in the shop";
  if (count == 0 || count > left) return std::to_string(left) + " left";
  // At most 999 pieces of at most 1000000 copper: the product fits.
  const int64_t total = m_kShop.price * count;
  const int64_t money = m_kPurse.Of(step.key.SessionGuid);
  result = kTooLittleMoney;
  if (money < total) return Copper(total) + " asked, " + Copper(money) + " held";
  // The bought pieces go onto a stack with room or into a free slot; a
  // full bag takes nothing.
  result = kNoSuchArticle;
  if (!m_kBags.StackFor(step.key.SessionGuid, Pieces(count), m_kAmounts.MaxAmount(m_kShop.itemNo)) &&
      m_kBags.FreeSlots(step.key.SessionGuid) == 0) {
    return "the bag of other items is full";
  }
  result = kBought;
  return "";
}

// Result, name, seller, owner, grade, two unread values, open and grade
// times, points, state and the articles: the stack while pieces are left.
void WalkerVendor::PushShop(Kt::Stream& packet, uint16_t left) const {
  packet.Push(uint8_t{0});
  packet.Push(m_kShop.title);
  packet.Push(m_kOwner.name);
  packet.Push(m_kOwner.guid);
  packet.Push(int32_t{0});
  for (int i = 0; i < 4; ++i) packet.Push(int64_t{0});
  packet.Push(int32_t{0});
  packet.Push(kShopOpen);
  // The number of articles, not of pieces: 1 while the stack has pieces, 0 once it is sold out.
  // With 0 the packet ends here, as no article follows.
  packet.Push(uint32_t{left > 0 ? 1u : 0u});
  if (left == 0) return;
  packet.Push(m_kArticle);
  packet.Push(kGameMoney);
  packet.Push(m_kShop.price);
  packet.Push(std::wstring());
  for (int i = 0; i < 5; ++i) packet.Push(int32_t{0});
  packet.Push(int64_t{0});
  QdBase_Item item;
  item.Guid(m_kArticle);
  item.SetItemNo(m_kShop.itemNo);
  // The stack shows what this session can still buy, not the shop's starting count.
  item.SetCount(left);
  item.WriteToPacket(packet);
}

// Leaving the shop keeps the session's record: bought pieces stay gone on the next visit.
WorldAnswer WalkerVendor::OnLeave(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("shop left");
  return WorldAnswer::Taken;
}

}  // namespace testserver
