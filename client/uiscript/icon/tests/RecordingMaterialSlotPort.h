#pragma once
// The windows with numbered material slots (the item lottery, the item
// making) as the icon layer's tests see them: each material dropped as
// "2/5 in 3", answered as told.
#include <cstdint>
#include <string>
#include <vector>

#include "client/uiscript/IUIItemMakingPort.h"
#include "client/uiscript/IUILotteryPort.h"
#include "rules/items/SItemPos.h"

namespace icontest {

class RecordingMaterialSlotPort : public IUILotteryPort, public IUIItemMakingPort {
 public:
  bool DropMaterial(const SItemPos& position, int32_t slot) override {
    drops.push_back(std::to_string(position.x) + "/" + std::to_string(position.y) + " in " + std::to_string(slot));
    return answer;
  }
  std::vector<std::string> drops;
  bool answer = true;
};

}  // namespace icontest
