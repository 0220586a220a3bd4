/*
 * Plays the shops' side of a drop, a sale or a purchase. Letter items, the post item and the yes
 * or no answers are set by the test; what the code hands over is appended to vectors in call
 * order, for the test to compare. The letter, vendor and basket requests do nothing and leave no
 * trace.
 */
#pragma once
// The shops' port keeping the calculator requests it was asked to open and
// the market registrations and message forms it was handed.
#include <map>
#include <string>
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
    // item is left untouched for a letter that has no entry, so the caller must go by the result.
    if (found == letterItems.end()) return false;
    item = found->second;
    return true;
  }
  SItemPos PostSendItemPos() const override { return postItem; }
  bool AttachPostItem(const SItemPos& position) override {
    // Kept before the answer, so a refused attachment is listed as well.
    attachments.push_back(position);
    return postTakes;
  }
  void RevertMarketGrade() override {}
  bool IsMarketSellable(const QdBase_Item&) override { return sellable; }
  void SetMarketRegItem(XUI::CXUI_Wnd* icon, const SItemPos& position) override {
    registrations.push_back({icon, position});
  }
  void RequestVendorExit() override {}
  void RequestVendorVisit(const Kt::GUID&) override {}
  void AddBasketGoods(int32_t) override {}
  void RemoveBasketGoods(int32_t, int32_t) override {}
  void OpenCalculator(const UICalculatorRequest& request) override { calculators.push_back(request); }
  void OpenMessageForm(int32_t itemNo, const Kt::GUID&, const SItemPos& position, int32_t iconKind,
                       int32_t formKind) override {
    // The GUID is not part of the line; item 500 at 2/5 with kinds 1 and 3 reads "500 at 2/5 kinds
    // 1/3".
    messageForms.push_back(std::to_string(itemNo) + " at " + std::to_string(position.x) + "/" +
                           std::to_string(position.y) + " kinds " + std::to_string(iconKind) + "/" +
                           std::to_string(formKind));
  }

  struct Registration {
    // Borrowed: the pointer is good only as long as the window lives, while the position is a
    // copy.
    XUI::CXUI_Wnd* icon;
    SItemPos position;
  };

  std::vector<UICalculatorRequest> calculators;
  std::vector<std::string> messageForms;
  std::map<int32_t, QdBase_Item> letterItems;
  SItemPos postItem;
  std::vector<SItemPos> attachments;
  bool postTakes = true;
  bool sellable = true;
  std::vector<Registration> registrations;
};

}  // namespace icontest
