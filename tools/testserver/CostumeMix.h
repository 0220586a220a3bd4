#pragma once
// The demo's costume mix: two levels of mix points (100 and 200), the
// first drawing one normal costume, the second one normal and one
// advanced, and the points each grade brings (normal 10 up to legend 50).
// Its tables close the cash-shop gacha's list (17505), which the costume
// mix reads when the shop shows it. The demo's bags hold no costume, so a
// well-formed mix request (17517) is answered with "nothing to mix"
// (17523).
#include <cstdint>

#include "base/text/Stream.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class CostumeMix {
 public:
  static constexpr int32_t kFirstLevel = 100;
  static constexpr int32_t kSecondLevel = 200;
  static constexpr uint8_t kNormalPart = 11;
  static constexpr uint8_t kAdvancedPart = 12;

  // The mix rules and the grade points, in the list's order.
  static void PushTables(Kt::Stream& list);

  void Register(WorldPacketTable& table);

 private:
  static WorldAnswer OnMix(WorldStep& step, Kt::Stream& body);
};

}  // namespace testserver
