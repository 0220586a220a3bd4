#pragma once
// How many roulette cells of a costume-mix level come from each grade.
#include <cstdint>

struct SGradeCount {
  int32_t normal = 0;
  int32_t advanced = 0;
  int32_t special = 0;
  int32_t artifact = 0;
  int32_t legend = 0;
};
