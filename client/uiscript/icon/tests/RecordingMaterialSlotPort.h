#pragma once
// The windows with numbered material slots (the item lottery, the item
// making) as the icon layer's tests see them: each material dropped as
// "2/5 in 3", answered as told.
#include <cstdint>
#include <string>
#include <vector>

#include "client/uiscript/IUIItemMakingPort.h"
#include "client/uiscript/IUILotteryPort.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

namespace icontest {

class RecordingMaterialSlotPort : public IUILotteryPort, public IUIItemMakingPort {
 public:
  bool DropMaterial(const SItemPos& position, int32_t slot) override {
    drops.push_back(std::to_string(position.x) + "/" + std::to_string(position.y) + " in " + std::to_string(slot));
    return answer;
  }
  // The material or result item of the making window's icons.
  const QdBase_Item* IconItem(const XUI::CXUI_Wnd& /*icon*/, bool material) override {
    const QdBase_Item& item = material ? materialItem : resultItem;
    return item.IsEmpty() ? nullptr : &item;
  }
  std::vector<std::string> drops;
  QdBase_Item materialItem;
  QdBase_Item resultItem;
  bool answer = true;
};

}  // namespace icontest
