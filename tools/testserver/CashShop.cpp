/*
 * Sells goods for cash kept in accounts on the server and puts them into the player's cash bag.
 * The trading handlers read the whole body, run their checks in a fixed order and answer with the
 * code of the first that fails; no cash, gift or item moves before all checks have passed. Three
 * stores are in play, each under its own key: m_kAccounts by account, m_kGiftBoxes by character
 * and m_kBags by session. Purchases and taken gifts both end in Sell, which relies on a CanSell
 * just before it, while OnGift and OnRenew charge the account themselves.
 */
#include "tools/testserver/CashShop.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/QdItemContainers.h"
#include "rules/items/QdItemWrapper.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

// The goods number, the article's time unit and period count.
constexpr uint64_t kEntryBytes = 4 + 1 + 4;
// With nine bytes an entry, the longest list a purchase may carry is 36 * 9 = 324 bytes.
constexpr uint32_t kMostEntries = 36;

// The player's cash bag as the client lays it out, not extended.
size_t CashBagSlots() { return static_cast<size_t>(QdCashItemContainer(Kt::GUID(), Kt::GUID()).GetMaxIDX()); }

struct Entry {
  uint32_t goodsNo = 0;
  uint8_t timeUnit = 0;
  int32_t period = 0;
};

// The 2 counts the pairs of ability number and value that follow. The values are the new totals
// and not the differences, so callers must change the account first.
Kt::Stream MakeBalances(const Kt::GUID& player, int64_t cash, int64_t mileage) {
  Kt::Stream packet(kAbilityChanges64);
  packet.Push(player);
  packet.Push(uint8_t{2});
  packet.Push(CashShop::kCashAbil);
  packet.Push(cash);
  packet.Push(CashShop::kMileageAbil);
  packet.Push(mileage);
  return packet;
}

Kt::Stream MakeBought(int32_t result, uint8_t kind) {
  Kt::Stream packet(kCashShopBought);
  packet.Push(result);
  packet.Push(int32_t{0});
  packet.Push(kind);
  return packet;
}

// Serves the answers to a gift and to a renewal, which differ only in the extra number that the
// gift's answer carries.
Kt::Stream MakeResult(uint16_t type, int32_t result) {
  Kt::Stream packet(type);
  packet.Push(result);
  if (type == kCashShopGiven) packet.Push(int32_t{0});
  return packet;
}

bool ReadEntry(Kt::Stream& body, Entry& entry) {
  return ReadClientValue(body, entry.goodsNo) && ReadClientValue(body, entry.timeUnit) &&
         ReadClientValue(body, entry.period);
}

}  // namespace

// The lambdas keep this object's address, so the shop must outlive the table's use of them. The
// handlers added by plain address are static and touch no account.
void CashShop::Register(WorldPacketTable& table) {
  table.Add(kCashShopGift, [this](WorldStep& step, Kt::Stream& body) { return OnGift(step, body); });
  table.Add(kCashShopRenew, [this](WorldStep& step, Kt::Stream& body) { return OnRenew(step, body); });
  table.Add(kCashShopEnter, [this](WorldStep& step, Kt::Stream& body) { return OnEnter(step, body); });
  table.Add(kCashShopTakeGift, [this](WorldStep& step, Kt::Stream& body) { return OnTakeGift(step, body); });
  table.Add(kCashShopBuy, [this](WorldStep& step, Kt::Stream& body) { return OnBuy(step, body); });
  table.Add(kCashShopExit, &CashShop::OnExit);
  table.Add(kStaticBuyOpen, &CashShop::OnStaticOpen);
  table.Add(kStaticBuyClose, &CashShop::OnStaticClose);
  // The purchase window outside the shop buys and renews as the shop does.
  table.Add(kStaticBuy, [this](WorldStep& step, Kt::Stream& body) { return OnBuy(step, body); });
  table.Add(kStaticRenew, [this](WorldStep& step, Kt::Stream& body) { return OnRenew(step, body); });
}

