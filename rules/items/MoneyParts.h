#pragma once
// Game money is counted in copper: 1 gold = 100 silver = 10,000 copper. The
// windows show it split into the three coins.
#include <cstdint>

struct MoneyParts {
  int64_t gold = 0;
  int64_t silver = 0;
  int64_t copper = 0;

  // Integer arithmetic, exact for any amount; a negative amount gives
  // negative parts.
  static MoneyParts Split(int64_t i64Copper);
};

// Kinds 1 and 6 gold, 2 silver, 3 copper; any other kind the whole amount.
int64_t GetMoneyPart(int32_t kind, int64_t money);
