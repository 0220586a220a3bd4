#include "rules/skills/GetClassLevel.h"

int32_t GetClassLevel(int32_t iClass) {
  // A class outside the 64-bit mask meets none of the grades.
  if (iClass < 0 || iClass >= 64) return 0;
  const uint64_t ui64Mask = uint64_t{1} << iClass;
  if (ui64Mask & 0x1Eull) return 1;
  if (ui64Mask & 0x1FE0ull) return 2;
  if (ui64Mask & 0x1FE000ull) return 3;
  if (ui64Mask & 0x1FE00000ull) return 4;
  return 0;
}
