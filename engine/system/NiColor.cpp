/*
 * Limits colour channels from above only: a negative value is not raised to 0.
 */
#include "engine/system/NiColor.h"

#include <algorithm>
#include <cstring>

#include "engine/system/NiMakeDebugString.h"

void NiColor::ClampToOne() {
  r = std::min(r, 1.0f);
  g = std::min(g, 1.0f);
  b = std::min(b, 1.0f);
}

void NiColor::ScaleToOne() {
  // Scaling keeps the ratios: (2, 1, 0.5) becomes (1, 0.5, 0.25), where ClampToOne gives (1, 1,
  // 0.5).
  float fMax = std::max(r, std::max(g, b));
  if (fMax > 1.0f) {
    float fInv = 1.0f / fMax;
    r *= fInv;
    g *= fInv;
    b *= fInv;
  }
}

char* NiColor::GetDebugString(const char* pcName) const {
  return NiMakeDebugText(std::strlen(pcName) + 28, "%s = (%5.3f,%5.3f,%5.3f)", pcName,
                         static_cast<double>(r), static_cast<double>(g), static_cast<double>(b));
}
