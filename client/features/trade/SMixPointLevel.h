#pragma once
// One level of the costume-mix table: the part each roulette cell draws
// from (11 normal to 15 legend; any other part counts for no grade).
#include <cstdint>
#include <vector>

struct SMixPointLevel {
  std::vector<uint8_t> cellParts;
};
