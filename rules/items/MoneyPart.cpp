/*
 * Cuts one coin's share out of a copper amount: 123456 gives 12, 34 and 56.
 */
#include "rules/items/MoneyPart.h"

int64_t GetMoneyPart(int32_t kind, int64_t money) {
  switch (kind) {
    case 1:
    case 6:
      return money / 10000;
    case 2:
      return money / 100 % 100;
    case 3:
      return money % 100;
    default:
      return money;
  }
}
