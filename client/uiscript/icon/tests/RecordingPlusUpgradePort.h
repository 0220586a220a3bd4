#pragma once
// The plus-upgrade window as the icon layer's tests see them: each call
// written as a line "source 2/5", "clear" or "material FRM_MATERIAL1".
#include <string>
#include <vector>

#include "client/uiscript/IUIPlusUpgradePort.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "xui/base/CXUI_Wnd.h"

namespace icontest {

class RecordingPlusUpgradePort : public IUIPlusUpgradePort {
 public:
  void DropSource(const SItemPos& position) override {
    calls.push_back("source " + std::to_string(position.x) + "/" + std::to_string(position.y));
  }
  void ClearSource() override { calls.push_back("clear"); }
  void ChooseProtection(const SItemPos& position) override {
    calls.push_back("protection " + std::to_string(position.x) + "/" + std::to_string(position.y));
  }
  void SetMaterialItem(XUI::CXUI_Wnd* form) override {
    calls.push_back("material " + (form != nullptr ? std::string(form->ID().begin(), form->ID().end()) : "null"));
  }
  QdBase_Item SourceItem() const override { return source; }
  SItemPos SourcePos() const override { return sourcePos; }

  std::vector<std::string> calls;
  QdBase_Item source{QdBase_Item::Cleared{}};
  SItemPos sourcePos;
};

}  // namespace icontest
