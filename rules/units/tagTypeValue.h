#pragma once
// The class key: a class number (ability 2) and a level (ability 1).
#include <cstdint>
#include <tuple>

struct tagTypeValue {
  int32_t iType = 0;   // class number
  int16_t sValue = 0;  // level

  bool operator==(const tagTypeValue& other) const { return iType == other.iType && sValue == other.sValue; }
  bool operator!=(const tagTypeValue& other) const { return !(*this == other); }
  bool operator<(const tagTypeValue& other) const {
    return std::tie(iType, sValue) < std::tie(other.iType, other.sValue);
  }
};
