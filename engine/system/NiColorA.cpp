/*
 * Lends r, g and b to a temporary NiColor for limiting, copies the result back and treats alpha by
 * itself.
 */
#include "engine/system/NiColorA.h"

#include <algorithm>
#include <cstring>

#include "engine/system/NiColor.h"
#include "engine/system/NiMakeDebugString.h"

void NiColorA::ClampToOne() {
  NiColor kRGB(r, g, b);
  kRGB.ClampToOne();
  SetRGB(kRGB);
  a = std::min(a, 1.0f);
}

void NiColorA::ScaleToOne() {
  NiColor kRGB(r, g, b);
  kRGB.ScaleToOne();
  SetRGB(kRGB);
  // Alpha takes no part in the scale: (2, 1, 0, 0.5) becomes (1, 0.5, 0, 0.5).
  a = std::min(a, 1.0f);
}

void NiColorA::SetRGB(const NiColor& kRGB) {
  r = kRGB.r;
  g = kRGB.g;
  b = kRGB.b;
}

char* NiColorA::GetDebugString(const char* pcName) const {
  return NiMakeDebugText(std::strlen(pcName) + 36, "%s = (%5.3f,%5.3f,%5.3f,%5.3f)", pcName,
                         static_cast<double>(r), static_cast<double>(g), static_cast<double>(b),
                         static_cast<double>(a));
}
