/*
 * Sells goods for coins to sessions that opened the store by talking to its NPC. The talk sends
 * the goods list and puts the session into m_kOpen, where it stays through any number of purchases
 * until it leaves. A purchase is parsed in full, put to Refusal, and touches the bags only when
 * that returns no reason. Taking the coins and giving the goods lean on the checks just made, and
 * both write into one event list that goes out as one packet.
 */
#include "tools/testserver/CoinChanger.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "rules/items/QdItemChangeEvent.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

struct CoinGoods {
  int32_t itemNo;
  int32_t coins;  // the price of one
};

// The ruby and the shop red potion.
constexpr CoinGoods kCoinGoods[] = {{30917, 2}, {30301, 1}};
constexpr int32_t kCoinGoodsTab = 1;

// The pointer leads into the constant table and stays valid. An unlisted item gives null, which
// Refusal answers before a price is worked out.
const CoinGoods* FindCoinGoods(int32_t itemNo) {
  for (const CoinGoods& goods : kCoinGoods) {
    if (goods.itemNo == itemNo) return &goods;
  }
  return nullptr;
}

// One goods row of the store's list: row number, GUID, tab, item, price,
// stock price, CP price, coin price, time unit, time period, a last word;
// the goods sell for coins alone and are not time-limited.
void PushCoinGoods(Kt::Stream& packet, const CoinGoods& goods) {
  packet.Push(int32_t{0});
  packet.Push(Kt::GUID());
  // For the ruby these go out as 1, 30917, 0, 0, 0, 2.
  for (const int32_t value : {kCoinGoodsTab, goods.itemNo, 0, 0, 0, goods.coins}) packet.Push(value);
  packet.Push(uint8_t{0});
  packet.Push(int32_t{0});
  packet.Push(int32_t{0});
}

}  // namespace

void CoinChanger::Register(WorldPacketTable& table, NpcTalk& talk) {
  talk.AddStoreNpc(Kt::GUID(std::string(kNpcGuid)), [this](WorldStep& step) { OpenStore(step); });
  table.Add(kStoreBuy, [this](WorldStep& step, Kt::Stream& body) { return OnBuy(step, body); });
  table.AddLeave([this](const Kt::GUID& session) { m_kOpen.erase(session); });
}

void CoinChanger::OpenStore(WorldStep& step) {
  Kt::Stream store(kStoreOpen);
  store.Push(kStoreKind);
  store.Push(Kt::GUID(std::string(kNpcGuid)));
  store.Push(static_cast<uint32_t>(std::size(kCoinGoods)));
  for (const CoinGoods& goods : kCoinGoods) PushCoinGoods(store, goods);
  step.Send(std::move(store));
  m_kOpen.insert(step.key.SessionGuid);
  step.Log("the coin changer's store opens (14202)");
}

WorldAnswer CoinChanger::OnBuy(WorldStep& step, Kt::Stream& body) {
  Kt::GUID store;
  uint8_t kind = 0, payment = 0;
  int32_t itemNo = 0, count = 0;
  // The end check comes last, so a body that is too short or too long is turned away before
  // anything changes.
  if (!ReadClientValue(body, store) || !ReadClientValue(body, kind) || !ReadClientValue(body, payment) ||
      !ReadClientValue(body, itemNo) || !ReadClientValue(body, count) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const std::string asked = "store purchase of " + std::to_string(count) + " of item " + std::to_string(itemNo);
  const std::string refusal = Refusal(step, store, kind, payment, itemNo, count);
  if (!refusal.empty()) {
    step.Log(asked + " refused: " + refusal);
    return WorldAnswer::Taken;
  }
  const Kt::GUID& session = step.key.SessionGuid;
  // Refusal has found the goods and bounded the count, so the pointer is not null here; 99 rubies
  // come to 198 coins.
  const int64_t price = int64_t{FindCoinGoods(itemNo)->coins} * count;
  std::vector<QdItemChangeEvent> events;
  TakeHeld(step, m_kBags, "store purchase", kCoin, price, events);  // Refusal saw the coins
  // Dereferenced without a test because Refusal asked RoomFor with the same item, count and stack
  // limit.
  const SItemPos pos = *GiveHeld(session, m_kBags, itemNo, count, m_kAmounts.MaxAmount(itemNo), events);
  step.Log(asked + " for " + std::to_string(price) + " coins: at " + PosText(pos) + " (12348)");
  step.Send(MakeItemChange(step.character.guid, events));
  return WorldAnswer::Taken;
}

std::string CoinChanger::Refusal(WorldStep& step, const Kt::GUID& store, uint8_t kind, uint8_t payment,
                                 int32_t itemNo, int32_t count) const {
  const Kt::GUID& session = step.key.SessionGuid;
  if (m_kOpen.count(session) == 0) return "no store is open";
  if (store != Kt::GUID(std::string(kNpcGuid)) || kind != kStoreKind) {
    return "store " + MB(store.str()) + " of kind " + std::to_string(kind) + " is not the open one";
  }
  if (payment != kPaidInCoins) return "payment kind " + std::to_string(payment) + ": the store sells for coins";
  const CoinGoods* goods = FindCoinGoods(itemNo);
  if (goods == nullptr) return "the store does not sell it";
  // Checked before the price, as a zero or negative count would give a price that holding no coins
  // at all could meet.
  if (count < 1 || count > kMostBought) return "a count outside 1 to " + std::to_string(kMostBought);
  const int64_t price = int64_t{goods->coins} * count;
  const int64_t held = HeldCount(session, m_kBags, kCoin);
  if (held < price) return std::to_string(held) + " coins held, " + std::to_string(price) + " needed";
  // Asked while the coins are still in the bags, so a slot that paying would empty is not counted
  // as room.
  if (!RoomFor(session, m_kBags, itemNo, count, m_kAmounts.MaxAmount(itemNo))) return "no room for it";
  return std::string();
}

}  // namespace testserver
