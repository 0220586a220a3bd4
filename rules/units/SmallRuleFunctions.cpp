/*
 * Packs coordinates into bytes and measures text by character cost.
 */
#include "rules/units/SmallRuleFunctions.h"

void PackPosition(const float (&point)[3], uint8_t (&out)[3]) {
  // The step through int32_t makes large values wrap: 3.0 gives 360, kept as 104.
  for (int i = 0; i < 3; ++i) out[i] = static_cast<uint8_t>(static_cast<int32_t>(point[i] * 120.0f));
}

bool FitsTextWidth(const std::wstring& text, int32_t width) {
  int64_t cost = 0;
  for (wchar_t ch : text) {
    cost += static_cast<uint32_t>(ch) > 255 ? 2 : 1;
    if (cost > 2 * int64_t{width}) return false;
  }
  return true;
}
