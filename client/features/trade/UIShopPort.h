#pragma once
// The window layer's shop port over the mailbox, the market, the personal
// shop, the cash shop's basket, the quantity calculator and the message
// forms: what the message boxes' answers and the item icons ask of them.
#include "client/uiscript/IUIShopPort.h"

class UIShopPort : public IUIShopPort {
 public:
  // Installs the port as the window layer's shop port.
  static void Install();

  void ReqTakeLetterContents(int32_t letter, bool all) override;
  void ReqTakeMarkedLetters() override;
  void ReqDeleteMarkedLetters() override;
  void ReqLetterCommand4(int32_t letter) override;
  void ReqDeleteLetter(int32_t letter) override;
  bool PageLetterItem(int32_t letter, QdBase_Item& item) override;
  SItemPos PostSendItemPos() const override;
  bool AttachPostItem(const SItemPos& position) override;
  void RevertMarketGrade() override;
  bool IsMarketSellable(const QdBase_Item& item) override;
  void SetMarketRegItem(XUI::CXUI_Wnd* icon, const SItemPos& position) override;
  void RequestVendorExit() override;
  void RequestVendorVisit(const Kt::GUID& owner) override;
  void AddBasketGoods(int32_t goods) override;
  void RemoveBasketGoods(int32_t slot, int32_t goods) override;
  void OpenCalculator(const UICalculatorRequest& request) override;
  void OpenMessageForm(int32_t itemNo, const Kt::GUID& item, const SItemPos& position, int32_t iconKind,
                       int32_t formKind) override;
};
