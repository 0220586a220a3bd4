#pragma once
// The shops' port keeping the calculator requests it was asked to open.
#include <vector>

#include "client/uiscript/IUIShopPort.h"
#include "client/uiscript/UICalculatorRequest.h"

namespace icontest {

class RecordingShopPort : public IUIShopPort {
 public:
  void ReqTakeLetterContents(int32_t, bool) override {}
  void ReqTakeMarkedLetters() override {}
  void ReqDeleteMarkedLetters() override {}
  void ReqLetterCommand4(int32_t) override {}
  void ReqDeleteLetter(int32_t) override {}
  void RevertMarketGrade() override {}
  void RequestVendorExit() override {}
  void AddBasketGoods(int32_t) override {}
  void RemoveBasketGoods(int32_t, int32_t) override {}
  void OpenCalculator(const UICalculatorRequest& request) override { calculators.push_back(request); }

  std::vector<UICalculatorRequest> calculators;
};

}  // namespace icontest
