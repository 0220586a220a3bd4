#pragma once
// The demo player's quick-slot bar: a change of one position (12356) is
// logged and told back as made (12357), which is when the client shows it.
// The bar is not kept: a new log-in starts with the herb gathering alone,
// at the first page's last position.
#include <cstdint>

#include "tools/testserver/WorldPacketTable.h"

class QdQuickInventory;

namespace testserver {

class DemoQuickSlots {
 public:
  static constexpr uint32_t kHerbGatheringSlot = 7;

  void Register(WorldPacketTable& table);
  // The bar a log-in starts with.
  static void FillStartBar(QdQuickInventory& bar);

 private:
  static WorldAnswer OnSet(WorldStep& step, Kt::Stream& body);
};

}  // namespace testserver
