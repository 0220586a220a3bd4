#pragma once
// Money is a count of copper: 1 gold = 100 silver = 10,000 copper.
#include <cstdint>

// Kinds 1 and 6 gold, 2 silver, 3 copper; any other kind the whole amount.
int64_t GetMoneyPart(int32_t kind, int64_t money);
