#pragma once
// The shops' port keeping the calculator requests it was asked to open and
// the market registrations it was handed.
#include <map>
#include <vector>

#include "client/uiscript/IUIShopPort.h"
#include "client/uiscript/UICalculatorRequest.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

namespace icontest {

class RecordingShopPort : public IUIShopPort {
 public:
  void ReqTakeLetterContents(int32_t, bool) override {}
  void ReqTakeMarkedLetters() override {}
  void ReqDeleteMarkedLetters() override {}
  void ReqLetterCommand4(int32_t) override {}
  void ReqDeleteLetter(int32_t) override {}
  bool PageLetterItem(int32_t letter, QdBase_Item& item) override {
    const auto found = letterItems.find(letter);
    if (found == letterItems.end()) return false;
    item = found->second;
    return true;
  }
  void RevertMarketGrade() override {}
  bool IsMarketSellable(const QdBase_Item&) override { return sellable; }
  void SetMarketRegItem(XUI::CXUI_Wnd* icon, const SItemPos& position) override {
    registrations.push_back({icon, position});
  }
  void RequestVendorExit() override {}
  void AddBasketGoods(int32_t) override {}
  void RemoveBasketGoods(int32_t, int32_t) override {}
  void OpenCalculator(const UICalculatorRequest& request) override { calculators.push_back(request); }

  struct Registration {
    XUI::CXUI_Wnd* icon;
    SItemPos position;
  };

  std::vector<UICalculatorRequest> calculators;
  std::map<int32_t, QdBase_Item> letterItems;
  bool sellable = true;
  std::vector<Registration> registrations;
};

}  // namespace icontest
