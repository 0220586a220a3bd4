#pragma once
// The demo's costume mix: two levels of mix points (100 and 200), the
// first drawing one normal costume, the second one normal and one
// advanced, and the points each grade brings (normal 10 up to legend 50).
// Its tables close the cash-shop gacha's list (17505), which the costume
// mix reads when the shop shows it; each class group's table holds the
// mix's normal, advanced and special part, one costume each.
// A mix request (17517) naming costumes of the player's bags is answered
// with its reload count (17518, none) and the roulette (17520): the item
// drawn from the best cell of the level the costumes' points reach, and
// one roulette item for each cell of that level. The take request (17521)
// then swaps the costumes for the drawn item, which lies where the first
// costume lay (12348), names it (17522) and tells the earning (17524, the
// player's name and the item). Slots without a costume find
// nothing to mix (17523); points under the first level name no level.
#include <cstdint>
#include <map>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class CostumeMix {
 public:
  static constexpr int32_t kFirstLevel = 100;
  static constexpr int32_t kSecondLevel = 200;
  static constexpr uint8_t kNormalPart = 11;
  static constexpr uint8_t kAdvancedPart = 12;
  static constexpr uint8_t kSpecialPart = 13;
  static constexpr uint32_t kPartCount = 3;
  static constexpr int32_t kLegendCostume = 30460;  // what the starting bag holds
  static constexpr int32_t kNormalCostume = 30461;
  static constexpr int32_t kAdvancedCostume = 30462;
  static constexpr int32_t kSpecialCostume = 30463;
  // The gamble results the client shows for a refused mix or take.
  static constexpr int32_t kNoLevel = static_cast<int32_t>(0x80004521);
  static constexpr int32_t kNothingDrawn = static_cast<int32_t>(0x8000451B);

  explicit CostumeMix(PlayerBags& bags) : m_kBags(bags) {}

  // The mix rules and the grade points, in the list's order.
  static void PushTables(Kt::Stream& list);
  // The mix's parts of one class group's table.
  static void PushParts(Kt::Stream& list);

  void Register(WorldPacketTable& table);

 private:
  struct Mixed {
    std::vector<SItemPos> costumes;
    int32_t drawn = 0;
  };

  WorldAnswer OnMix(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnTake(WorldStep& step, Kt::Stream& body);

  PlayerBags& m_kBags;
  std::map<Kt::GUID, Mixed> m_kMixed;  // by session GUID, the mix waiting to be taken
};

}  // namespace testserver
