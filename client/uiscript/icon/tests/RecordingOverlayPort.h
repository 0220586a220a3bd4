#pragma once
// The item enhancement windows as a drawn slot's tests see them: each slot
// told its item written as "<slot id> <item number>", with " index" and
// " toggle" when the card gauge is named after the build index and the
// toggle image follows; every other call does nothing.
#include <string>
#include <vector>

#include "client/uiscript/IUIEnhanceItemPort.h"
#include "rules/items/QdBase_Item.h"
#include "xui/base/CXUI_Wnd.h"

namespace icontest {

class OverlayRecorder : public IUIEnhanceItemPort {
 public:
  void UseAccumulateExpCard(const SItemPos&) override {}
  void UpdateExpCardIconForm(XUI::CXUI_Wnd& slot, const QdBase_Item& item, bool withBuildIndex,
                             bool withToggle) override {
    drawn.push_back(slot.ID() + L" " + std::to_wstring(item.ItemNo()) + (withBuildIndex ? L" index" : L"") +
                    (withToggle ? L" toggle" : L""));
  }
  void UseSpecialUnlockItem(const SItemPos&) override {}
  void RegSpecialUnlockTarget(const SItemPos&) override {}
  void CallLuckyChangerUI() override {}
  bool CheckLuckyChangerItem(const SItemPos&) override { return false; }
  void RegLuckyChangerItem(XUI::CXUI_Wnd&) override {}
  void UseMonsterCard(const SItemPos&) override {}
  void RegSoulOptionItem(const SItemPos&) override {}

  std::vector<std::wstring> drawn;
};

}  // namespace icontest
