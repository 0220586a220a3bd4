/*
 * Sells draws from a flat list of item numbers, taken once from the catalogue at construction. The
 * list request describes that list with its price, and a draw walks through it in order, not by
 * chance. The cash shop checks and charges the cash and places the item. The only state changed
 * here is a draw counter per session, which starts with the first paid draw and is dropped when
 * the session leaves.
 */
#include "tools/testserver/InGameGacha.h"

#include <string>
#include <utility>

#include "base/text/Stream.h"
#include "rules/items/QdBase_Item.h"
#include "tools/testserver/CashShopGacha.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint8_t kInGameFlag = 0;

// A refusal is this code alone; a successful draw starts with 0 and appends a count and the item.
Kt::Stream MakeDrawn(uint32_t result) {
  Kt::Stream packet(kGachaDrawn);
  packet.Push(result);
  return packet;
}

}  // namespace

// Goods without an item (number 0) are skipped. An item that two goods deliver is listed twice and
// so comes up twice in a round. The shop and its gacha are kept by reference and must outlive this
// object.
InGameGacha::InGameGacha(const DemoInventoryFile& catalogue, CashShop& shop, const CashShopGacha& shopGacha)
    : m_kShop(shop), m_kShopGacha(shopGacha) {
  for (const DemoArticle& article : catalogue.articles) {
    if (article.item != 0) m_kItems.push_back(article.item);
  }
}

void InGameGacha::Register(WorldPacketTable& table) {
  table.Add(kGachaListAsk, [this](WorldStep& step, Kt::Stream& body) { return OnList(step, body); });
  table.Add(kGachaDrawForCash, [this](WorldStep& step, Kt::Stream& body) { return OnDrawForCash(step, body); });
  table.AddLeave([this](const Kt::GUID& session) { m_kDraws.erase(session); });
}

WorldAnswer InGameGacha::OnList(WorldStep& step, Kt::Stream& body) {
  uint8_t flag = 0;
  if (!ReadClientValue(body, flag) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  if (flag == CashShopGacha::kListFlag) {
    m_kShopGacha.SendList(step);
    return WorldAnswer::Taken;
  }
  if (flag != kInGameFlag) {
    step.Log("the cash shop's gacha list (flag " + std::to_string(flag) + ") is not served");
    return WorldAnswer::Taken;
  }
  m_kShop.SendBalances(step);
  Kt::Stream list(kGachaList);
  list.Push(kInGameFlag);
  // Each item is written once per class group, so 5 items make 10 entries. The count must match
  // what the loops below write.
  list.Push(static_cast<uint32_t>(m_kItems.size() * 2));
  for (uint8_t group = 1; group <= 2; ++group) {
    int32_t order = 0;
    for (const int32_t item : m_kItems) {
      list.Push(kType);
      list.Push(group);
      list.Push(static_cast<uint32_t>(item));
      list.Push(++order);
      list.Push(uint8_t{0});
      list.Push(int16_t{0});
    }
  }
  list.Push(uint32_t{1});
  list.Push(kType);
  list.Push(kDrawPrice);
  step.Send(std::move(list));
  step.Log("the in-game gacha lists " + std::to_string(m_kItems.size()) + " items, a draw for " +
           std::to_string(kDrawPrice) + " cash (12441, 17505)");
  return WorldAnswer::Taken;
}

WorldAnswer InGameGacha::OnDrawForCash(WorldStep& step, Kt::Stream& body) {
  uint8_t type = 0;
  if (!ReadClientValue(body, type) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  // The empty check also protects the modulo in the draw below from dividing by zero.
  if (type != kType || m_kItems.empty()) {
    step.Send(MakeDrawn(kNoSuchType));
    step.Log("gacha draw refused: no gacha of type " + std::to_string(type) + " (17502)");
    return WorldAnswer::Taken;
  }
  // Asked before the counter moves or cash is taken, so a refused draw does not use up an item's
  // turn. Any refusal other than too little cash is told as no room.
  const int32_t refusal = m_kShop.CanSell(step, kDrawPrice, 1);
  if (refusal != CashShop::kBought) {
    step.Send(MakeDrawn(refusal == CashShop::kTooLittleCash ? kTooLittleCash : kNoRoom));
    step.Log(std::string("gacha draw refused: ") +
             (refusal == CashShop::kTooLittleCash ? "too little cash" : "the cash inventory is full") + " (17502)");
    return WorldAnswer::Taken;
  }
  // The first draw of a session creates the counter at 0. With 3 items the draws take indexes 0,
  // 1, 2 and then 0 again.
  size_t& draws = m_kDraws[step.key.SessionGuid];
  const int32_t itemNo = m_kItems[draws++ % m_kItems.size()];
  const std::string placed = m_kShop.Sell(step, kDrawPrice, {itemNo}, false);
  // Describes the gain for the answer and the news by number and count only; the shop has already
  // placed the item itself.
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(1);
  Kt::Stream drawn = MakeDrawn(0);
  drawn.Push(uint32_t{1});
  item.WriteToPacket(drawn);
  step.Send(std::move(drawn));
  step.Send(MakeEarningNews(kGachaNews, step.character.name, item));
  step.Log("the gacha gives" + placed + " for " + std::to_string(kDrawPrice) +
           " cash and tells the earning (12441, 12348, 17502, 17506)");
  return WorldAnswer::Taken;
}

}  // namespace testserver
