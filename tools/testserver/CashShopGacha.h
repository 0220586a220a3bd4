#pragma once
// The demo's cash-shop gacha over the catalogue of inventory.xml: its
// roulette part (4) holds the items the catalogue's goods deliver, one of
// each at weight 10, for both class groups, without rare groups or costs,
// closed by the costume mix's tables. Its list (17505 led by a non-zero byte, which sends it to the
// shop's gacha tab or its costume mix) answers the gacha list request that asks with flag 1.
#include <cstdint>
#include <vector>

#include "base/text/Stream.h"
#include "tools/testserver/DemoInventoryFile.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class CashShopGacha {
 public:
  static constexpr uint8_t kListFlag = 1;
  static constexpr uint8_t kRoulettePart = 4;
  static constexpr int32_t kWeight = 10;

  explicit CashShopGacha(const DemoInventoryFile& catalogue);

  // One of the roulette's items as the list and the roll write it, 24 bytes.
  static void PushItem(Kt::Stream& list, int32_t item);

  void SendList(WorldStep& step) const;
  const std::vector<int32_t>& Items() const { return m_kItems; }

 private:
  std::vector<int32_t> m_kItems;
};

}  // namespace testserver
