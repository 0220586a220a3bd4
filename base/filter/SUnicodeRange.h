#pragma once
// One range of UTF-16 code units, first to last inclusive, for the text kinds
// whose bits are set in the mask.
#include <cstdint>

namespace Kt {

struct SUnicodeRange {
  uint32_t kindMask;
  char16_t first;
  char16_t last;

  bool AppliesTo(uint32_t kind) const { return (kindMask & kind) != 0; }
  bool Contains(char16_t c) const { return first <= c && c <= last; }
  bool operator==(const SUnicodeRange& other) const {
    return kindMask == other.kindMask && first == other.first && last == other.last;
  }
};

}  // namespace Kt
