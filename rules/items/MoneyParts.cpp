/*
 * Division truncates toward zero, so the parts share the amount's sign and add up to it again:
 * -12345 splits into -1, -23 and -45.
 */
#include "rules/items/MoneyParts.h"

MoneyParts MoneyParts::Split(int64_t i64Copper) {
  MoneyParts kParts;
  kParts.gold = i64Copper / 10000;
  kParts.silver = i64Copper % 10000 / 100;
  kParts.copper = i64Copper % 100;
  return kParts;
}

int64_t GetMoneyPart(int32_t kind, int64_t money) {
  const MoneyParts parts = MoneyParts::Split(money);
  switch (kind) {
    case 1:
    case 6:
      return parts.gold;
    case 2:
      return parts.silver;
    case 3:
      return parts.copper;
    default:
      return money;
  }
}
