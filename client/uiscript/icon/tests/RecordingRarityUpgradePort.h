#pragma once
// The rarity upgrade window as the icon layer's tests see it: each call
// written as a line "target 2/5" or "line 3 of FRM_MATERIAL1".
#include <string>
#include <vector>

#include "client/uiscript/IUIRarityUpgradePort.h"
#include "rules/items/SItemPos.h"
#include "xui/base/CXUI_Wnd.h"

namespace icontest {

class RecordingRarityUpgradePort : public IUIRarityUpgradePort {
 public:
  void DropTarget(const SItemPos& position) override {
    calls.push_back("target " + std::to_string(position.x) + "/" + std::to_string(position.y));
  }
  void SetMaterialItem(XUI::CXUI_Wnd* parent, int32_t line) override {
    calls.push_back("line " + std::to_string(line) + " of " +
                    (parent != nullptr ? std::string(parent->ID().begin(), parent->ID().end()) : "null"));
  }

  void ChooseInsurance(const SItemPos& position) override {
    calls.push_back("insurance " + std::to_string(position.x) + "/" + std::to_string(position.y));
  }

  SItemPos TargetPos() const override { return target; }

  std::vector<std::string> calls;
  SItemPos target;
};

}  // namespace icontest
