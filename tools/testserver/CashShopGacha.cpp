#include "tools/testserver/CashShopGacha.h"

#include <string>
#include <utility>

#include "base/text/Stream.h"
#include "tools/testserver/CostumeMix.h"
#include "tools/testserver/RoadPackets.h"

namespace testserver {

namespace {

// One class group's table: the roulette part and its items, 24 bytes each,
// then the costume mix's parts.
void PushGroup(Kt::Stream& list, const std::vector<int32_t>& items) {
  list.Push(uint32_t{1} + CostumeMix::kPartCount);
  list.Push(CashShopGacha::kRoulettePart);
  list.Push(static_cast<uint32_t>(items.size()));
  for (const int32_t item : items) CashShopGacha::PushItem(list, item);
  CostumeMix::PushParts(list);
}

}  // namespace

void CashShopGacha::PushItem(Kt::Stream& list, int32_t item) {
  list.Push(item);
  list.Push(int16_t{1});  // count
  list.Push(uint16_t{0});
  list.Push(kWeight);
  list.Push(uint8_t{0});  // time unit
  list.Push(uint8_t{0});
  list.Push(int16_t{0});  // period: not time-limited
  list.Push(uint8_t{0});  // grade
  list.Push(uint8_t{0});
  list.Push(uint16_t{0});
  list.Push(int32_t{0});  // no rare group
}

CashShopGacha::CashShopGacha(const DemoInventoryFile& catalogue) {
  for (const DemoArticle& article : catalogue.articles) {
    if (article.item != 0) m_kItems.push_back(article.item);
  }
}

void CashShopGacha::SendList(WorldStep& step) const {
  Kt::Stream list(kGachaList);
  list.Push(kListFlag);
  PushGroup(list, m_kItems);
  PushGroup(list, m_kItems);
  list.Push(uint32_t{0});  // no costs
  list.Push(uint32_t{0});  // no bundles
  CostumeMix::PushTables(list);
  step.Send(std::move(list));
  step.Log("the cash shop's gacha lists " + std::to_string(m_kItems.size()) + " items in its roulette (17505)");
}

}  // namespace testserver
