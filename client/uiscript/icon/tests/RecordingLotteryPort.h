#pragma once
// The item lottery window as the icon layer's tests see it: each material
// dropped as "2/5 in 3".
#include <cstdint>
#include <string>
#include <vector>

#include "client/uiscript/IUILotteryPort.h"
#include "rules/items/SItemPos.h"

namespace icontest {

class RecordingLotteryPort : public IUILotteryPort {
 public:
  bool DropMaterial(const SItemPos& position, int32_t slot) override {
    drops.push_back(std::to_string(position.x) + "/" + std::to_string(position.y) + " in " + std::to_string(slot));
    return true;
  }
  std::vector<std::string> drops;
};

}  // namespace icontest
