#include "rules/items/MoneyParts.h"

MoneyParts MoneyParts::Split(int64_t i64Copper) {
  MoneyParts kParts;
  kParts.gold = i64Copper / 10000;
  kParts.silver = i64Copper % 10000 / 100;
  kParts.copper = i64Copper % 100;
  return kParts;
}
