#pragma once
// The class key: a class number (ability 2) and a level (ability 1), 6
// bytes. The level is kept in 16 bits, so a level of 65537 keys as 1.
#include <cstdint>

#pragma pack(push, 1)
struct tagTypeValue {
  tagTypeValue() = default;
  tagTypeValue(int32_t type, int32_t value) { Set(type, value); }

  void Set(int32_t type, int32_t value) {
    iType = type;
    sValue = static_cast<int16_t>(value);
  }

  bool operator==(const tagTypeValue& other) const { return iType == other.iType && sValue == other.sValue; }
  bool operator!=(const tagTypeValue& other) const { return !(*this == other); }
  bool operator<(const tagTypeValue& other) const {
    return iType != other.iType ? iType < other.iType : sValue < other.sValue;
  }

  int32_t iType = 0;   // class number
  int16_t sValue = 0;  // level
};
#pragma pack(pop)
static_assert(sizeof(tagTypeValue) == 6);