// Characters of one account share one balance, and ids that differ only in case lead to the same
// record. The first call makes the record with the defaults of Account; later calls return that
// same record, so a reference held by a caller sees what Sell changes.
CashShop::Account& CashShop::AccountOf(const WorldStep& step) {
  for (const DemoAccount& account : m_kCharacters) {
    for (const DemoCharacter& character : account.characters) {
      if (character.guid == step.character.guid) return m_kAccounts[FoldCase(account.id)];
    }
  }
  // Every player plays an account's character; one that does not has a record of its own.
  return m_kAccounts[step.character.guid.str()];
}

WorldAnswer CashShop::OnEnter(WorldStep& step, Kt::Stream& body) {
  Kt::GUID catalogue;
  if (!ReadClientValue(body, catalogue) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  SendBalances(step);
  const Account& account = AccountOf(step);
  // A character without a box gets an empty one here, which sends a count of 0 and no records. The
  // box lists the gifts it sent as well as those it received.
  const std::vector<Gift>& gifts = m_kGiftBoxes[step.character.guid];
  Kt::Stream entered(kCashShopEntered);
  entered.Push(int32_t{kBought});
  entered.Push(static_cast<uint32_t>(gifts.size()));
  for (const Gift& gift : gifts) PushGift(entered, gift);
  entered.Push(uint32_t{0});  // no ranking
  step.Send(std::move(entered));
  step.Log("the cash shop opens with cash " + std::to_string(account.cash) + " and mileage " +
           std::to_string(account.mileage) + " (12441, 16221)");
  if (!gifts.empty()) step.Log("the gift box holds " + std::to_string(gifts.size()) + " gifts");
  return WorldAnswer::Taken;
}

// Sells all the goods or none: one unknown article, too little cash or too little room refuses the
// whole list before anything is charged.
WorldAnswer CashShop::OnBuy(WorldStep& step, Kt::Stream& body) {
  const size_t bytes = body.Data().size();
  uint8_t kind = 0;
  uint32_t count = 0;
  // The count is checked against the entry size and the upper limit before it sizes the vector, so
  // an absurd count is refused and not allocated.
  if (!ReadClientValue(body, kind) || !body.PopCount(count, kEntryBytes, kMostEntries)) return WorldAnswer::Malformed;
  std::vector<Entry> entries(count);
  for (Entry& entry : entries) {
    if (!ReadClientValue(body, entry.goodsNo) || !ReadClientValue(body, entry.timeUnit) ||
        !ReadClientValue(body, entry.period)) {
      return WorldAnswer::Malformed;
    }
  }
  // Both values are read so that the end of the body can be checked; the purchase is paid from
  // cash alone.
  int64_t mileage = 0;
  Kt::GUID catalogue;
  if (!ReadClientValue(body, mileage) || !ReadClientValue(body, catalogue) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  step.Log("cash shop purchase of " + std::to_string(bytes) + " bytes, kind " + std::to_string(kind) + ", " +
           std::to_string(count) + " goods");
  // Refers to the record itself and not to a copy. Sell lowers the cash behind it, so with 1000
  // held and a total of 300 the last log line tells 700 left.
  const Account& account = AccountOf(step);
  std::vector<const DemoArticle*> goods;
  int64_t total = 0;
  // An article named twice counts twice, in the total as well as in the slots it needs.
  for (const Entry& entry : entries) {
    const DemoArticle* article = FindGoods(entry.goodsNo, entry.timeUnit, entry.period);
    if (article == nullptr) {
      step.Send(MakeBought(kNoSuchGoods, kind));
      step.Log("purchase refused: the catalogue sells no goods " + std::to_string(entry.goodsNo) + " so (16209)");
      return WorldAnswer::Taken;
    }
    goods.push_back(article);
    total += article->price;
  }
  if (total > account.cash) {
    step.Send(MakeBought(kTooLittleCash, kind));
    step.Log("purchase refused: " + std::to_string(total) + " cash asked, " + std::to_string(account.cash) +
             " held (16209)");
    return WorldAnswer::Taken;
  }
  // The cash was compared just above, so only the room is still in question. Each article takes a
  // slot of its own: three goods with two free slots are refused, even if they are alike.
  if (CanSell(step, total, goods.size()) == kCashBagFull) {
    step.Send(MakeBought(kCashBagFull, kind));
    step.Log("purchase refused: the cash inventory has " +
             std::to_string(m_kBags.FreeSlotsOf(step.key.SessionGuid, kCashInventory, CashBagSlots())) +
             " free slots for " + std::to_string(goods.size()) + " goods (16209)");
    return WorldAnswer::Taken;
  }
  std::vector<int32_t> items;
  std::string bought;
  for (const DemoArticle* article : goods) {
    items.push_back(article->item);
    bought += " " + std::to_string(article->key);
  }
  // The result goes out before Sell sends the balances and the item change, the order 16209,
  // 12441, 12348 that the log line names.
  step.Send(MakeBought(kBought, kind));
  const std::string placed = Sell(step, total, items, true);
  step.Log("the player buys goods" + bought + placed + " for " + std::to_string(total) + " cash, " +
           std::to_string(account.cash) + " left (16209, 12441, 12348)");
  return WorldAnswer::Taken;
}

WorldAnswer CashShop::OnGift(WorldStep& step, Kt::Stream& body) {
  const size_t bytes = body.Data().size();
  Entry entry;
  std::wstring receiver, comment;
  int64_t mileage = 0;
  Kt::GUID catalogue;
  if (!ReadEntry(body, entry) || !ReadClientText(body, receiver) || !ReadClientText(body, comment) ||
      !ReadClientValue(body, mileage) || !ReadClientValue(body, catalogue) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  step.Log("cash shop gift of " + std::to_string(bytes) + " bytes to \"" + MB(receiver) + "\"");
  const DemoArticle* article = FindGoods(entry.goodsNo, entry.timeUnit, entry.period);
  // The receiver is looked up among the demo accounts' characters, so a player who is not
  // connected can be given something too. The giver's own name is refused below with the same code
  // as an unknown one.
  const DemoCharacter* taker = FindCharacterNamed(m_kCharacters, receiver);
  Account& account = AccountOf(step);
  int32_t result = kBought;
  if (article == nullptr) {
    result = kNoSuchGoods;
  } else if (taker == nullptr || taker->guid == step.character.guid) {
    result = kNoSuchReceiver;
  } else if (article->price > account.cash) {
    result = kTooLittleCash;
  }
  step.Send(MakeResult(kCashShopGiven, result));
  if (result != kBought) {
    step.Log("gift refused with result " + std::to_string(result) + " (16217)");
    return WorldAnswer::Taken;
  }
  // The gift is paid for here, once. No item exists yet; it is made when the receiver takes the
  // gift in OnTakeGift.
  account.cash -= article->price;
  SendBalances(step);
  Give(step, *taker, *article, comment);
  step.Log("the player gives goods " + std::to_string(article->key) + " to " + MB(taker->name) + " for " +
           std::to_string(article->price) + " cash, " + std::to_string(account.cash) + " left (16217, 12441)");
  return WorldAnswer::Taken;
}

// Files the same gift in two boxes under one GUID, each copy naming the other party. No packet is
// sent, so the receiver learns of it from the list in OnEnter. The sender's copy must be pushed
// first, because the same object is then turned into the receiver's copy.
void CashShop::Give(const WorldStep& step, const DemoCharacter& receiver, const DemoArticle& article,
                    const std::wstring& message) {
  Gift gift;
  gift.guid.Generate();
  gift.sent.SetLocalTime();
  gift.goodsNo = article.key;
  gift.item = article.item;
  gift.message = message;
  gift.partner = receiver.name;
  m_kGiftBoxes[step.character.guid].push_back(gift);
  gift.partner = step.character.name;
  gift.received = true;
  m_kGiftBoxes[receiver.guid].push_back(gift);
}

// The gift record: identifier, the other party's name, the send time, the
// goods, the message, received or sent, a flag and a value not read.
void CashShop::PushGift(Kt::Stream& packet, const Gift& gift) {
  packet.Push(gift.guid);
  packet.Push(gift.partner);
  packet.Push(gift.sent);
  packet.Push(gift.goodsNo);
  packet.Push(gift.message);
  packet.Push(static_cast<uint8_t>(gift.received ? 1 : 0));
  packet.Push(uint8_t{0});
  packet.Push(int32_t{0});
}

WorldAnswer CashShop::OnTakeGift(WorldStep& step, Kt::Stream& body) {
  Kt::GUID guid;
  if (!ReadClientValue(body, guid) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  std::vector<Gift>& box = m_kGiftBoxes[step.character.guid];
  // The test of received keeps the sender from taking out the copy of a gift that it gave away,
  // since that copy has the same GUID.
  const auto found =
      std::find_if(box.begin(), box.end(), [&](const Gift& gift) { return gift.received && gift.guid == guid; });
  // The giver has paid already, so the check asks for 0 cash and one free slot. With a full bag
  // the gift stays in the box and can be taken later.
  int32_t result = found == box.end() ? kNoSuchItem : CanSell(step, 0, 1);
  Kt::Stream taken(kCashShopGiftTaken);
  taken.Push(result);
  taken.Push(guid);
  if (result != kBought) {
    step.Send(std::move(taken));
    step.Log("gift " + MB(guid.str()) + " not taken: result " + std::to_string(result) + " (16225)");
    return WorldAnswer::Taken;
  }
  // Copied because erase ends the life of the element that found points to, while the item number
  // and the partner's name are needed below. Erasing before the sale also means that a second
  // request with this GUID finds nothing.
  const Gift gift = *found;
  box.erase(found);
  step.Send(std::move(taken));
  // A total of 0 leaves the cash as it is, yet Sell still sends the balances along with the item
  // change.
  const std::string placed = Sell(step, 0, {gift.item}, true);
  step.Log("the player takes the gift of goods " + std::to_string(gift.goodsNo) + " from " + MB(gift.partner) +
           placed + " (16225, 12441, 12348)");
  return WorldAnswer::Taken;
}

WorldAnswer CashShop::OnRenew(WorldStep& step, Kt::Stream& body) {
  const size_t bytes = body.Data().size();
  Entry entry;
  SItemPos pos;
  int64_t mileage = 0;
  Kt::GUID catalogue;
  if (!ReadEntry(body, entry) || !ReadClientValue(body, pos.x) || !ReadClientValue(body, pos.y) ||
      !ReadClientValue(body, mileage) || !ReadClientValue(body, catalogue) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  step.Log("cash shop renew of " + std::to_string(bytes) + " bytes, item " + PosText(pos));
  const DemoArticle* article = FindGoods(entry.goodsNo, entry.timeUnit, entry.period);
  Account& account = AccountOf(step);
  int32_t result = kBought;
  // The checks run from goods to item to cash. The item must lie in the cash inventory, and its
  // slot is compared with the bag's size before the bag is asked for it, so a slot number out of
  // range ends as kNoSuchItem.
  if (article == nullptr) {
    result = kNoSuchGoods;
  } else if (pos.x != kCashInventory || pos.y >= CashBagSlots() || m_kBags.At(step.key.SessionGuid, pos).IsEmpty()) {
    result = kNoSuchItem;
  } else if (article->renew > account.cash) {
    result = kTooLittleCash;
  }
  step.Send(MakeResult(kCashShopRenewed, result));
  if (result != kBought) {
    step.Log("renew refused with result " + std::to_string(result) + " (16236)");
    return WorldAnswer::Taken;
  }
  // A renewal costs the article's renew price, which is separate from the price that OnBuy and
  // OnGift charge.
  account.cash -= article->renew;
  SendBalances(step);
  step.Log("the player renews the item in " + PosText(pos) + " with goods " + std::to_string(article->key) +
           " for " + std::to_string(article->renew) + " cash, " + std::to_string(account.cash) + " left (16236, 12441)");
  return WorldAnswer::Taken;
}

void CashShop::SendBalances(WorldStep& step) {
  const Account& account = AccountOf(step);
  step.Send(MakeBalances(step.character.guid, account.cash, account.mileage));
}

// Changes neither cash nor bags and returns kBought when the sale can go ahead. Both limits may be
// met exactly: 500 cash pays for a total of 500, and two items fit into two free slots. Cash is
// checked first, so its code wins when both fall short.
int32_t CashShop::CanSell(const WorldStep& step, int64_t total, size_t items) {
  const Account& account = AccountOf(step);
  if (total > account.cash) return kTooLittleCash;
  if (items > m_kBags.FreeSlotsOf(step.key.SessionGuid, kCashInventory, CashBagSlots())) return kCashBagFull;
  return kBought;
}

// Takes the cash, makes the items and tells the client, with no check of its own. Callers must
// have had kBought from CanSell for at least this total and this many items, and must place
// nothing in the cash bag in between. The returned text names each item and its slot for the
// caller's log line.
std::string CashShop::Sell(WorldStep& step, int64_t total, const std::vector<int32_t>& items, bool timed) {
  Account& account = AccountOf(step);
  account.cash -= total;
  std::vector<QdItemChangeEvent> events;
  std::string placed;
  for (const int32_t itemNo : items) {
    QdBase_Item item = NewItem(itemNo);
    // The period counts from the sale, by the game clock's date.
    if (timed) item.SetUseTime(kArticleTimeUnit, static_cast<uint32_t>(kArticleDays));
    // Searched anew for each item, because the Place below fills the slot just found. Without
    // enough room this would dereference an empty result.
    const SItemPos pos = *m_kBags.FirstFree(step.key.SessionGuid, kCashInventory, CashBagSlots());  // CanSell saw room
    m_kBags.Place(step.key.SessionGuid, pos, item);
    // An inserted item has no earlier state, so the wrapper for the old item is empty and only the
    // new one carries the item and its place.
    events.emplace_back(QdItemChangeEvent::kInserted, kCountChange, Kt::GUID(), Kt::GUID(), QdItemWrapper(),
                        QdItemWrapper(item, pos));
    placed += " (item " + std::to_string(itemNo) + " into " + PosText(pos) + ")";
  }
  step.Send(MakeBalances(step.character.guid, account.cash, account.mileage));
  step.Send(MakeItemChange(step.character.guid, events));
  return placed;
}

WorldAnswer CashShop::OnExit(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("the player leaves the cash shop");
  return WorldAnswer::Taken;
}

WorldAnswer CashShop::OnStaticOpen(WorldStep& step, Kt::Stream& body) {
  Kt::GUID pilot;
  if (!ReadClientValue(body, pilot) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  // The window opens only for the player's own character. Another GUID is a well-formed request
  // that gets a 1 as its answer, and not a malformed one.
  const bool own = pilot == step.character.guid;
  Kt::Stream opened(kStaticBuyOpened);
  opened.Push(uint32_t{own ? 0u : 1u});
  step.Send(std::move(opened));
  step.Log(own ? "a purchase outside the shop opens (16246)"
               : "a purchase outside the shop for another pilot is refused (16246)");
  return WorldAnswer::Taken;
}

WorldAnswer CashShop::OnStaticClose(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("the purchase window outside the shop is done");
  return WorldAnswer::Taken;
}

// Returns the first article that matches, or null, which OnBuy, OnGift and OnRenew each turn into
// kNoSuchGoods. Goods are sold for one period only, so any other unit or length fails before the
// search. The pointer leads into the catalogue, whose articles must not move while a handler uses
// it.
const DemoArticle* CashShop::FindGoods(uint32_t goodsNo, uint8_t timeUnit, int32_t period) const {
  if (timeUnit != kArticleTimeUnit || period != kArticleDays) return nullptr;
  for (const DemoArticle& article : m_kCatalogue.articles) {
    // An article whose item is 0 has nothing to put into a bag, so it is passed over even when its
    // key matches.
    if (article.item != 0 && static_cast<uint32_t>(article.key) == goodsNo) return &article;
  }
  return nullptr;
}

}  // namespace testserver
