#pragma once
// What the box answers ask of mail, the market, the vendor and the cash
// shop.
#include <cstdint>

class IUIShopPort {
 public:
  virtual ~IUIShopPort() = default;

  virtual void ReqTakeLetterContents(int32_t letter, bool all) = 0;
  virtual void ReqTakeMarkedLetters() = 0;
  virtual void ReqDeleteMarkedLetters() = 0;
  virtual void ReqLetterCommand4(int32_t letter) = 0;
  virtual void ReqDeleteLetter(int32_t letter) = 0;
  virtual void RevertMarketGrade() = 0;
  virtual void RequestVendorExit() = 0;
  // The cash shop's basket takes a goods entry (of a package); both
  // refresh the basket icons.
  virtual void AddBasketItem(int32_t goods) = 0;
  virtual void AddBasketItem(int32_t package, int32_t goods) = 0;
};
