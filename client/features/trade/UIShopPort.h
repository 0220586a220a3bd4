#pragma once
// The window layer's shop port over the mailbox, the market, the personal
// shop and the quantity calculator: what the message boxes' answers and the
// item icons ask of them. The cash shop is not built; its calls do nothing.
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
  void RevertMarketGrade() override;
  void RequestVendorExit() override;
  void AddBasketItem(int32_t) override {}
  void AddBasketItem(int32_t, int32_t) override {}
  void OpenCalculator(const UICalculatorRequest& request) override;
};
